// SPDX-License-Identifier: MIT
#include "GuestBoard.h"

#include "GameSession.h"
#include "GameSessionView.h"
#include "board/BoardView.h"
#include "board/TPanel.h"
#include "cards/CardView.h"
#include "core/BoardSize.h"
#include "services/Announcer.h"
#include "session/PublicCard.h"
#include "session/TableGuest.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>

using StatusField = GameSessionView::StatusField;

namespace {

// The back of every card: the host's set is not this machine's to draw.
CardPicture PlainBack()
{
    QImage back(64, 64, QImage::Format_RGB32);
    back.fill(QColor(0x2b, 0x4a, 0x7a));
    return CardPicture(back);
}

} // namespace

GuestBoard::GuestBoard(TableGuest& guest, TimerService& timers, TPanel& panel,
                       GameSessionView& status, Announcer& announcer)
    : guest_(guest), status_(status), announcer_(announcer), panel_(panel),
      mirror_(timers, random_), boardView_(BoardView::CreateOn(mirror_, panel)),
      focus_(std::make_unique<BoardFocus>(mirror_, *boardView_)), back_(PlainBack())
{
    mirror_.Cards().OnCardClick = [this](TKarta& card) { CardClick(card); };
    guest_.SetObserver(this);
    TableChanged();
}

GuestBoard::~GuestBoard()
{
    guest_.SetObserver(nullptr);
    focus_.reset();
    // The cards' views go with the cards, before the view of the board.
    mirror_.Cards().Clear();
    boardView_.reset();
}

void GuestBoard::TableChanged()
{
    const QList<PublicCard>& cards = guest_.Cards();
    CopyPlayers();
    if (cards.isEmpty()) {
        // A table that waits for a new game shows nothing of the last one.
        mirror_.Cards().Clear();
        focus_->Reset();
        ShowSeats();
        UpdateStatus();
        return;
    }
    ShowSeats();
    mirror_.SetPairing(guest_.CurrentPairing());
    mirror_.SetBoardSize(guest_.BoardSize());
    BoardObserver& shows = *boardView_;
    shows.DealStarting();
    mirror_.Cards().Clear();
    for (int i = 0; i < cards.size(); ++i) {
        TKarta& card = *mirror_.Cards().Add();
        card.OnFlipDone = [this](TKarta& done) {
            // A card turned face down keeps no face: it names none to a screen reader.
            const int turned = mirror_.Cards().IndexOf(&done);
            TakeFace(turned);
            done.SetSide(guest_.Cards().at(turned).side);
        };
        shows.CardDealt(card, i);
        boardView_->CardAt(i)->SetBackPicture(back_);
        TakeFace(i);
        card.SetSide(cards[i].side);
        if (cards[i].turning)
            CardRevealed(i, false);
    }
    shows.DealEnded(true);
    focus_->Reset();
    UpdateStatus();
    if (guest_.GameRunning())
        OnNewGame();
}

void GuestBoard::TakeFace(int index)
{
    const PublicCard& known = guest_.Cards().at(index);
    TKarta& card = *mirror_.Cards().Items(index);
    const bool shown = known.side == CardSide::FaceUp;
    card.SetPairId(shown ? known.pairId : 0);
    card.SetFace(shown ? known.face : CardFace::Picture);
    card.SetFaceName(shown ? known.faceName : QString());
    if (CardView* view = boardView_->CardAt(index))
        view->SetFacePicture(shown ? CardPicture::Word(known.faceName) : CardPicture());
}

void GuestBoard::CardRevealed(int index, bool)
{
    TKarta& card = *mirror_.Cards().Items(index);
    // The host's card is face down, though this one may still be turning back after a lagging
    // "hidden": it starts the new flip from face down.
    card.SetTurnHeld(false);
    card.SetSide(CardSide::FaceDown);
    TakeFace(index);
    // The host shows the face only once its card turns: until then this one waits, narrow.
    card.SetTurnHeld(guest_.Cards().at(index).side != CardSide::FaceUp);
    card.Flip();
}

void GuestBoard::CardShown(int index)
{
    TakeFace(index);
    TellCard(index);
    TKarta& card = *mirror_.Cards().Items(index);
    if (card.IsFlipping())
        card.SetTurnHeld(false);
    else
        card.SetSide(CardSide::FaceUp);
}

void GuestBoard::CardHidden(int index)
{
    TKarta& card = *mirror_.Cards().Items(index);
    card.SetTurnHeld(false);
    if (card.Side() == CardSide::FaceUp)
        card.Flip();
}

void GuestBoard::PairFound(int first, int)
{
    CopyPlayers();
    UpdateStatus();
    const int seat = guest_.CurrentPlayerIndex();
    if (seat >= 0 && seat < guest_.Players().Count())
        Say(QCoreApplication::translate("GuestBoard", "Dvojice pro %1: %2.")
                .arg(guest_.Players().Items(seat)->Name(), guest_.Cards().at(first).faceName));
}

void GuestBoard::PlayerChanged(int seat)
{
    UpdateStatus();
    if (guest_.Players().Count() > 1 && seat < guest_.Players().Count())
        Say(QCoreApplication::translate("GuestBoard", "Na tahu je %1.")
                .arg(guest_.Players().Items(seat)->Name()));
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
    if (!guest_.Cards().isEmpty() || players.Count() == 0) {
        panel_.SetHint({});
        return;
    }
    QStringList lines{
        QCoreApplication::translate("GuestBoard", "Stůl čeká na začátek hry. U stolu sedí:")};
    for (int seat = 0; seat < players.Count(); ++seat) {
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
    UpdateStatus();
    OnGameOver(ranking);
}

void GuestBoard::Ended(const QString& message)
{
    UpdateStatus();
    OnEnded(message);
}

void GuestBoard::CopyPlayers()
{
    const THraci& players = guest_.Players();
    if (players.Count() == 0)
        return;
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
    const int seat = guest_.CurrentPlayerIndex();
    // Only a player of this machine moves from here; the guest refuses what the host would.
    if (guest_.Seats().contains(seat))
        guest_.RevealCard(seat, mirror_.Cards().IndexOf(&card));
}

void GuestBoard::TellCard(int index)
{
    const int dimension = BoardDimension(static_cast<BoardSizeCode>(guest_.BoardSize()));
    const QString card = QCoreApplication::translate("GuestBoard", "%1, řádek %2, sloupec %3")
                             .arg(guest_.Cards().at(index).faceName)
                             .arg(index / dimension + 1)
                             .arg(index % dimension + 1);
    const int seat = guest_.CurrentPlayerIndex();
    // A card turned here is told as the board tells it; one turned elsewhere, with who did.
    if (guest_.Seats().contains(seat) || seat < 0 || seat >= guest_.Players().Count())
        Say(card + u'.');
    else
        Say(QCoreApplication::translate("GuestBoard", "%1 otáčí: %2.")
                .arg(guest_.Players().Items(seat)->Name(), card));
}

void GuestBoard::Say(const QString& news)
{
    if (announcer_.Listening())
        announcer_.Announce(news);
}

void GuestBoard::UpdateStatus()
{
    const bool running = guest_.GameRunning() && !guest_.IsEnded();
    const THraci& players = guest_.Players();
    const int current = guest_.CurrentPlayerIndex();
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
    status_.ShowStatus(StatusField::ActivePlayer,
                       GameSession::ActivePlayerText(
                           QString::number(current + 1), player.Name(),
                           GameSession::RoleText(player.Role() == PlayerRole::Computer)));
}
