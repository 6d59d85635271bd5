// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardObserver.h"
#include "cards/CardFaces.h"
#include "cards/Karty.h"
#include "cards/Pairing.h"
#include "core/EventSlot.h"
#include "players/Hraci.h"

#include <QList>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class RandomSource;
class Timer;
class TimerService;

// The game board's rules: deals the cards, takes reveals from clicks, the random hint and the
// computer player, scores pairs, passes turns and reports what happened through its event
// slots. It plays a whole game without a display; what shows it observes it.
class THraciPlocha {
public:
    static constexpr int FlipBackInterval = 2000;
    static constexpr int LongMissLookInterval = 4000;

    // How long a user's miss stays face up: the hint and the computer's misses always keep
    // FlipBackInterval.
    enum class MissLook { Standard, Long, UntilInput };

    THraciPlocha(TimerService& timers, RandomSource& random);
    ~THraciPlocha();
    THraciPlocha(const THraciPlocha&) = delete;
    THraciPlocha& operator=(const THraciPlocha&) = delete;

    // What shows the board, if anything; unset it before it is freed.
    void SetObserver(BoardObserver* observer) { observer_ = observer; }
    BoardObserver* Observer() const { return observer_; }

    // What the windows use.
    void SetPictureSet(const CardFaces* set) { pictureSet_ = set; }
    const CardFaces* PictureSet() const { return pictureSet_; }
    void SetPlayerCount(int count);
    void SetBoardSize(int code);
    // What the two cards of each pair show from the next deal on; the same picture by default.
    void SetPairing(Pairing pairing) { pairing_ = pairing; }
    Pairing CurrentPairing() const { return pairing_; }
    int PlayerCount() const { return playerCount_; }
    int BoardSize() const { return boardSize_; }
    THrac& CurrentPlayer() const;
    int CurrentPlayerIndex() const { return currentPlayerIndex_; }
    THraci& Players() { return players_; }
    const THraci& Players() const { return players_; }
    TKarty& Cards() { return cards_; }
    const TKarty& Cards() const { return cards_; }
    bool GameRunning() const { return gameRunning_; }

    // The faces of the next deals' pairs, pair by pair: the pair ids the cards carry. Empty,
    // as by default, the pairs are 1 .. P; otherwise it must hold P faces.
    void SetFaces(QList<int> faces) { faces_ = std::move(faces); }
    const QList<int>& Faces() const { return faces_; }
    // P distinct faces of 1 .. faceCount, for the present board size, in random order.
    QList<int> DrawFaces(int faceCount);
    void SetMissLook(MissLook look) { missLook_ = look; }
    MissLook GetMissLook() const { return missLook_; }
    // Ends a miss shown until the next click or key, as that click or key does; false when no
    // miss waits for one (or its cards are still turning).
    bool EndMissLook();
    bool MissWaiting() const { return missWaiting_; }

    // Stops every timer of the game (the computer's moves, the flip back, the cards' flips)
    // where it is, and takes no reveal or hint until Resume carries on exactly from there.
    // Only during a game; StopGame and NewGame end a pause.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

    void NewGame();
    void StopGame();
    void RandomHint();
    void ScheduleComputerMove();
    // While the hold says so, the computer's next card waits, looking again every HoldPoll ms:
    // a player who listens to the game hears each card before the next comes. None by default.
    void SetComputerHold(std::function<bool()> hold) { computerHold_ = std::move(hold); }
    static constexpr int HoldPoll = 400;
    // While the refusal holds, a click or key reveals no card: the player on turn plays at
    // another machine. None by default.
    void SetClickRefusal(std::function<bool()> refusal) { clickRefusal_ = std::move(refusal); }

    EventSlot<TKarta&> OnCardRevealed;
    EventSlot<TKarta&, TKarta&> OnPairFound;
    EventSlot<TKarta&, TKarta&> OnPairMissed;
    EventSlot<THrac&> OnPlayerChange;
    EventSlot<THraciPlocha&> OnGameOver;

    // The state and steps of a turn, which the tests and benchmarks inspect and drive; the
    // windows do not need them.
    int Dimension() const;
    bool InputEnabled() const { return inputEnabled_; }
    bool HintActive() const { return hintActive_; }
    int RevealIndex() const { return revealIndex_; }
    int FirstCard() const { return revealed_[0]; }
    int SecondCard() const { return revealed_[1]; }
    bool RevealCard(int index);
    bool ForgetRoll();
    int FindPartner(int pairId, int excluded, int start) const;
    void RememberCard(int index);
    const Timer& FirstMoveTimer() const { return *firstMoveTimer_; }
    const Timer& SecondMoveTimer() const { return *secondMoveTimer_; }
    const Timer& FlipBackTimer() const { return *flipBackTimer_; }

private:
    void NextPlayer();
    int RandomFaceDownCard();
    void CardClick(TKarta& card);
    void CardFlipDone(TKarta& card);
    void FlipBackTimerTimer();
    void ContinueTurn();
    bool IsAvailable(int index) const;
    void SetTimersPaused(bool paused);
    bool CurrentIsComputer() const;
    int PairIdOf(int index) const { return cards_.Items(index)->PairId(); }
    QString FaceNameOf(int pairId, CardFace face) const;

    // The computer player.
    int ThinkDelay();
    void MoveTimerTimer(Timer& timer);
    void ComputerMove();
    int FindKnownPair() const;
    int FindMatchingCard(int pairId, int start) const;
    int RandomSecondCard();

    RandomSource& random_;
    int playerCount_ = 0;
    int boardSize_ = 0;
    Pairing pairing_ = Pairing::SamePictures;
    const CardFaces* pictureSet_ = nullptr;
    THraci players_;
    TKarty cards_;
    BoardObserver* observer_ = nullptr;
    std::array<int, 2> revealed_{-1, -1};
    int revealIndex_ = -1;
    bool inputEnabled_ = false;
    int currentPlayerIndex_ = 0;
    std::unique_ptr<Timer> flipBackTimer_;
    std::unique_ptr<Timer> firstMoveTimer_;
    std::unique_ptr<Timer> secondMoveTimer_;
    bool gameRunning_ = false;
    bool hintActive_ = false;
    bool paused_ = false;
    bool missWaiting_ = false;
    MissLook missLook_ = MissLook::Standard;
    QList<int> faces_;
    std::function<bool()> computerHold_;
    std::function<bool()> clickRefusal_;
};
