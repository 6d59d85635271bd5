// SPDX-License-Identifier: MIT
#pragma once

#include "board/TPanel.h"
#include "cards/Karty.h"
#include "core/EventSlot.h"
#include "players/Hraci.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class QObject;
class RandomSource;
class TPictureSet;
class Timer;
class TimerService;

// The game board: deals the cards onto its panel, takes reveals from clicks, the random hint
// and the computer player, scores pairs, passes turns, lays the cards out and reports what
// happened through its event slots.
class THraciPlocha {
public:
    static constexpr int FlipBackInterval = 2000;
    static constexpr int Margin = 4;

    // The owner must be a TPanel: its resizing lays the cards out again.
    THraciPlocha(QObject* owner, TimerService& timers, RandomSource& random);
    ~THraciPlocha();
    THraciPlocha(const THraciPlocha&) = delete;
    THraciPlocha& operator=(const THraciPlocha&) = delete;

    // A board that lays its cards out on the panel and shows them there.
    static std::unique_ptr<THraciPlocha> CreateOn(TPanel& panel, TimerService& timers,
                                                  RandomSource& random);

    // What the windows use.
    void SetPanel(QWidget* panel) { panel_ = panel; }
    void SetPictureSet(const TPictureSet* set) { pictureSet_ = set; }
    void SetPlayerCount(int count);
    void SetBoardSize(int code);
    int PlayerCount() const { return playerCount_; }
    int BoardSize() const { return boardSize_; }
    THrac& CurrentPlayer() const;
    int CurrentPlayerIndex() const { return currentPlayerIndex_; }
    THraci& Players() { return players_; }
    const THraci& Players() const { return players_; }
    TKarty& Cards() { return cards_; }
    const TKarty& Cards() const { return cards_; }
    bool GameRunning() const { return gameRunning_; }

    void NewGame();
    void StopGame();
    void RandomHint();
    void ScheduleComputerMove();
    // While the hold says so, the computer's next card waits, looking again every HoldPoll ms:
    // a player who listens to the game hears each card before the next comes. None by default.
    void SetComputerHold(std::function<bool()> hold) { computerHold_ = std::move(hold); }
    static constexpr int HoldPoll = 400;

    EventSlot<TKarta&> OnCardRevealed;
    EventSlot<TKarta&, TKarta&> OnPairFound;
    EventSlot<TKarta&, TKarta&> OnPairMissed;
    EventSlot<THrac&> OnPlayerChange;
    EventSlot<THraciPlocha&> OnGameOver;

    // The state and steps of a turn and of the layout, which the tests and benchmarks inspect
    // and drive; the windows do not need them.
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
    int CardSize() const;
    int CardWidth() const { return cardWidth_; }
    int CardHeight() const { return cardHeight_; }
    int Gap() const { return gap_; }
    void SetDimension(int dimension) { dimension_ = dimension; }
    void SetGap(int gap) { gap_ = gap; }
    void Relayout();

private:
    void NextPlayer();
    int RandomFaceDownCard();
    void CardClick(TKarta& card);
    void CardFlipDone(TKarta& card);
    void FlipBackTimerTimer();
    void ContinueTurn();
    bool IsAvailable(int index) const;
    bool CurrentIsComputer() const;
    int PairIdOf(int index) const { return cards_.Items(index)->PairId(); }

    // The computer player.
    int ThinkDelay();
    void MoveTimerTimer(Timer& timer);
    void ComputerMove();
    int FindKnownPair() const;
    int FindMatchingCard(int pairId, int start) const;
    int RandomSecondCard();

    // The layout.
    int CardLeft(int index) const;
    int CardTop(int index) const;
    void SetCardWidth(int width);
    void SetCardHeight(int height);

    QPointer<TPanel> owner_;
    RandomSource& random_;
    int playerCount_ = 0;
    int boardSize_ = 0;
    const TPictureSet* pictureSet_ = nullptr;
    THraci players_;
    TKarty cards_;
    QPointer<QWidget> panel_;
    std::array<int, 2> revealed_{-1, -1};
    int revealIndex_ = -1;
    int cardHeight_ = 0;
    int cardWidth_ = 0;
    int dimension_ = 4;
    int gap_ = 6;
    bool inputEnabled_ = false;
    int currentPlayerIndex_ = 0;
    std::unique_ptr<Timer> flipBackTimer_;
    std::unique_ptr<Timer> firstMoveTimer_;
    std::unique_ptr<Timer> secondMoveTimer_;
    bool gameRunning_ = false;
    bool hintActive_ = false;
    std::function<bool()> computerHold_;
};
