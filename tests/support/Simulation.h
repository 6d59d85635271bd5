// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

class THraciPlocha;

// One game of computer players only: board size code, one level per player, the seed of the
// random source.
struct ComputerGame {
    int boardSize = 0;
    std::vector<int> levels;
    unsigned seed = 1;
};

// Runs after every event of the board but the reveal (raised before the card is stored as
// revealed) and every step of the clock, with the number of pairs found so far.
using BoardCheck = std::function<void(const THraciPlocha&, int pairsFound)>;

// Plays the game by its rules alone, without a display, on the manual clock to its end and
// returns the players' scores. With a check the clock moves one animation tick at a time,
// without one as fast as it can. An empty result means the game did not end within its time
// limit.
std::vector<int> PlayComputerGame(const ComputerGame& game, const BoardCheck& check = {});
