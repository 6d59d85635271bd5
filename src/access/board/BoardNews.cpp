// SPDX-License-Identifier: MIT
#include "BoardNews.h"

#include "board/HraciPlocha.h"
#include "services/Announcer.h"

#include <cmath>
#include <utility>

namespace {

// "3 body", with the word that Czech takes after the number.
QString Points(int score)
{
    // One takes "bod", two to four take "body", and the rest, zero among them, take "bodů": "0
    // bodů", "5 bodů".
    if (score == 1)
        return BoardNews::tr("%1 bod").arg(score);
    if (score >= 2 && score <= 4)
        return BoardNews::tr("%1 body").arg(score);
    return BoardNews::tr("%1 bodů").arg(score);
}

} // namespace

// Both are held by reference and must outlive this object.
BoardNews::BoardNews(THraciPlocha& board, Announcer& announcer)
    : board_(board), announcer_(announcer)
{
}

QString BoardNews::Description()
{
    return tr("Šipkami vyberte kartu, mezerníkem nebo Enterem ji otočte. Klávesa S řekne stav "
              "hry, klávesa T zopakuje poslední tah.");
}

QString BoardNews::ShortDescription()
{
    return tr("Klávesy S a T: stav hry a poslední tah.");
}

// Of the cards dealt, as the focus mark counts them.
int BoardNews::Dimension() const
{
    // Rounded, not cut, so that a root a hair below the whole number still gives it: 36 cards give
    // 6. With no cards the result is 0, so whoever divides by it needs a card to be there.
    return static_cast<int>(std::lround(std::sqrt(board_.Cards().Count())));
}

QString BoardNews::CardName(int index) const
{
    const int dimension = Dimension();
    const TKarta& card = *board_.Cards().Items(index);
    // The cards lie row by row and are told from one: with a dimension of 4, index 6 is row 6 / 4
    // + 1 = 2 and column 6 % 4 + 1 = 3.
    const QString row = QString::number(index / dimension + 1);
    const QString column = QString::number(index % dimension + 1);
    // Nobody looks at the cards during a pause, not even through the screen reader.
    if (board_.Paused())
        return tr("řádek %1, sloupec %2").arg(row, column);
    // The picture is named below this switch, which a card leaves only when it is face up. A new
    // side must return here, or its picture would be told.
    switch (card.Side()) {
    case CardSide::FaceDown: return tr("řádek %1, sloupec %2, rubem nahoru").arg(row, column);
    case CardSide::NotShown: return tr("řádek %1, sloupec %2").arg(row, column);
    case CardSide::FaceUp: break;
    }
    if (IsFound(index)) {
        // Empty when no finder is noted for the pair; the name is then left out along with its
        // brackets.
        const QString finder = finders_.value(card.PairId());
        return finder.isEmpty()
                   ? tr("řádek %1, sloupec %2, nalezeno: %3").arg(row, column, card.FaceName())
                   : tr("řádek %1, sloupec %2, nalezeno: %3 (%4)")
                         .arg(row, column, card.FaceName(), finder);
    }
    return IsMissed(index)
               ? tr("řádek %1, sloupec %2, lícem nahoru: %3, neshoda")
                     .arg(row, column, card.FaceName())
               : tr("řádek %1, sloupec %2, lícem nahoru: %3").arg(row, column, card.FaceName());
}

// Both cards of the pair face up, and not as a hint.
bool BoardNews::IsFound(int index) const
{
    const TKarty& cards = board_.Cards();
    const TKarta& card = *cards.Items(index);
    if (card.Side() != CardSide::FaceUp)
        return false;
    // The cards of a hint are face up as well, and a matching two would pass the test below as
    // found.
    if (board_.HintActive() && (index == board_.FirstCard() || index == board_.SecondCard()))
        return false;
    // The first other card with the same pair id decides; a card without a partner is not found.
    for (int i = 0; i < cards.Count(); ++i) {
        if (i != index && cards.Items(i)->PairId() == card.PairId())
            return cards.Items(i)->Side() == CardSide::FaceUp;
    }
    return false;
}

// One of the two cards of a miss while it is shown.
bool BoardNews::IsMissed(int index) const
{
    // Before the second card of a turn is shown there are no two cards to compare, so the indexes
    // are read only past this test.
    if (board_.RevealIndex() != 1 || board_.HintActive())
        return false;
    const TKarty& cards = board_.Cards();
    const int first = board_.FirstCard();
    const int second = board_.SecondCard();
    return (index == first || index == second) &&
           cards.Items(first)->PairId() != cards.Items(second)->PairId();
}

void BoardNews::Say(const QString& message)
{
    if (announcer_.Listening())
        announcer_.Announce(message);
}

void BoardNews::Answer(const QString& message)
{
    // Sent as a reply and not as news, since a key was just pressed and QtAnnouncer puts replies
    // before the news that waits.
    if (announcer_.Listening())
        announcer_.Reply(message);
}

// "liška, řádek 1, sloupec 2": the picture first, it is the news.
QString BoardNews::CardNews(const TKarta& card) const
{
    const int index = board_.Cards().IndexOf(&card);
    const int dimension = Dimension();
    return tr("%1, řádek %2, sloupec %3")
        .arg(card.FaceName())
        .arg(index / dimension + 1)
        .arg(index % dimension + 1);
}

QString BoardNews::PlayerNews(const THrac& player) const
{
    return player.Role() == PlayerRole::Computer ? tr("%1, počítač").arg(player.Name())
                                                 : player.Name();
}

bool BoardNews::GameStarted()
{
    // Cleared before the test for a listener: otherwise the cards of the new game could be told
    // with finders of the last one.
    finders_.clear();
    turnPlayer_.clear();
    turnCards_.clear();
    turnOutcome_.clear();
    if (!announcer_.Listening())
        return false;
    QStringList players;
    for (int i = 0; i < board_.PlayerCount(); ++i)
        players << PlayerNews(*board_.Players().Items(i));
    // The first value fills both places of %1, so a dimension of 4 gives "4 x 4". The players and
    // the name go in together, so that a percent sign in a name is not taken for a place to fill.
    startNews_ = tr("Nová hra, %1 x %1, hráči: %2. Začíná %3.")
                     .arg(Dimension())
                     .arg(players.join(QStringLiteral("; ")), board_.CurrentPlayer().Name());
    return true;
}

void BoardNews::TellStart()
{
    // The text is its own flag: once told it is empty, and a later return of the focus to the
    // board says nothing more.
    if (startNews_.isEmpty())
        return;
    // A game begun during a pause of the one before.
    announcer_.HoldNews(false);
    Say(std::exchange(startNews_, QString()));
    // The keys once a run, after the first start; the board's description says them short.
    if (!std::exchange(introduced_, true))
        Say(Description());
}

void BoardNews::CardRevealed(const TKarta& card)
{
    if (!announcer_.Listening())
        return;
    // A hint is not a turn: it leaves before the record of the turn is touched, so
    // RepeatLastTurn() still tells the turn before it.
    if (board_.HintActive()) {
        // The hint turns two cards at once: both are told together.
        if (board_.RevealIndex() == 1) {
            Say(tr("Nápověda: %1; %2.")
                    .arg(CardNews(*board_.Cards().Items(board_.FirstCard())), CardNews(card)));
        }
        return;
    }
    // Index 0 is the first card of a turn. The record is emptied only now, so the last turn can be
    // repeated until the next one begins. The name is kept as text because the current player
    // changes in between.
    if (board_.RevealIndex() == 0) {
        turnPlayer_ = board_.CurrentPlayer().Name();
        turnCards_.clear();
        turnOutcome_.clear();
    }
    turnCards_ << CardNews(card);
    // The second card is told with what it brought, which is the news.
    if (board_.RevealIndex() == 0)
        Say(turnCards_.back() + u'.');
}

void BoardNews::PairFound(const TKarta& first, const TKarta& second)
{
    // The finder is taken from the board as its current player, so this must be called before the
    // turn passes on.
    const THrac& player = board_.CurrentPlayer();
    // Noted even when nobody listens, as CardName() may be asked for the finder later.
    finders_.insert(first.PairId(), player.Name());
    if (!announcer_.Listening())
        return;
    // The second card is told with its place; where the two cards of a pair show different
    // things, the pair is both.
    const QString card = turnCards_.isEmpty() ? second.FaceName() : turnCards_.back();
    const bool same = first.FaceName() == second.FaceName();
    // Kept without the places, since RepeatLastTurn() tells the cards with theirs just before it:
    // "Dvojice: liška." is kept, while "Dvojice: liška, řádek 1, sloupec 2." is said.
    turnOutcome_ = same ? tr("Dvojice: %1.").arg(first.FaceName())
                        : tr("Dvojice: %1 a %2.").arg(first.FaceName(), second.FaceName());
    Say((same ? tr("Dvojice: %1.").arg(card)
              : tr("Dvojice: %1 a %2.").arg(first.FaceName(), card)) +
        u' ' + tr("%1 má %2.").arg(player.Name(), Points(player.Score())));
}

void BoardNews::PairMissed()
{
    // During a hint this is no player's miss, and the outcome kept for the last turn must stay.
    if (board_.HintActive() || !announcer_.Listening())
        return;
    turnOutcome_ = tr("Neshoda.");
    Say(turnCards_.isEmpty() ? turnOutcome_ : tr("Neshoda: %1.").arg(turnCards_.back()));
}

void BoardNews::PlayerChanged(const THrac& player)
{
    // The first turn of a deal is told with the start of the game; alone, a player goes on.
    if (!board_.GameRunning() || board_.PlayerCount() < 2 || !announcer_.Listening())
        return;
    Say(tr("Na tahu: %1.").arg(PlayerNews(player)));
}

QString BoardNews::RankNews(const QString& rankingLine)
{
    // The rank keeps its full stop, as in "1.", and the score comes as text; one that is not a
    // number counts as 0.
    const RankLine fields = SplitRankLine(rankingLine);
    return tr("%1 %2, %3").arg(fields.rank, fields.name, Points(fields.score.toInt()));
}

QString BoardNews::ResultNews(const QStringList& rankingLines, const QString& duration)
{
    QStringList winners;
    QStringList ranks;
    for (const QString& line : rankingLines) {
        // A shared first place gives several lines with the rank "1.", and each adds a winner; two
        // or more are joined under "Vítězové".
        if (const RankLine fields = SplitRankLine(line); fields.rank == QStringLiteral("1."))
            winners << fields.name;
        ranks << RankNews(line);
    }
    const QString won = winners.size() == 1 ? tr("Vítěz: %1.").arg(winners.front())
                                            : tr("Vítězové: %1.").arg(winners.join(tr(" a ")));
    return tr("Konec hry. %1 %2. Čas trvání hry: %3.")
        .arg(won, ranks.join(QStringLiteral("; ")), duration);
}

void BoardNews::GameOver(const QString& duration, const QStringList& records)
{
    if (!announcer_.Listening())
        return;
    // The records the game set follow as sentences of their own.
    QStringList news{ResultNews(board_.Players().RankingLines(), duration)};
    news << records;
    Say(news.join(u' '));
}

void BoardNews::HintRefused()
{
    Answer(tr("Nápovědu teď nelze použít."));
}

void BoardNews::Paused(bool paused)
{
    if (!announcer_.Listening())
        return;
    // The hold begins before the word for the pause is given and ends after the word for going on,
    // so that this word is handed over before the news kept back is let go.
    if (paused)
        announcer_.HoldNews(true);
    Say(paused ? tr("Pauza") : tr("Hra pokračuje"));
    if (!paused)
        announcer_.HoldNews(false);
}

void BoardNews::SpeakStatus(const QString& time)
{
    if (!announcer_.Listening())
        return;
    if (!board_.GameRunning()) {
        Answer(tr("Hra neběží. Novou hru zahájíte klávesami Ctrl+N."));
        return;
    }
    QStringList scores;
    for (int i = 0; i < board_.PlayerCount(); ++i) {
        const THrac& player = *board_.Players().Items(i);
        scores << tr("%1 má %2").arg(player.Name()).arg(player.Score());
    }
    Answer(tr("Na tahu: %1. Skóre: %2. Zbývá karet: %3. Čas hry: %4.")
               .arg(PlayerNews(board_.CurrentPlayer()), scores.join(QStringLiteral(", ")))
               .arg(board_.Cards().FaceDownCount())
               .arg(time));
}

void BoardNews::RepeatLastTurn()
{
    // Empty from the start of a game until its first card is told; cards turned while nobody
    // listened are not in the record.
    if (turnCards_.isEmpty()) {
        Answer(tr("Zatím nikdo netáhl."));
        return;
    }
    QString turn = tr("%1: %2.").arg(turnPlayer_, turnCards_.join(QStringLiteral("; ")));
    // No outcome yet means a turn still in progress, whose cards are told alone.
    if (!turnOutcome_.isEmpty())
        turn += u' ' + turnOutcome_;
    Answer(turn);
}

// Why the card cannot be turned now, or nothing when it can.
QString BoardNews::Refusal(int index) const
{
    // The first reason that holds is the one told, from the widest to the card's own: no game, the
    // computer's turn, cards in motion, then the card itself.
    if (!board_.GameRunning())
        return tr("Hra neběží.");
    if (board_.CurrentPlayer().Role() == PlayerRole::Computer)
        return tr("Na tahu je počítač.");
    if (!board_.InputEnabled())
        return tr("Počkejte, karty se otáčejí.");
    const TKarta& card = *board_.Cards().Items(index);
    // A card in the middle of a flip is refused too, even while its side still reads face down.
    if (card.Side() != CardSide::FaceDown || card.IsFlipping())
        return tr("Karta je už otočená.");
    return {};
}

bool BoardNews::Refuse(int index)
{
    // With nobody listening the answer is false, so the caller goes on as if there were no
    // objection. True means that the card was refused and the reason given.
    if (!announcer_.Listening())
        return false;
    const QString refusal = Refusal(index);
    if (refusal.isEmpty())
        return false;
    Answer(refusal);
    return true;
}

void BoardNews::Edge(int index)
{
    // The whole name of the card follows, so that the place is heard again: "Okraj. řádek 1,
    // sloupec 1, rubem nahoru".
    Answer(tr("Okraj. %1").arg(CardName(index)));
}
