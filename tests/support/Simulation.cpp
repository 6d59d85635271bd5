// SPDX-License-Identifier: MIT
#include "Simulation.h"

#include "ManualTimerService.h"
#include "NumberedFaces.h"
#include "ScriptedRandom.h"
#include "board/HraciPlocha.h"

namespace {

// Far more simulated time than the slowest game takes.
constexpr qint64 TimeLimit = 24LL * 3600 * 1000;

} // namespace

std::vector<int> PlayComputerGame(const ComputerGame& game, const BoardCheck& check,
                                  const BoardShow& show)
{
    ManualTimerService timers;
    ScriptedRandom random(game.seed);
    const NumberedFaces faces;
    THraciPlocha board(timers, random);
    board.SetPictureSet(&faces);
    const std::shared_ptr<void> shown = show ? show(board) : nullptr;
    board.SetPlayerCount(static_cast<int>(game.levels.size()));
    for (int i = 0; i < board.PlayerCount(); ++i) {
        board.Players().Items(i)->SetRole(PlayerRole::Computer);
        board.Players().Items(i)->SetLevel(game.levels[i]);
    }
    board.SetBoardSize(game.boardSize);

    int pairsFound = 0;
    bool over = false;
    const auto checkNow = [&] {
        if (check)
            check(board, pairsFound);
    };
    board.OnPairMissed = [&](TKarta&, TKarta&) { checkNow(); };
    board.OnPlayerChange = [&](THrac&) { checkNow(); };
    board.OnPairFound = [&](TKarta&, TKarta&) {
        // Counted before the check, so that the check sees the new pair in the number.
        ++pairsFound;
        checkNow();
    };
    board.OnGameOver = [&](THraciPlocha&) {
        over = true;
        checkNow();
    };
    // The handlers are set before the deal, so events raised during it reach them too.
    board.NewGame();

    // Without a check one advance covers the whole limit, since advance() itself fires the due
    // timers in order. With a check the clock stops after each animation interval.
    const qint64 step = check ? TKarta::AnimationInterval : TimeLimit;
    // Being over is not enough: the loop also waits until no timer is enabled, so that what is
    // still running after the last event can finish.
    while (!(over && timers.enabledCount() == 0) && timers.now() < TimeLimit) {
        timers.advance(step);
        checkNow();
    }
    std::vector<int> scores;
    // Depends on the end of the game alone, so timers still enabled at the limit do not empty the
    // result.
    if (over) {
        for (int i = 0; i < board.PlayerCount(); ++i)
            scores.push_back(board.Players().Items(i)->Score());
    }
    return scores;
}
