// SPDX-License-Identifier: MIT
#include "BoardAccess.h"

#include "board/BoardAccessible.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"
#include "services/Announcer.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// "3 body", with the word that Czech takes after the number.
QString Points(int score)
{
    if (score == 1)
        return BoardAccess::tr("%1 bod").arg(score);
    // The whole number decides, not its last digit: 3 takes this form, while 0, 5 and 22 take the
    // last one.
    if (score >= 2 && score <= 4)
        return BoardAccess::tr("%1 body").arg(score);
    return BoardAccess::tr("%1 bodů").arg(score);
}

} // namespace

// The panel becomes the parent, so it deletes this object with itself, and Of can find it among
// the panel's children. The event filter brings the panel's keys and focus changes to eventFilter
// before the panel handles them.
BoardAccess::BoardAccess(THraciPlocha& board, BoardView& view, Announcer& announcer)
    : QObject(&view.Owner()), board_(board), view_(view), panel_(view.Owner()),
      announcer_(announcer)
{
    InstallBoardAccessibility();
    panel_.setFocusPolicy(Qt::StrongFocus);
    panel_.installEventFilter(this);
}

BoardAccess::~BoardAccess() = default;

BoardAccess* BoardAccess::Of(const QObject* panel)
{
    return panel ? panel->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString BoardAccess::Description()
{
    return tr("Šipkami vyberte kartu, mezerníkem nebo Enterem ji otočte. Klávesa S řekne stav "
              "hry, klávesa T zopakuje poslední tah.");
}

int BoardAccess::Dimension() const
{
    // The board is taken as a square: 16 cards give 4. An empty board gives 0, so whoever divides
    // by this needs a card on the board first.
    return static_cast<int>(std::lround(std::sqrt(Count())));
}

int BoardAccess::Count() const
{
    return board_.Cards().Count();
}

CardImage* BoardAccess::ImageAt(int index) const
{
    // An index off the board gives null, which Press and SendFocus rely on when there are no
    // cards.
    if (index < 0 || index >= Count())
        return nullptr;
    return view_.ImageAt(index);
}

int BoardAccess::IndexOf(const QObject* image) const
{
    for (int i = 0; i < Count(); ++i) {
        if (ImageAt(i) == image)
            return i;
    }
    return -1;
}

// Rows and columns are told from 1: index 6 on a board 4 wide is row 2, column 3. The index is not
// checked here, so it must be one of a card on the board.
QString BoardAccess::CardName(int index) const
{
    const int dimension = Dimension();
    const TKarta& card = *board_.Cards().Items(index);
    const QString row = QString::number(index / dimension + 1);
    const QString column = QString::number(index % dimension + 1);
    switch (card.Side()) {
    case CardSide::FaceDown: return tr("řádek %1, sloupec %2, rubem nahoru").arg(row, column);
    case CardSide::NotShown: return tr("řádek %1, sloupec %2").arg(row, column);
    case CardSide::FaceUp: break;
    }
    if (IsFound(index)) {
        // Empty when no finder was noted for the pair; the card is then told as found without a
        // name.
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
bool BoardAccess::IsFound(int index) const
{
    const TKarty& cards = board_.Cards();
    const TKarta& card = *cards.Items(index);
    if (card.Side() != CardSide::FaceUp)
        return false;
    // A hint shows its two cards face up as well, but nobody has won them.
    if (board_.HintActive() && (index == board_.FirstCard() || index == board_.SecondCard()))
        return false;
    for (int i = 0; i < cards.Count(); ++i) {
        // The first other card with the same pair id decides: while it lies face down, this one is
        // merely turned.
        if (i != index && cards.Items(i)->PairId() == card.PairId())
            return cards.Items(i)->Side() == CardSide::FaceUp;
    }
    return false;
}

// One of the two cards of a miss while it is shown.
bool BoardAccess::IsMissed(int index) const
{
    // The reveal index is 0 at a turn's first card and 1 at its second, so before that there are
    // no two cards to compare.
    if (board_.RevealIndex() != 1 || board_.HintActive())
        return false;
    const TKarty& cards = board_.Cards();
    const int first = board_.FirstCard();
    const int second = board_.SecondCard();
    return (index == first || index == second) &&
           cards.Items(first)->PairId() != cards.Items(second)->PairId();
}

void BoardAccess::Say(const QString& message)
{
    // Asked here again although many callers ask first: they do so to save building the text, and
    // HintRefused relies on this check alone.
    if (announcer_.Listening())
        announcer_.Announce(message);
}

// "liška, řádek 1, sloupec 2": the picture first, it is the news.
QString BoardAccess::CardNews(const TKarta& card) const
{
    const int index = board_.Cards().IndexOf(&card);
    const int dimension = Dimension();
    return tr("%1, řádek %2, sloupec %3")
        .arg(card.FaceName())
        .arg(index / dimension + 1)
        .arg(index % dimension + 1);
}

QString BoardAccess::PlayerNews(const THrac& player) const
{
    return player.Role() == PlayerRole::Computer ? tr("%1, počítač").arg(player.Name())
                                                 : player.Name();
}

void BoardAccess::GameStarted()
{
    // The state of the last deal is cleared whether or not anyone listens, since the mark and the
    // finders' names serve later too.
    focus_ = 0;
    finders_.clear();
    turnPlayer_.clear();
    turnCards_.clear();
    turnOutcome_.clear();
    UpdateMark();
    if (!announcer_.Listening())
        return;
    QStringList players;
    for (int i = 0; i < board_.PlayerCount(); ++i)
        players << PlayerNews(*board_.Players().Items(i));
    // The first call fills both %1, as in "4 x 4"; the second fills %2 and %3 in one pass, so a
    // percent sign in a player's name is not taken for a place to fill.
    startNews_ = tr("Nová hra, %1 x %1, hráči: %2. Začíná %3.")
                     .arg(Dimension())
                     .arg(players.join(QStringLiteral("; ")), board_.CurrentPlayer().Name());
    // Until the window is back from the options dialog, its return would cut the news off.
    if (panel_.hasFocus()) {
        SendFocus();
        // Emptied as it is said, so that SendFocusLater does not say it a second time.
        Say(std::exchange(startNews_, QString()));
    }
}

void BoardAccess::CardRevealed(TKarta& card)
{
    if (!announcer_.Listening())
        return;
    if (board_.HintActive()) {
        // The hint turns two cards at once: both are told together.
        if (board_.RevealIndex() == 1) {
            Say(tr("Nápověda: %1; %2.")
                    .arg(CardNews(*board_.Cards().Items(board_.FirstCard())), CardNews(card)));
        }
        // A hint leaves the turn's record alone, so RepeatLastTurn still tells the last real turn.
        return;
    }
    // The first card begins a new record. The player's name is kept with it, because someone else
    // may be on turn when it is repeated.
    if (board_.RevealIndex() == 0) {
        turnPlayer_ = board_.CurrentPlayer().Name();
        turnCards_.clear();
        turnOutcome_.clear();
    }
    turnCards_ << CardNews(card);
    Say(turnCards_.back() + u'.');
}

void BoardAccess::PairFound(TKarta& first, TKarta& second)
{
    Q_UNUSED(second);
    const THrac& player = board_.CurrentPlayer();
    // Noted even when nobody listens, so that CardName can name the finder if a listener comes
    // later.
    finders_.insert(first.PairId(), player.Name());
    if (!announcer_.Listening())
        return;
    // The record holds only the pair; the score is added just to what is said now.
    turnOutcome_ = tr("Dvojice: %1.").arg(first.FaceName());
    Say(turnOutcome_ + u' ' + tr("%1 má %2.").arg(player.Name(), Points(player.Score())));
}

void BoardAccess::PairMissed()
{
    // The two cards of a hint are no player's miss, and must not change the outcome of the last
    // turn.
    if (board_.HintActive() || !announcer_.Listening())
        return;
    turnOutcome_ = tr("Neshoda.");
    Say(turnOutcome_);
}

void BoardAccess::PlayerChanged(THrac& player)
{
    // The first turn of a deal is told with the start of the game; alone, a player goes on.
    if (!board_.GameRunning() || board_.PlayerCount() < 2 || !announcer_.Listening())
        return;
    Say(tr("Na tahu: %1.").arg(PlayerNews(player)));
}

void BoardAccess::GameOver(const QString& duration)
{
    if (!announcer_.Listening())
        return;
    QStringList ranks;
    for (const QString& line : board_.Players().RankingLines()) {
        const RankLine fields = SplitRankLine(line);
        // The score in the ranking line is text; Points needs the number to choose the word after
        // it.
        ranks << tr("%1 %2, %3").arg(fields.rank, fields.name, Points(fields.score.toInt()));
    }
    Say(tr("Konec hry. %1. Čas trvání hry: %2.").arg(ranks.join(QStringLiteral("; ")), duration));
}

void BoardAccess::HintRefused()
{
    Say(tr("Nápovědu teď nelze použít."));
}

void BoardAccess::SpeakStatus(const QString& time)
{
    if (!announcer_.Listening())
        return;
    if (!board_.GameRunning()) {
        Say(tr("Hra neběží. Novou hru zahájíte klávesami Ctrl+N."));
        return;
    }
    QStringList scores;
    for (int i = 0; i < board_.PlayerCount(); ++i) {
        const THrac& player = *board_.Players().Items(i);
        scores << tr("%1 má %2").arg(player.Name()).arg(player.Score());
    }
    Say(tr("Na tahu: %1. Skóre: %2. Zbývá karet: %3. Čas hry: %4.")
            .arg(PlayerNews(board_.CurrentPlayer()), scores.join(QStringLiteral(", ")))
            .arg(board_.Cards().FaceDownCount())
            .arg(time));
}

void BoardAccess::RepeatLastTurn()
{
    // Empty from the start of a game until a card is turned while someone listens; cards turned
    // with no listener are not recorded.
    if (turnCards_.isEmpty()) {
        Say(tr("Zatím nikdo netáhl."));
        return;
    }
    QString turn = tr("%1: %2.").arg(turnPlayer_, turnCards_.join(QStringLiteral("; ")));
    // Between the two cards of a turn there is no outcome yet, and only the first card is told.
    if (!turnOutcome_.isEmpty())
        turn += u' ' + turnOutcome_;
    Say(turn);
}

// Why the marked card cannot be turned now, or nothing when it can.
QString BoardAccess::Refusal() const
{
    // The first reason that holds is given, from the game down to the card. The computer's turn is
    // asked before the general lock on input, so that the player hears whom they are waiting for.
    if (!board_.GameRunning())
        return tr("Hra neběží.");
    if (board_.CurrentPlayer().Role() == PlayerRole::Computer)
        return tr("Na tahu je počítač.");
    if (!board_.InputEnabled())
        return tr("Počkejte, karty se otáčejí.");
    const TKarta& card = *board_.Cards().Items(focus_);
    if (card.Side() != CardSide::FaceDown || card.IsFlipping())
        return tr("Karta je už otočená.");
    return {};
}

void BoardAccess::SetFocusIndex(int index)
{
    // Without cards the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (Count() == 0)
        return;
    index = std::clamp(index, 0, Count() - 1);
    // No change sends no focus event, so the same card is not announced again.
    if (index == focus_)
        return;
    focus_ = index;
    UpdateMark();
    SendFocus();
}

bool BoardAccess::FocusShown() const
{
    // The mark needs both: focus gained by a mouse click alone does not bring it up.
    return keyboardUsed_ && panel_.hasFocus();
}

void BoardAccess::Press()
{
    // Set before the mark is drawn, as FocusShown depends on it.
    keyboardUsed_ = true;
    UpdateMark();
    CardImage* image = ImageAt(focus_);
    if (image == nullptr)
        return;
    // Only a listener is told why a card stays shut. Without one the click goes through in any
    // case, and what it does is left to the image.
    if (announcer_.Listening()) {
        const QString refusal = Refusal();
        if (!refusal.isEmpty()) {
            Say(refusal);
            return;
        }
    }
    // The click may end the game and deal the next one: nothing is touched after it.
    image->Click();
}

void BoardAccess::UpdateMark()
{
    const bool shown = FocusShown();
    // Every card is set, not just the marked one, so the mark also leaves the card it was on.
    for (int i = 0; i < Count(); ++i)
        ImageAt(i)->SetFocusMark(shown && i == focus_);
}

void BoardAccess::SendFocus()
{
    CardImage* image = ImageAt(focus_);
    if (image == nullptr || !panel_.hasFocus())
        return;
    QAccessibleEvent event(image, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// After the window has told of the panel's own focus, which would otherwise hide the card's;
// then the start of a game that waited for it.
void BoardAccess::SendFocusLater()
{
    if (!QAccessible::isActive())
        return;
    // A delay of 0 runs this once control is back in the event loop. With this object as the
    // context, the call is dropped if the object is deleted first.
    QTimer::singleShot(0, this, [this] {
        SendFocus();
        // The focus may have gone again in the meantime; the news then stays for the next time the
        // panel gets it.
        if (!startNews_.isEmpty() && panel_.hasFocus())
            Say(std::exchange(startNews_, QString()));
    });
}

bool BoardAccess::eventFilter(QObject* watched, QEvent* event)
{
    // False lets an event go on to its receiver; of the panel's events only a key that KeyPress
    // used is held back.
    if (watched != &panel_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return KeyPress(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        // Arriving by Tab shows the mark at once, before any other key is pressed.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            keyboardUsed_ = true;
        UpdateMark();
        // The marked card stands for the panel that has the focus.
        SendFocus();
        SendFocusLater();
        return false;
    }
    case QEvent::FocusOut: UpdateMark(); return false;
    default: return false;
    }
}

bool BoardAccess::KeyPress(const QKeyEvent& event)
{
    const int count = Count();
    if (count == 0)
        return false;
    // Keys on the numeric pad carry a modifier of their own; without it they count as the plain
    // ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    // Apart from no modifier, just Ctrl on its own goes on; combinations with Shift or Alt are
    // left to the panel.
    if (modifiers != Qt::NoModifier && !control)
        return false;
    const int dimension = Dimension();
    const int row = focus_ / dimension;
    const int column = focus_ % dimension;
    // -1 means that there is no card that way. On a board 4 wide, card 6 lies in row 1, column 2
    // counted from 0: Left gives 5, Right 7, Up 2, Down 10, Home 4 and End 7.
    int target = -1;
    switch (event.key()) {
    case Qt::Key_Left: target = column > 0 ? focus_ - 1 : -1; break;
    case Qt::Key_Right: target = column < dimension - 1 ? focus_ + 1 : -1; break;
    case Qt::Key_Up: target = row > 0 ? focus_ - dimension : -1; break;
    case Qt::Key_Down: target = row < dimension - 1 ? focus_ + dimension : -1; break;
    case Qt::Key_Home: target = control ? 0 : row * dimension; break;
    case Qt::Key_End: target = control ? count - 1 : row * dimension + dimension - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (control)
            return false;
        // A key held down turns one card only; its repeats are used up without effect, so they do
        // not reach the panel.
        if (!event.isAutoRepeat())
            Press();
        return true;
    default: return false;
    }
    // Ctrl has a meaning only with Home and End, the first and last card of the board; with an
    // arrow the target is dropped and the key passed on.
    if (control && event.key() != Qt::Key_Home && event.key() != Qt::Key_End)
        return false;
    keyboardUsed_ = true;
    // Needed although SetFocusIndex draws the mark too: Home in the first column gives the same
    // card, and SetFocusIndex then returns before drawing.
    UpdateMark();
    if (target < 0) {
        // An arrow against the edge: the mark stays, and the player hears where it is.
        Say(tr("Okraj. %1").arg(CardName(focus_)));
        return true;
    }
    SetFocusIndex(target);
    return true;
}
