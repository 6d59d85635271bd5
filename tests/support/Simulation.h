// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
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

// Makes what shows the board during the game, before the deal; it is freed before the board.
using BoardShow = std::function<std::shared_ptr<void>(THraciPlocha&)>;

// Plays the game on the manual clock to its end and returns the players' scores; by the rules
// alone unless `show` makes something that shows the board. With a check the clock moves one
// animation tick at a time, without one as fast as it can. An empty result means the game did
// not end within its time limit.
std::vector<int> PlayComputerGame(const ComputerGame& game, const BoardCheck& check = {},
                                  const BoardShow& show = {});
