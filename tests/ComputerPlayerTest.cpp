// SPDX-License-Identifier: MIT
#include "support/BoardFixture.h"

#include <string>
#include <vector>

namespace {

// Gives the tests a log of what the computer does: each reveal appends the card's index to
// revealed, in the order played. Timers and random numbers come from env, so a test scripts the
// draws, arms a move and then advances the clock by hand.
class ComputerPlayer : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        board->OnCardRevealed = [this](TKarta& card) {
            revealed.push_back(board->Cards().IndexOf(&card));
        };
    }
    THrac& Player(int index) { return *board->Players().Items(index); }
    // Copies the remembered card indices in stored order, which the tests below expect to be
    // newest first.
    std::vector<int> Memory(int player)
    {
        std::vector<int> cards;
        for (int i = 0; i < Player(player).Memory().Count(); ++i)
            cards.push_back(Player(player).Memory().IntItem(i));
        return cards;
    }
    // Turns player 0 of a dealt user game into a computer of that level.
    void MakeComputer(int level, int player = 0)
    {
        // Changing role and level arms no move by itself; tests script the random numbers first
        // and then call ScheduleComputerMove.
        Player(player).SetRole(PlayerRole::Computer);
        Player(player).SetLevel(level);
    }

    std::vector<int> revealed;
};

} // namespace

TEST_F(ComputerPlayer, MovesComeAfterTwoThinkDelaysAndTheFixedPause)
{
    DealUsers(1);
    MakeComputer(4);
    // Each think delay uses two draws and comes to 200 ms plus their sum: 0 and 0 give 200, 199
    // and 199 give 598.
    env.random.Script({0, 0, 199, 199});
    board->ScheduleComputerMove();
    EXPECT_EQ(board->FirstMoveTimer().interval(), 200);
    // Both timers start together, so the second interval contains the first delay, the second
    // delay and the fixed 360 ms pause: 1158 ms in all.
    EXPECT_EQ(board->SecondMoveTimer().interval(), 200 + 598 + 360);
    EXPECT_TRUE(board->SecondMoveTimer().isEnabled());
    env.timers.advance(199);
    EXPECT_TRUE(revealed.empty());
    env.timers.advance(1);
    EXPECT_EQ(revealed.size(), 1u);
    // The clock already stands at 200, so this brings it to 1157, one millisecond before the
    // second card is due.
    env.timers.advance(1157 - 200);
    EXPECT_EQ(revealed.size(), 1u);
    env.timers.advance(1);
    EXPECT_EQ(revealed.size(), 2u);
    EXPECT_FALSE(board->FirstMoveTimer().isEnabled());
    EXPECT_FALSE(board->SecondMoveTimer().isEnabled());
}

TEST_F(ComputerPlayer, MemoryKeepsTheNewestCardsUpToTheLevelsCapacity)
{
    DealUsers(4);
    for (int level = 1; level <= 4; ++level)
        MakeComputer(level, level - 1);
    for (int card = 0; card < 16; ++card)
        board->RememberCard(card);
    for (int level = 1; level <= 4; ++level) {
        const std::vector<int> memory = Memory(level - 1);
        // Levels 1 to 4 hold 3, 7, 11 and 15 cards. After cards 0 to 15 have been shown, level 1
        // keeps 15, 14 and 13, and level 4 keeps 15 down to 1.
        ASSERT_EQ(memory.size(), static_cast<size_t>(4 * level - 1)) << "level " << level;
        EXPECT_EQ(memory.front(), 15);
        EXPECT_EQ(memory.back(), 16 - (4 * level - 1));
    }
}

TEST_F(ComputerPlayer, RememberingAKnownCardAgainKeepsTheOrder)
{
    DealUsers(1);
    MakeComputer(1);
    // The memory grows as 1, then 2 1, then 3 2 1, and the repeats of 1 and 2 change nothing. If a
    // repeat moved its card to the front, the result would be 2 3 1. Level 1 holds three cards, so
    // none drops out here.
    for (int card : {1, 2, 1, 3, 2})
        board->RememberCard(card);
    EXPECT_EQ(Memory(0), (std::vector<int>{3, 2, 1}));
}

TEST_F(ComputerPlayer, LevelZeroRemembersNothingAndNeverPlaysAtRandom)
{
    DealUsers(1);
    MakeComputer(0);
    board->RememberCard(4);
    EXPECT_TRUE(Memory(0).empty());
    EXPECT_FALSE(board->ForgetRoll());
    // The roll still draws a number at level zero, but with 1 as its limit, and it must not come
    // out as forgetting.
    EXPECT_EQ(env.random.requests.back(), 1);
    EXPECT_EQ(board->FindPartner(Card(4).PairId(), -1, 0), -1);
}

TEST_F(ComputerPlayer, KnownPairIsPlayedRememberedEarlierCardFirst)
{
    DealUsers(1);
    MakeComputer(4);
    const int earlier = 2;
    const int later = Partner(earlier);
    const int other = NonPartner(earlier);
    // An unrelated card is remembered between the two partners, so the pair has to be found
    // although its cards are not neighbours in memory.
    for (int card : {earlier, other, later})
        board->RememberCard(card);
    // Four zeros make the two think delays, then comes one forget roll for each card. The script
    // running out exactly there shows that no card was drawn at random.
    env.random.Script({0, 0, 0, 0, /*forget?*/ 0, /*forget?*/ 0});
    board->ScheduleComputerMove();
    env.timers.advance(1000);
    EXPECT_EQ(revealed, (std::vector<int>{earlier, later}));
    Finish();
    EXPECT_EQ(Player(0).Score(), 1);
    EXPECT_TRUE(env.random.ScriptDone());
}

TEST_F(ComputerPlayer, WithEmptyMemoryTheSecondRandomCardIsNeverTheFirst)
{
    DealUsers(1);
    MakeComputer(1);
    // Think delays, then: no forget, card 3; no forget, card 3 again (not available), card 7.
    env.random.Script({0, 0, 0, 0, 0, 3, 0, 3, 7});
    board->ScheduleComputerMove();
    // With zero draws the second card is due at 200 + 200 + 360 = 760 ms, so this advance is just
    // long enough for both reveals.
    env.timers.advance(760);
    EXPECT_EQ(revealed, (std::vector<int>{3, 7}));
    EXPECT_TRUE(env.random.ScriptDone());
}

TEST_F(ComputerPlayer, RandomSecondCardAvoidsRememberedCards)
{
    DealUsers(1);
    MakeComputer(2);
    // Four cards of four different pairs: the first card, two remembered ones, a free one.
    std::vector<int> picks;
    // Takes the lowest-numbered card of each new pair. The 16 cards make eight pairs, so four
    // picks are always found.
    for (int i = 0; i < 16 && picks.size() < 4; ++i) {
        bool newPair = true;
        for (int p : picks)
            newPair = newPair && Card(p).PairId() != Card(i).PairId();
        if (newPair)
            picks.push_back(i);
    }
    const int first = picks[0], older = picks[1], newer = picks[2], free = picks[3];
    board->RememberCard(older);
    board->RememberCard(newer);
    // After the four delay draws, a roll of 0 and the first card, the second turn of the dice
    // offers both remembered cards. Each is rejected and drawn again until the free one comes.
    // Their partners are unknown, so showing them would gain nothing.
    env.random.Script({0, 0, 0, 0, 0, first, 0, newer, older, free});
    board->ScheduleComputerMove();
    env.timers.advance(760);
    EXPECT_EQ(revealed, (std::vector<int>{first, free}));
    EXPECT_TRUE(env.random.ScriptDone());
}

TEST_F(ComputerPlayer, HintCardsEnterEveryComputersMemory)
{
    Deal(0, {{PlayerRole::User, 0}, {PlayerRole::Computer, 2}, {PlayerRole::Computer, 3}});
    // Card 9 is drawn last and so stands first in both computers' memories, while the user's
    // memory stays empty.
    env.random.Script({4, 9});
    board->RandomHint();
    EXPECT_EQ(Memory(1), (std::vector<int>{9, 4}));
    EXPECT_EQ(Memory(2), (std::vector<int>{9, 4}));
    EXPECT_TRUE(Memory(0).empty());
}

TEST_F(ComputerPlayer, PlayerTurnedIntoAUserLetsTheTimersFireWithoutEffect)
{
    Deal(0, {{PlayerRole::Computer, 2}});
    // Dealing to a computer player arms the move without a call to ScheduleComputerMove.
    EXPECT_TRUE(board->FirstMoveTimer().isEnabled());
    // The role changes while both timers are running, so the check for a computer has to happen
    // when they fire, not only when they are armed.
    Player(0).SetRole(PlayerRole::User);
    env.timers.advance(2000);
    EXPECT_TRUE(revealed.empty());
    EXPECT_FALSE(board->SecondMoveTimer().isEnabled());
    Click(0);
    EXPECT_EQ(revealed, std::vector<int>{0});

    Finish();
    Player(0).SetRole(PlayerRole::Computer);
    board->ScheduleComputerMove();
    env.timers.advance(2000);
    // The count includes card 0, which the user clicked, so the computer added exactly one card to
    // the turn already begun.
    EXPECT_EQ(revealed.size(), 2u);
}

TEST_F(ComputerPlayer, SchedulingTwiceKeepsTheMoveAlreadyArmed)
{
    DealUsers(1);
    MakeComputer(1);
    env.random.Script({10, 10, 10, 10});
    board->ScheduleComputerMove();
    // A second call that armed a new move would draw new delays, so an unchanged number of
    // requests proves that it returned early. The interval stays at 200 + 10 + 10.
    const std::size_t draws = env.random.requests.size();
    board->ScheduleComputerMove();
    EXPECT_EQ(env.random.requests.size(), draws);
    EXPECT_EQ(board->FirstMoveTimer().interval(), 220);
}

TEST_F(ComputerPlayer, ForgottenPartnerThatIsTheOnlyCardLeftIsStillPlayed)
{
    DealUsers(1);
    const int a = 0;
    const int b = Partner(a);
    const int other = NonPartner(a);
    for (int i = 0; i < 16; ++i) {
        // Setting the side directly leaves only the pair a and b to play without going through any
        // turns.
        if (i != a && i != b)
            Card(i).SetSide(CardSide::FaceUp);
    }
    MakeComputer(1);
    board->RememberCard(b);
    board->RememberCard(other);
    // Think delays; first card: no forget, card a; second card: forget, then the partner b,
    // which the computer remembers at position 2 and which is the only card left.
    env.random.Script({0, 0, 0, 0, 0, a, 1, b});
    bool over = false;
    board->OnGameOver = [&](THraciPlocha&) { over = true; };
    board->ScheduleComputerMove();
    // A remembered card is normally refused as a random second choice, but here refusing b would
    // leave nothing to draw. It must be accepted, or the move could never be completed.
    env.timers.advance(760);
    EXPECT_EQ(revealed, (std::vector<int>{a, b}));
    Finish();
    EXPECT_TRUE(over);
}
