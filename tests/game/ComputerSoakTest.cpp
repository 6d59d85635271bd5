// SPDX-License-Identifier: MIT
#include "board/HraciPlocha.h"
#include "core/BoardSize.h"
#include "support/Simulation.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>
#include <string>

namespace {

// The first broken invariant of a board in play, or an empty text.
std::string BrokenInvariant(const THraciPlocha& board, int pairsFound)
{
    const TKarty& cards = board.Cards();
    int down = 0;
    int up = 0;
    // The sides are counted afresh and compared with the counters the cards keep. The sum must
    // also equal the number of cards, so a card that is neither face down nor face up fails here
    // too.
    for (int i = 0; i < cards.Count(); ++i) {
        down += cards.Items(i)->Side() == CardSide::FaceDown;
        up += cards.Items(i)->Side() == CardSide::FaceUp;
    }
    if (down != cards.FaceDownCount() || up != cards.FaceUpCount() || down + up != cards.Count())
        return "card counts";

    const int first = board.FirstCard();
    const int second = board.SecondCard();
    // The reveal index is one less than the number of cards revealed this turn, so each value
    // fixes which of the two card indexes may be -1. Input has to stay open after the first card
    // and be closed once the second is chosen.
    switch (board.RevealIndex()) {
    case -1:
        if (first != -1 || second != -1)
            return "cards of a turn with none revealed";
        break;
    case 0:
        if (first < 0 || second != -1 || !board.InputEnabled())
            return "one card revealed";
        break;
    case 1:
        if (first < 0 || second < 0 || first == second || board.InputEnabled())
            return "two cards revealed";
        break;
    default: return "reveal index";
    }
    if (board.CurrentPlayerIndex() < 0 || board.CurrentPlayerIndex() >= board.PlayerCount())
        return "player on turn";

    // A found pair is worth one point to whoever found it, so the scores together must equal the
    // pairs the simulation has counted.
    int scores = 0;
    for (int i = 0; i < board.PlayerCount(); ++i)
        scores += board.Players().Items(i)->Score();
    if (scores != pairsFound)
        return "scores and pairs found";

    // A card that lies face up outside the turn belongs to a found pair.
    for (int i = 0; i < cards.Count(); ++i) {
        const TKarta* card = cards.Items(i);
        if (card->Side() != CardSide::FaceUp || card->IsFlipping() || i == first || i == second)
            continue;
        // A partner counts as up while it is one of the turn's two cards, even if its own side has
        // not changed yet. Exactly one must be found, because a pair id lies on two cards.
        int partnersUp = 0;
        for (int j = 0; j < cards.Count(); ++j)
            partnersUp += j != i && cards.Items(j)->PairId() == card->PairId() &&
                          (cards.Items(j)->Side() == CardSide::FaceUp || j == first || j == second);
        if (partnersUp != 1)
            return "face-up card without its pair";
    }
    return {};
}

class ComputerSoak : public ::testing::Test {};

} // namespace

TEST_F(ComputerSoak, ComputerOnlyGamesKeepTheBoardConsistentAndAlwaysEnd)
{
    // KARTIX_SOAK_GAMES makes this a long soak run.
    const int games = qEnvironmentVariableIsSet("KARTIX_SOAK_GAMES")
                          ? qEnvironmentVariableIntValue("KARTIX_SOAK_GAMES")
                          : 36;
    std::mt19937 levels(2026);
    for (int g = 0; g < games; ++g) {
        ComputerGame game;
        // Size changes with every game and the number of players with every third, so twelve games
        // cover each combination once and the default 36 cover it three times. Game 5, for
        // instance, has size 2 and two players.
        game.boardSize = g % 3;
        game.seed = static_cast<unsigned>(g + 1);
        const int players = 1 + (g / 3) % 4;
        for (int p = 0; p < players; ++p)
            game.levels.push_back(1 + static_cast<int>(levels() % 4));
        std::string broken;
        const std::vector<int> scores =
            PlayComputerGame(game, [&](const THraciPlocha& board, int pairs) {
                // Only the first failure is kept, as a later call that finds the board in order
                // would otherwise overwrite it with an empty text.
                if (broken.empty())
                    broken = BrokenInvariant(board, pairs);
            });
        std::ostringstream what;
        what << "game " << g << ", size " << game.boardSize << ", " << players << " players";
        ASSERT_EQ(broken, "") << what.str();
        ASSERT_FALSE(scores.empty()) << what.str() << " did not end";
        const int dimension = BoardDimension(*BoardSizeFromCode(game.boardSize));
        // Every pair must have been scored by someone: a board of 4 x 4 cards gives 8 points in
        // all.
        EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0), dimension * dimension / 2)
            << what.str();
    }
}
