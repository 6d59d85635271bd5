// SPDX-License-Identifier: MIT
#include "board/HraciPlocha.h"

#include "services/RandomSource.h"
#include "services/Timer.h"

namespace {

// Picks and times the computer player's two cards of a turn. ScheduleComputerMove starts a timer
// for each card, MoveTimerTimer handles their ticks, and ComputerMove tells from revealIndex_
// whether the first or the second card is due. The card comes from the player's memory list, which
// RememberCard keeps within the level's capacity, or is random when nothing matches or ForgetRoll
// says so.
constexpr int MinimumThink = 200;
constexpr int ThinkSpread = 200;
constexpr int SecondCardPause = 360;

// Memory capacity of a computer of this level: 3, 7, 11, 15.
int Capacity(int level)
{
    return 4 * level - 1;
}

} // namespace

int THraciPlocha::ThinkDelay()
{
    const int first = random_.Random(ThinkSpread);
    const int second = random_.Random(ThinkSpread);
    return MinimumThink + first + second;
}

void THraciPlocha::ScheduleComputerMove()
{
    if (firstMoveTimer_->isEnabled() || secondMoveTimer_->isEnabled() || !inputEnabled_ ||
        !CurrentIsComputer())
        return;
    const int firstDelay = ThinkDelay();
    firstMoveTimer_->setInterval(firstDelay);
    firstMoveTimer_->setEnabled(true);
    const int secondDelay = ThinkDelay();
    // Both timers start together, so this interval includes the first delay: with delays of 300
    // and 400 it is 1060 ms, which leaves 760 ms between the cards.
    secondMoveTimer_->setInterval(firstDelay + secondDelay + SecondCardPause);
    secondMoveTimer_->setEnabled(true);
}

void THraciPlocha::MoveTimerTimer(Timer& timer)
{
    timer.setEnabled(false);
    if (revealIndex_ > 0)
        return;
    if (computerHold_ && computerHold_()) {
        timer.setInterval(HoldPoll);
        timer.setEnabled(true);
        return;
    }
    ComputerMove();
}

void THraciPlocha::ComputerMove()
{
    if (!inputEnabled_ || !CurrentIsComputer())
        return;
    if (revealIndex_ == -1) {
        int card = FindKnownPair();
        // Rolled even when no pair is known, so that this draw does not depend on what the memory
        // holds.
        const bool forget = ForgetRoll();
        if (forget || card == -1)
            card = RandomFaceDownCard();
        RevealCard(card);
        return;
    }
    const int first = revealed_[0];
    int card = FindPartner(PairIdOf(first), first, 0);
    const bool forget = ForgetRoll();
    if (forget || card == -1)
        card = RandomSecondCard();
    RevealCard(card);
}

// A random second card that avoids cards the computer remembers (from memory position 1 on),
// unless every card left is such a card: then the only one left is played.
int THraciPlocha::RandomSecondCard()
{
    const int first = revealed_[0];
    const auto rejected = [&](int card) { return card == FindPartner(PairIdOf(card), first, 1); };
    // Without this check the loop below would never end once every card left is a rejected one.
    bool anyAccepted = false;
    for (int i = 0; i < cards_.Count() && !anyAccepted; ++i)
        anyAccepted = IsAvailable(i) && !rejected(i);
    int card = RandomFaceDownCard();
    while (anyAccepted && rejected(card))
        card = RandomFaceDownCard();
    return card;
}

bool THraciPlocha::ForgetRoll()
{
    // The range doubles with each level, 2 at level 1 and 8 at level 3, while one value of it
    // means forgetting.
    return random_.Random(1 << CurrentPlayer().Level()) == 1;
}

int THraciPlocha::FindKnownPair() const
{
    const TIntList& memory = CurrentPlayer().Memory();
    // The later entry of the pair is returned and FindPartner finds the other for the second card:
    // with memory 4, 9, 2, where 4 and 2 match, 2 is turned first, then 4.
    for (int i = 0; i <= memory.Count() - 2; ++i) {
        const int match = FindMatchingCard(PairIdOf(memory.IntItem(i)), i + 1);
        if (match != -1)
            return match;
    }
    return -1;
}

int THraciPlocha::FindMatchingCard(int pairId, int start) const
{
    const TIntList& memory = CurrentPlayer().Memory();
    for (int pos = start; pos < memory.Count(); ++pos) {
        const TKarta* card = cards_.Items(memory.IntItem(pos));
        // The memory holds bare card indexes, so a card no longer face down has to be ruled out
        // here.
        if (card->PairId() == pairId && card->Side() == CardSide::FaceDown)
            return memory.IntItem(pos);
    }
    return -1;
}

int THraciPlocha::FindPartner(int pairId, int excluded, int start) const
{
    const THrac& player = CurrentPlayer();
    if (player.Level() <= 0)
        return -1;
    const TIntList& memory = player.Memory();
    for (int pos = start; pos < memory.Count(); ++pos) {
        const int card = memory.IntItem(pos);
        if (card != excluded && PairIdOf(card) == pairId)
            return card;
    }
    return -1;
}

void THraciPlocha::RememberCard(int index)
{
    for (int i = 0; i < players_.Count(); ++i) {
        THrac& player = *players_.Items(i);
        if (player.Role() != PlayerRole::Computer)
            continue;
        TIntList& memory = player.Memory();
        if (player.Level() > 0)
            memory.Add(index, 0);
        // At level 0 the capacity is -1, which even an empty list exceeds: the first test keeps
        // Delete from index -1.
        if (memory.Count() > 0 && memory.Count() > Capacity(player.Level()))
            memory.Delete(memory.Count() - 1);
    }
}
