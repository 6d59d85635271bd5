// SPDX-License-Identifier: MIT
#include "GuestBoard.h"

#include "GameSession.h"
#include "GameSessionView.h"
#include "GuestPictures.h"
#include "board/BoardAccess.h"
#include "board/BoardNews.h"
#include "board/BoardView.h"
#include "board/PauseCover.h"
#include "board/TPanel.h"
#include "cards/CardView.h"
#include "core/BoardSize.h"
#include "core/RegionalFormats.h"
#include "services/Announcer.h"
#include "services/Timer.h"
#include "session/PublicCard.h"
#include "session/TableGuest.h"
#include "sets/PictureSet.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <utility>

using StatusField = GameSessionView::StatusField;

namespace {

// The back of every card: the host's set is not this machine's to draw.
CardPicture PlainBack()
{
    // A new QImage holds uninitialised pixels, so the fill has to come before a picture is made of
    // it.
    QImage back(64, 64, QImage::Format_RGB32);
    back.fill(QColor(0x2b, 0x4a, 0x7a));
    return CardPicture(back);
}

// Durations are handed to the formatter as fractions of a day: a clock of 43,200,000 ms divided by
// this gives 0.5.
constexpr double MsPerDay = 24.0 * 60 * 60 * 1000;

// The host's board says these; a guest says them in the same words.
QString BoardText(const char* text)
{
    // A translation is found by its context and its exact source text, so a text passed here must
    // match one listed under "BoardAccess" to the letter; otherwise the Czech source itself is
    // shown.
    return QCoreApplication::translate("BoardAccess", text);
}

} // namespace

// The mirror must exist before the view built on it, and both before the access object that refers
// to them. Members are initialised in the order of their declaration, not of this list, so that
// order has to be kept there.
GuestBoard::GuestBoard(TableGuest& guest, TimerService& timers, TPanel& panel,
                       GameSessionView& status, Announcer& announcer, SoundService& sounds,
                       const RegionalFormats& formats)
    : guest_(guest), status_(status), announcer_(announcer), panel_(panel), formats_(formats),
      cues_(sounds), mirror_(timers, random_), boardView_(BoardView::CreateOn(mirror_, panel)),
      access_(new BoardAccess(mirror_, *boardView_, announcer)), clock_(timers.createTimer()),
      back_(PlainBack())
{
    mirror_.Cards().OnCardClick = [this](TKarta& card) { CardClick(card); };
    // The mirror never plays, so its own refusals would refuse every card: whose turn it is
    // the host decides, and a card here only asks it.
    access_->Focus().SetRefusal({});
    access_->Focus().SetMissEnd([this] { return EndMiss(); });
    clock_->setInterval(GameSession::GameTimerInterval);
    // The timer only refreshes the panel. The time is read from the guest at each tick, so a late
    // tick delays the display but adds no error.
    clock_->setHandler([this] { UpdateClock(); });
    guest_.SetObserver(this);
    // The guest may already hold seats or a dealt game when this board is made, so its present
    // state is drawn at once instead of waiting for the next event.
    TableChanged();
}

GuestBoard::~GuestBoard()
{
    // The observer goes first, so that no event of the table reaches a board that is half taken
    // down.
    guest_.SetObserver(nullptr);
    // These two are raw pointers and are deleted by hand while the board view they work on is
    // still there. The cover is null until the first pause, which delete accepts.
    delete cover_;
    cover_ = nullptr;
    delete access_;
    access_ = nullptr;
    // The cards' views go with the cards, before the view of the board.
    mirror_.Cards().Clear();
    boardView_.reset();
}

// Rebuilds the mirror from the guest's whole state rather than changing what is there: old cards
// are dropped and new ones made. It serves a new deal, a table joined in the middle of a game and
// a table without cards alike.
void GuestBoard::TableChanged()
{
    const QList<PublicCard>& cards = guest_.Cards();
    CopyPlayers();
    clock_->setEnabled(guest_.GameRunning());
    UpdateClock();
    if (cards.isEmpty()) {
        // A table that waits for a new game shows nothing of the last one.
        mirror_.Cards().Clear();
        access_->Focus().Reset();
        ShowSeats();
        UpdateStatus();
        return;
    }
    // With cards on the table this call only clears the hint that listed the seats.
    ShowSeats();
    set_ = pictures_
               ? pictures_->For(guest_.SetFolderName(), guest_.SetDigest(), guest_.CurrentPairing())
               : nullptr;
    // The last turn belongs to the cards being replaced. With no cards kept, RepeatLastTurn
    // answers that nobody has drawn yet.
    turnPlayer_.clear();
    turnCards_.clear();
    turnOutcome_.clear();
    mirror_.SetPairing(guest_.CurrentPairing());
    mirror_.SetBoardSize(guest_.BoardSize());
    BoardObserver& shows = *boardView_;
    // The view is told of the deal by hand, from here to DealEnded, because the mirror's cards are
    // added one by one and not dealt by a game of its own.
    shows.DealStarting();
    mirror_.Cards().Clear();
    for (int i = 0; i < cards.size(); ++i) {
        TKarta& card = *mirror_.Cards().Add();
        // The guest's state is read when the flip ends, not when it starts. If the host hid the
        // card in the meantime, the card therefore ends face down, whichever way it was turning.
        card.OnFlipDone = [this](TKarta& done) {
            // A card turned face down keeps no face: it names none to a screen reader.
            const int turned = mirror_.Cards().IndexOf(&done);
            TakeFace(turned);
            done.SetSide(guest_.Cards().at(turned).side);
        };
        shows.CardDealt(card, i);
        // Item 0 of a set serves as the back, while the faces are taken by their pair id.
        boardView_->CardAt(i)->SetBackPicture(set_ ? set_->Items(0) : back_);
        TakeFace(i);
        card.SetSide(cards[i].side);
        // A card that the host has begun to turn is put into its flip as if the news had just
        // come, which also counts it as a reveal of the present turn.
        if (cards[i].turning)
            CardRevealed(i, false);
    }
    shows.DealEnded(true);
    access_->Focus().Reset();
    access_->SendFocus();
    // A table joined during a pause: its new cards go under the cover too.
    if (guest_.HostPaused())
        PauseChanged(true);
    UpdateStatus();
    // A game joined midway is not announced as a new one, but OnNewGame below is called for it
    // too.
    if (guest_.GameRunning() && FreshDeal())
        Say(StartNews());
    if (guest_.GameRunning())
        OnNewGame();
}

// Copies a face to the mirror only if the guest's copy of the card is face up. Otherwise the pair
// id, face, name and picture are overwritten with neutral values, so neither the drawing nor a
// screen reader can give away a hidden card.
void GuestBoard::TakeFace(int index)
{
    const PublicCard& known = guest_.Cards().at(index);
    TKarta& card = *mirror_.Cards().Items(index);
    const bool shown = known.side == CardSide::FaceUp;
    card.SetPairId(shown ? known.pairId : 0);
    card.SetFace(shown ? known.face : CardFace::Picture);
    card.SetFaceName(shown ? known.faceName : QString());
    if (CardView* view = boardView_->CardAt(index))
        view->SetFacePicture(shown ? FacePicture(known) : CardPicture());
}

// The picture, its word or its partner, as the host's board shows the card.
CardPicture GuestBoard::FacePicture(const PublicCard& known) const
{
    // A face past the 32 that a whole set's game draws is not loaded here.
    if (!set_ || known.pairId >= set_->Count())
        return CardPicture::Word(known.faceName);
    // The pair id is known to be inside the set here, as the test above sent larger ones to the
    // word.
    if (known.face == CardFace::Picture)
        return set_->Items(known.pairId);
    // Without the PartnerPictures pairing, or when the set has no partner for this pair, this is a
    // null picture and the card shows its name as a word instead.
    const CardPicture partner = guest_.CurrentPairing() == Pairing::PartnerPictures
                                    ? set_->Partner(known.pairId)
                                    : CardPicture();
    return partner.IsNull() ? CardPicture::Word(known.faceName) : partner;
}

// Starts the turning of a card whose face may not be known yet. The flip is then held until
// CardShown brings the face and lets it go on.
void GuestBoard::CardRevealed(int index, bool hint)
{
    // The second argument is true only for the first card of a hint. When a hint turns cards 3 and
    // 8, card 3 passes true and card 8 false. For an ordinary reveal the && stops early and leaves
    // hintHeard_ as it was; CardHidden and PlayerChanged clear it.
    cues_.CardRevealed(hint, hint && !std::exchange(hintHeard_, true));
    if (hint)
        hinted_.insert(index);
    else if (turnReveals_++ == 0) {
        // The first reveal of a turn notes who plays, because the player on turn may have changed
        // by the time the turn is repeated. The second finds the count at 1 and keeps the notes;
        // hints are not counted at all.
        const int seat = guest_.CurrentPlayerIndex();
        turnPlayer_ = seat >= 0 && seat < guest_.Players().Count()
                          ? guest_.Players().Items(seat)->Name()
                          : QString();
        turnCards_.clear();
        turnOutcome_.clear();
    }
    TKarta& card = *mirror_.Cards().Items(index);
    // The host's card is face down, though this one may still be turning back after a lagging
    // "hidden": it starts the new flip from face down, and at its whole width, which a flip
    // takes from the card as it starts.
    if (CardView* view = boardView_->CardAt(index); view && card.IsFlipping())
        view->SetWidth(view->FullWidth());
    card.SetTurnHeld(false);
    card.SetSide(CardSide::FaceDown);
    TakeFace(index);
    // The host shows the face only once its card turns: until then this one waits, narrow.
    card.SetTurnHeld(guest_.Cards().at(index).side != CardSide::FaceUp);
    card.Flip();
}

void GuestBoard::CardShown(int index)
{
    // The face has to be in place before the hold is released below, or the flip would go on
    // without a picture to show.
    TakeFace(index);
    TellCard(index);
    // A hinted card is announced but left out of the turn's cards, so RepeatLastTurn does not tell
    // it as a move of the player.
    if (!hinted_.contains(index))
        turnCards_ << CardNews(index);
    TKarta& card = *mirror_.Cards().Items(index);
    // If the flip is no longer running there is nothing to release, and the side is set directly.
    if (card.IsFlipping())
        card.SetTurnHeld(false);
    else
        card.SetSide(CardSide::FaceUp);
}

// The face is not taken away here, so it stays visible while the card turns back; OnFlipDone
// clears it at the end.
void GuestBoard::CardHidden(int index)
{
    hinted_.remove(index);
    hintHeard_ = false;
    TKarta& card = *mirror_.Cards().Items(index);
    card.SetTurnHeld(false);
    // A card not yet face up gets no second flip. Its running one, freed of the hold above, ends
    // in OnFlipDone, which takes the side from the guest.
    if (card.Side() == CardSide::FaceUp)
        card.Flip();
}

void GuestBoard::PairFound(int first, int)
{
    // A found pair closes the turn for RepeatLastTurn even if the same player goes on, so the next
    // reveal starts new notes.
    turnReveals_ = 0;
    CopyPlayers();
    UpdateStatus();
    cues_.PairFound(guest_.FaceDownCount());
    const QString face = guest_.Cards().at(first).faceName;
    // The player is missing from this text because RepeatLastTurn already begins with the name;
    // the announcement below stands alone and has to include it.
    turnOutcome_ = BoardText("Dvojice: %1.").arg(face);
    const int seat = guest_.CurrentPlayerIndex();
    if (seat >= 0 && seat < guest_.Players().Count())
        Say(QCoreApplication::translate("GuestBoard", "Dvojice pro %1: %2.")
                .arg(guest_.Players().Items(seat)->Name(), face));
}

void GuestBoard::PairMissed(int, int, bool)
{
    cues_.PairMissed();
    turnOutcome_ = BoardText("Neshoda.");
    Say(turnOutcome_);
}

void GuestBoard::PlayerChanged(int seat)
{
    turnReveals_ = 0;
    hintHeard_ = false;
    UpdateStatus();
    cues_.PlayerChange(guest_.GameRunning(), guest_.Players().Count());
    // The counters, panels and sound are dealt with before this. With a single player, or a seat
    // out of range, there is no change of turn worth saying.
    if (guest_.Players().Count() < 2 || seat < 0 || seat >= guest_.Players().Count())
        return;
    const QString name = guest_.Players().Items(seat)->Name();
    Say(BoardText("Na tahu: %1.")
            .arg(guest_.Kind(seat) == Wire::SeatKind::Computer ? BoardText("%1, počítač").arg(name)
                                                               : name));
}

void GuestBoard::SeatChanged(int)
{
    CopyPlayers();
    ShowSeats();
    UpdateStatus();
}

void GuestBoard::ShowSeats()
{
    const THraci& players = guest_.Players();
    // The seats are listed only while no cards lie on the table; in every other case the hint must
    // be emptied, or the old list would stay on the panel.
    if (!guest_.Cards().isEmpty() || players.Count() == 0) {
        panel_.SetHint({});
        return;
    }
    QStringList lines{
        QCoreApplication::translate("GuestBoard", "Stůl čeká na začátek hry. U stolu sedí:")};
    for (int seat = 0; seat < players.Count(); ++seat) {
        // Seats count from 0 but are shown from 1: a player Jana on seat 0 of this machine becomes
        // "1. Jana (tento počítač)". The mark for this machine takes precedence over the one for a
        // computer player.
        QString line = QStringLiteral("%1. %2").arg(seat + 1).arg(players.Items(seat)->Name());
        if (guest_.Seats().contains(seat))
            line = QCoreApplication::translate("GuestBoard", "%1 (tento počítač)").arg(line);
        else if (guest_.Kind(seat) == Wire::SeatKind::Computer)
            line = QCoreApplication::translate("GuestBoard", "%1 (počítač)").arg(line);
        lines << line;
    }
    panel_.SetHint(lines.join(u'\n'));
}

void GuestBoard::GameOver(const QStringList& ranking)
{
    clock_->setEnabled(false);
    // The timer has just been stopped, so the panel is brought up to the final time once more by
    // hand.
    UpdateClock();
    UpdateStatus();
    cues_.GameOver(guest_.Players());
    Say(BoardNews::ResultNews(ranking, ElapsedTime()));
    OnGameOver(ranking);
}

void GuestBoard::GameStopped()
{
    Say(QCoreApplication::translate("GuestBoard", "Hostitel hru přerušil."));
}

void GuestBoard::PauseChanged(bool paused)
{
    // Nobody here looks at the cards while the host's game waits; only the host goes on.
    if (!cover_)
        cover_ = new PauseCover(boardView_->Owner());
    if (paused)
        cover_->Cover(*boardView_);
    else
        cover_->Uncover(*boardView_);
    UpdateClock();
    if (!announcer_.Listening())
        return;
    // The hold starts before "Pauza" is said and ends only after "Hra pokračuje", so both are
    // announced while it lasts.
    if (paused)
        announcer_.HoldNews(true);
    Say(paused ? BoardText("Pauza") : BoardText("Hra pokračuje"));
    if (!paused)
        announcer_.HoldNews(false);
}

void GuestBoard::LatencyChanged(int ms)
{
    OnLatencyChanged(ms);
}

void GuestBoard::Ended(const QString& message)
{
    clock_->setEnabled(false);
    UpdateStatus();
    OnEnded(message);
}

void GuestBoard::CopyPlayers()
{
    const THraci& players = guest_.Players();
    if (players.Count() == 0)
        return;
    // The count comes first, since the loop writes to the mirror's players by index. An empty list
    // from the guest returned above and leaves the mirror's players as they were.
    mirror_.SetPlayerCount(players.Count());
    for (int i = 0; i < players.Count(); ++i) {
        THrac& player = *mirror_.Players().Items(i);
        player.SetName(players.Items(i)->Name());
        player.SetRole(players.Items(i)->Role());
        player.SetScore(players.Items(i)->Score());
    }
}

void GuestBoard::CardClick(const TKarta& card)
{
    // A click that ends a waiting miss is used up by that: the card under it is not revealed, and
    // the player has to click again.
    if (EndMiss())
        return;
    const int seat = guest_.CurrentPlayerIndex();
    // Only a player of this machine moves from here; the guest refuses what the host would.
    if (guest_.Seats().contains(seat))
        guest_.RevealCard(seat, mirror_.Cards().IndexOf(&card));
}

// True only if a miss was waiting and the guest accepted its end. With no miss waiting the guest
// is not asked, and CardClick goes on to reveal the card.
bool GuestBoard::EndMiss()
{
    return guest_.MissWaiting() && guest_.EndMiss(guest_.CurrentPlayerIndex());
}

void GuestBoard::RandomHint()
{
    const int seat = guest_.CurrentPlayerIndex();
    // Only a refusal is answered here; the cards of a hint that was granted arrive through
    // CardRevealed.
    if (!guest_.Seats().contains(seat) || !guest_.RandomHint(seat))
        Answer(BoardText("Nápovědu teď nelze použít."));
}

void GuestBoard::SpeakStatus()
{
    // Nobody looks at the cards during a pause, and only the host goes on.
    if (guest_.HostPaused()) {
        Answer(BoardText("Pauza"));
        return;
    }
    const THraci& players = guest_.Players();
    const int current = guest_.CurrentPlayerIndex();
    if (!guest_.GameRunning() || guest_.IsEnded() || current < 0 || current >= players.Count()) {
        Answer(BoardText("Hra neběží."));
        return;
    }
    // Scores of 3 and 2 become "Jana má 3, Petr má 2".
    QStringList scores;
    for (int i = 0; i < players.Count(); ++i)
        scores
            << BoardText("%1 má %2").arg(players.Items(i)->Name()).arg(players.Items(i)->Score());
    const THrac& player = *players.Items(current);
    const QString name = player.Role() == PlayerRole::Computer
                             ? BoardText("%1, počítač").arg(player.Name())
                             : player.Name();
    // The form of arg with two strings fills %1 and %2 in one pass, so a marker within the name is
    // not replaced by the scores.
    Answer(BoardText("Na tahu: %1. Skóre: %2. Zbývá karet: %3. Čas hry: %4.")
               .arg(name, scores.join(QStringLiteral(", ")))
               .arg(guest_.FaceDownCount())
               .arg(ElapsedTime()));
}

void GuestBoard::RepeatLastTurn()
{
    if (guest_.HostPaused()) {
        Answer(BoardText("Pauza"));
        return;
    }
    if (turnCards_.isEmpty()) {
        Answer(BoardText("Zatím nikdo netáhl."));
        return;
    }
    // A missed turn reads, for example, "Jana: Pes, řádek 1, sloupec 2; Kočka, řádek 3, sloupec 1.
    // Neshoda." The outcome is empty while the turn is still open.
    QString turn = BoardText("%1: %2.").arg(turnPlayer_, turnCards_.join(QStringLiteral("; ")));
    if (!turnOutcome_.isEmpty())
        turn += u' ' + turnOutcome_;
    Answer(turn);
}

void GuestBoard::TellRecords(const QStringList& news)
{
    if (!news.isEmpty())
        Say(news.join(u' '));
}

QString GuestBoard::LatencyText(int ms)
{
    return QCoreApplication::translate("GuestBoard", "Odezva: %1 ms").arg(ms);
}

double GuestBoard::TimePlayed() const
{
    // A negative clock means that the host does not tell its time, and counts as no time played. A
    // clock of 21,600,000 ms gives 0.25 day.
    return static_cast<double>(std::max<qint64>(0, guest_.GameClockMs())) / MsPerDay;
}

QString GuestBoard::ElapsedTime() const
{
    return formats_.DurationToText(TimePlayed());
}

void GuestBoard::UpdateClock()
{
    // A host that does not tell its clock leaves the panel as it is.
    if (guest_.GameClockMs() >= 0)
        status_.ShowStatus(StatusField::GameTime, GameSession::GameTimeText(ElapsedTime()));
}

QString GuestBoard::CardNews(int index) const
{
    // Cards lie row by row, and rows and columns are told from 1. On a board 4 wide, index 6 gives
    // 6 / 4 + 1 = row 2 and 6 % 4 + 1 = column 3.
    const int dimension = BoardDimension(static_cast<BoardSizeCode>(guest_.BoardSize()));
    return QCoreApplication::translate("GuestBoard", "%1, řádek %2, sloupec %3")
        .arg(guest_.Cards().at(index).faceName)
        .arg(index / dimension + 1)
        .arg(index % dimension + 1);
}

void GuestBoard::TellCard(int index)
{
    const QString card = CardNews(index);
    // A seat out of range shares the branch without a name, because the other one looks the player
    // up by that seat.
    const int seat = guest_.CurrentPlayerIndex();
    // A card turned here is told as the board tells it; one turned elsewhere, with who did.
    if (guest_.Seats().contains(seat) || seat < 0 || seat >= guest_.Players().Count())
        Say(card + u'.');
    else
        Say(QCoreApplication::translate("GuestBoard", "%1 otáčí: %2.")
                .arg(guest_.Players().Items(seat)->Name(), card));
}

bool GuestBoard::FreshDeal() const
{
    const QList<PublicCard>& cards = guest_.Cards();
    const THraci& players = guest_.Players();
    for (int i = 0; i < players.Count(); ++i) {
        if (players.Items(i)->Score() != 0)
            return false;
    }
    // The turning flag is checked as well, because a card that has begun to turn can still be
    // marked face down.
    return std::all_of(cards.begin(), cards.end(), [](const PublicCard& card) {
        return card.side == CardSide::FaceDown && !card.turning;
    });
}

QString GuestBoard::StartNews() const
{
    const THraci& players = guest_.Players();
    QStringList seats;
    for (int seat = 0; seat < players.Count(); ++seat) {
        const QString& name = players.Items(seat)->Name();
        seats << (guest_.Kind(seat) == Wire::SeatKind::Computer ? BoardText("%1, počítač").arg(name)
                                                                : name);
    }
    const int current = guest_.CurrentPlayerIndex();
    // One dimension fills both places of %1, so 6 gives "6 x 6". The names of the players and of
    // the one who starts then take %2 and %3 in a single pass.
    return BoardText("Nová hra, %1 x %1, hráči: %2. Začíná %3.")
        .arg(BoardDimension(static_cast<BoardSizeCode>(guest_.BoardSize())))
        .arg(seats.join(QStringLiteral("; ")), current >= 0 && current < players.Count()
                                                   ? players.Items(current)->Name()
                                                   : QString());
}

// For news that comes by itself from the table; what the player asked for goes through Answer, as
// a reply. Both say nothing while no screen reader listens.
void GuestBoard::Say(const QString& news)
{
    if (announcer_.Listening())
        announcer_.Announce(news);
}

void GuestBoard::Answer(const QString& answer)
{
    if (announcer_.Listening())
        announcer_.Reply(answer);
}

void GuestBoard::UpdateStatus()
{
    const bool running = guest_.GameRunning() && !guest_.IsEnded();
    const THraci& players = guest_.Players();
    const int current = guest_.CurrentPlayerIndex();
    // Without a running game the cards and the active player become dashes, but the scores panel
    // is not touched and keeps the last result.
    if (!running || current < 0 || current >= players.Count()) {
        status_.ShowStatus(StatusField::CardsLeft,
                           GameSession::CardsLeftText(QStringLiteral("--")));
        status_.ShowStatus(StatusField::ActivePlayer,
                           QCoreApplication::translate("TMainForm", "Aktivní hráč: --"));
        return;
    }
    status_.ShowStatus(StatusField::CardsLeft,
                       GameSession::CardsLeftText(QString::number(guest_.FaceDownCount())));
    QStringList scores;
    for (int i = 0; i < players.Count(); ++i)
        scores << QString::number(players.Items(i)->Score());
    status_.ShowStatus(StatusField::Scores,
                       GameSession::ScoresText(scores.join(QStringLiteral(" : "))));
    const THrac& player = *players.Items(current);
    // The seat index is shown from 1, in the same numbering as the list of seats before the game.
    status_.ShowStatus(StatusField::ActivePlayer,
                       GameSession::ActivePlayerText(
                           QString::number(current + 1), player.Name(),
                           GameSession::RoleText(player.Role() == PlayerRole::Computer)));
}
