// SPDX-License-Identifier: MIT
#include "HraciPlocha.h"

#include "core/BoardSize.h"
#include "core/KartixError.h"
#include "services/RandomSource.h"
#include "services/Timer.h"

#include <QCoreApplication>
#include <QScopeGuard>

// Runs the rules of a game of pairs: it deals the cards, takes reveals from clicks and hints,
// scores pairs and passes the turn. RevealCard() starts a flip, and its end comes back through
// CardFlipDone(), which scores a pair or starts the look at a miss; FlipBackTimerTimer() ends that
// look and calls NextPlayer(). The steps share revealIndex_, which goes from -1 to 0 and 1 as
// cards are revealed, revealed_ with their indices, and inputEnabled_, which is off from the
// second card until the turn goes on. NewGame() needs a picture set and at least one player
// beforehand.
THraciPlocha::THraciPlocha(TimerService& timers, RandomSource& random)
    : random_(random), cards_(timers), flipBackTimer_(timers.createTimer()),
      firstMoveTimer_(timers.createTimer()), secondMoveTimer_(timers.createTimer())
{
    for (Timer* timer : {firstMoveTimer_.get(), secondMoveTimer_.get()}) {
        timer->setEnabled(false);
        timer->setHandler([this, timer] { MoveTimerTimer(*timer); });
    }
    flipBackTimer_->setEnabled(false);
    flipBackTimer_->setHandler([this] { FlipBackTimerTimer(); });
    cards_.OnCardClick = [this](TKarta& card) { CardClick(card); };
}

THraciPlocha::~THraciPlocha() = default;

void THraciPlocha::SetPlayerCount(int count)
{
    // The check comes before any change, so a refused count leaves the players as they were.
    if (count < 1 || count > 4)
        throw KartixError(QCoreApplication::translate("THraciPlocha", "Špatný počet hráčů"));
    // Players leave from the end and join at the end, so those who stay keep their place in the
    // order.
    while (players_.Count() > count)
        players_.Delete(players_.Count() - 1);
    while (players_.Count() < count)
        players_.Add();
    playerCount_ = count;
}

void THraciPlocha::SetBoardSize(int code)
{
    const std::optional<BoardSizeCode> size = BoardSizeFromCode(code);
    if (!size)
        throw KartixError(
            QCoreApplication::translate("THraciPlocha", "Chybná velikost hracího pole"));
    // The size is stored before the observer hears of it, so Dimension() already gives the new
    // value. The cards stay as they are until the next deal.
    boardSize_ = code;
    if (observer_)
        observer_->BoardSizeChanged(code);
}

int THraciPlocha::Dimension() const
{
    return BoardDimension(static_cast<BoardSizeCode>(boardSize_));
}

THrac& THraciPlocha::CurrentPlayer() const
{
    // Needs a valid index: during a deal it is -1, until NextPlayer() picks the first player.
    return *players_.Items(currentPlayerIndex_);
}

bool THraciPlocha::CurrentIsComputer() const
{
    return CurrentPlayer().Role() == PlayerRole::Computer;
}

void THraciPlocha::NewGame()
{
    random_.Randomize();
    // Both conditions are checked before memories, scores or cards are touched, so a refusal keeps
    // the previous game.
    if (pictureSet_ == nullptr)
        throw KartixError(
            QCoreApplication::translate("THraciPlocha", "Není přiřazena obrázková sada!"));
    if (playerCount_ < 1)
        throw KartixError(
            QCoreApplication::translate("THraciPlocha", "Není určen ani jeden hráč do hry!"));

    currentPlayerIndex_ = -1;
    for (int i = 0; i < players_.Count(); ++i) {
        THrac* player = players_.Items(i);
        player->Memory().Clear();
        player->SetScore(0);
        player->SetHintUsed(false);
    }
    // A pause left from the game before would make RevealCard() refuse every card of the new one.
    Resume();
    missWaiting_ = false;
    cards_.Clear();

    {
        bool complete = false;
        if (observer_)
            observer_->DealStarting();
        // The guard reports the end of the deal on every way out of this block, also by an
        // exception, when complete is still false.
        const auto ended = qScopeGuard([&] {
            if (observer_)
                observer_->DealEnded(complete);
        });
        const int count = Dimension() * Dimension();
        // One face serves two cards: a dimension of 4 means 16 cards and needs 8 faces.
        if (!faces_.isEmpty() && faces_.size() != count / 2)
            throw KartixError(QCoreApplication::translate(
                "THraciPlocha", "Počet obrázků hry neodpovídá velikosti hracího pole"));
        // The bag holds 0 .. count - 1: k is the pair k / 2 + 1 (or the k / 2-th face drawn
        // for the game), and of each pair the odd one shows the other face where the two
        // differ. Drawing it gives the same pair ids whatever the pairing, and puts the word
        // or partner on either card of a pair.
        TIntList bag;
        for (int k = 0; k < count; ++k)
            bag.Add(k);
        for (int i = 0; i < count; ++i) {
            const int r = random_.Random(bag.Count());
            TKarta* card = cards_.Add();
            card->OnFlipDone = [this](TKarta& flipped) { CardFlipDone(flipped); };
            const int drawn = bag.IntItem(r);
            // A drawn 4 and 5 both give 4 / 2 = 5 / 2 = 2, so they become pair 3, or the face at
            // index 2 of those drawn; 5 is odd and takes the partner's face where there is one.
            const int pairId = faces_.isEmpty() ? drawn / 2 + 1 : faces_[drawn / 2];
            const CardFace face = pairing_ != Pairing::SamePictures && drawn % 2 == 1
                                      ? CardFace::Partner
                                      : CardFace::Picture;
            card->SetPairId(pairId);
            card->SetFace(face);
            card->SetFaceName(FaceNameOf(pairId, face));
            if (observer_)
                observer_->CardDealt(*card, i);
            card->SetSide(CardSide::FaceDown);
            // Taking the number out of the bag keeps it from being dealt twice.
            bag.Delete(r);
        }
        complete = true;
    }

    revealed_ = {-1, -1};
    revealIndex_ = -1;
    // From -1 NextPlayer() moves to player 0 and has no previous player whose hint it would reset.
    currentPlayerIndex_ = -1;
    NextPlayer();
    inputEnabled_ = true;
    gameRunning_ = true;
    ScheduleComputerMove();
}

QString THraciPlocha::FaceNameOf(int pairId, CardFace face) const
{
    if (face == CardFace::Picture)
        return pictureSet_->FaceName(pairId);
    // The word card is named after the same picture as its partner; in the remaining pairing the
    // partner has a name of its own.
    if (pairing_ == Pairing::PictureAndWord)
        return QCoreApplication::translate("THraciPlocha", "slovo: %1")
            .arg(pictureSet_->FaceName(pairId));
    return pictureSet_->PartnerName(pairId);
}

QList<int> THraciPlocha::DrawFaces(int faceCount)
{
    const int pairs = Dimension() * Dimension() / 2;
    if (faceCount < pairs)
        throw KartixError(QCoreApplication::translate("TPictureSet", "Neúplná sada obrázků"));
    // The first steps of a shuffle of all the faces: each face is as likely as any other.
    QList<int> all(faceCount);
    for (int face = 0; face < faceCount; ++face)
        all[face] = face + 1;
    // Step k swaps a face from the places k and up into place k, so no face is taken twice. With
    // 20 faces and 8 pairs the last step, k = 7, draws from places 7 to 19.
    for (int k = 0; k < pairs; ++k)
        std::swap(all[k], all[k + random_.Random(faceCount - k)]);
    all.resize(pairs);
    return all;
}

void THraciPlocha::Pause()
{
    // Only a running game can be paused, and a second call changes nothing.
    if (!gameRunning_ || paused_)
        return;
    paused_ = true;
    SetTimersPaused(true);
}

void THraciPlocha::Resume()
{
    if (!paused_)
        return;
    paused_ = false;
    SetTimersPaused(false);
}

void THraciPlocha::SetTimersPaused(bool paused)
{
    for (Timer* timer : {firstMoveTimer_.get(), secondMoveTimer_.get(), flipBackTimer_.get()})
        timer->setPaused(paused);
    // The cards are told too, since the end of a flip drives the turn through CardFlipDone().
    for (int i = 0; i < cards_.Count(); ++i)
        cards_.Items(i)->SetPaused(paused);
}

void THraciPlocha::StopGame()
{
    // Comes first, as it takes the timers and cards out of a pause before the timers are switched
    // off.
    Resume();
    missWaiting_ = false;
    firstMoveTimer_->setEnabled(false);
    secondMoveTimer_->setEnabled(false);
    flipBackTimer_->setEnabled(false);
    gameRunning_ = false;
    revealIndex_ = -1;
    revealed_ = {-1, -1};
    inputEnabled_ = false;
    hintActive_ = false;
}

bool THraciPlocha::IsAvailable(int index) const
{
    const TKarta* card = cards_.Items(index);
    // A card in the middle of a flip is not available, whichever side it reports.
    return card->Side() == CardSide::FaceDown && !card->IsFlipping();
}

bool THraciPlocha::RevealCard(int index)
{
    if (!inputEnabled_ || paused_ || !IsAvailable(index))
        return false;
    ++revealIndex_;
    // The second card closes the input, so a third is refused until ContinueTurn() or
    // FlipBackTimerTimer() opens it again.
    if (revealIndex_ == 1)
        inputEnabled_ = false;
    TKarta* card = cards_.Items(index);
    card->Flip();
    OnCardRevealed(*card);
    RememberCard(index);
    // CardFlipDone() reads both indices once revealIndex_ is 1, so they must be stored before that
    // flip ends.
    revealed_[revealIndex_] = index;
    return true;
}

void THraciPlocha::CardClick(TKarta& card)
{
    if (paused_)
        return;
    if (missWaiting_) {
        // The click is spent on ending the look: it reveals no card, even if it hit one that lies
        // face down.
        EndMissLook();
        return;
    }
    // Cards of a finished game stay clickable; with input off there is nothing to look up.
    if (!inputEnabled_ || CurrentIsComputer() || (clickRefusal_ && clickRefusal_()))
        return;
    RevealCard(cards_.IndexOf(&card));
}

void THraciPlocha::CardFlipDone(TKarta&)
{
    if (hintActive_) {
        // The two cards of a hint end their flips separately; the first end starts the timer and
        // the second must not restart it. The cards are not compared, so a hint scores nothing.
        if (!flipBackTimer_->isEnabled()) {
            flipBackTimer_->setInterval(FlipBackInterval);
            flipBackTimer_->setEnabled(true);
        }
        return;
    }
    // The end of the first card's flip decides nothing until a second card is revealed.
    if (revealIndex_ != 1)
        return;
    TKarta& first = *cards_.Items(revealed_[0]);
    TKarta& second = *cards_.Items(revealed_[1]);
    if (first.PairId() != second.PairId()) {
        // When both flips end after the second reveal, the miss is reported once and shown
        // from the end of the first flip.
        if (!flipBackTimer_->isEnabled() && !missWaiting_) {
            OnPairMissed(first, second);
            // A computer's miss keeps its timing, so that the computers play on by themselves.
            const MissLook look = CurrentIsComputer() ? MissLook::Standard : missLook_;
            if (look == MissLook::UntilInput) {
                // No timer runs in this case; the look lasts until EndMissLook() is let through.
                missWaiting_ = true;
                return;
            }
            flipBackTimer_->setInterval(look == MissLook::Long ? LongMissLookInterval
                                                               : FlipBackInterval);
            flipBackTimer_->setEnabled(true);
        }
        return;
    }
    // A pair is scored at the first flip that ends after the second reveal. Both ways on from here
    // set revealIndex_ back to -1, so the end of the other flip does not score it again.
    THrac& player = CurrentPlayer();
    player.SetScore(player.Score() + 1);
    OnPairFound(first, second);
    // With more than one card face down there may be another pair to find, and the same player
    // goes on.
    if (cards_.FaceDownCount() > 1) {
        ContinueTurn();
        return;
    }
    // Stopping after the handler would end the game that it may have dealt.
    StopGame();
    // The handler may deal a new game, freeing the card whose flip got us here: nothing of
    // the board or the card is touched after it.
    OnGameOver(*this);
}

void THraciPlocha::ContinueTurn()
{
    revealed_ = {-1, -1};
    revealIndex_ = -1;
    inputEnabled_ = true;
    if (CurrentIsComputer())
        ScheduleComputerMove();
}

bool THraciPlocha::EndMissLook()
{
    // The miss is reported at the end of one flip, so the other card may still be turning; the
    // look cannot be ended before both lie still.
    if (!missWaiting_ || paused_ || cards_.Items(revealed_[0])->IsFlipping() ||
        cards_.Items(revealed_[1])->IsFlipping())
        return false;
    missWaiting_ = false;
    // Runs the timer's own handler, so a look ended by hand and one ended by time go the same way.
    FlipBackTimerTimer();
    return true;
}

void THraciPlocha::FlipBackTimerTimer()
{
    // Switched off so that it fires once, and so that CardFlipDone() can start it for the next
    // miss.
    flipBackTimer_->setEnabled(false);
    cards_.Items(revealed_[0])->SetSide(CardSide::FaceDown);
    cards_.Items(revealed_[1])->SetSide(CardSide::FaceDown);
    revealed_ = {-1, -1};
    revealIndex_ = -1;
    inputEnabled_ = true;
    // After a hint the turn stays with the same player, who has now used the hint until
    // NextPlayer() clears the mark.
    if (hintActive_) {
        CurrentPlayer().SetHintUsed(true);
        hintActive_ = false;
        return;
    }
    NextPlayer();
    if (CurrentIsComputer())
        ScheduleComputerMove();
}

void THraciPlocha::NextPlayer()
{
    if (currentPlayerIndex_ >= 0)
        CurrentPlayer().SetHintUsed(false);
    // With three players the index goes 0, 1, 2, 0; a single player follows himself and gets a new
    // hint that way.
    currentPlayerIndex_ = currentPlayerIndex_ < playerCount_ - 1 ? currentPlayerIndex_ + 1 : 0;
    OnPlayerChange(CurrentPlayer());
}

int THraciPlocha::RandomFaceDownCard()
{
    const int count = Dimension() * Dimension();
    int index = 0;
    // Draws until it hits an available card, so the caller has to know that one is left.
    do {
        index = random_.Random(count);
    } while (!IsAvailable(index));
    return index;
}

void THraciPlocha::RandomHint()
{
    // A hint is given only to a human, before the first card of the turn and once in a turn.
    if (paused_ || CurrentIsComputer() || revealIndex_ != -1 || CurrentPlayer().HintUsed())
        return;
    // Set before the reveals, so that CardFlipDone() treats their flips as a hint and not as a
    // move.
    hintActive_ = true;
    const int a = RandomFaceDownCard();
    int b = RandomFaceDownCard();
    // Neither card is turned yet, so the second draw can hit the first card again.
    while (b == a)
        b = RandomFaceDownCard();
    // The hint goes through RevealCard() like a move, so the cards are remembered and the second
    // one closes the input.
    RevealCard(a);
    RevealCard(b);
}
