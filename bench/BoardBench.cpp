// SPDX-License-Identifier: MIT
#include "BenchPictures.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardView.h"
#include "sets/PictureSet.h"
#include "support/Fakes.h"
#include "support/ManualTimerService.h"
#include "support/Simulation.h"

#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An 8 x 8 game dealt on a shown 602 x 610 panel, with 256 x 256 pictures.
struct DealtBoard {
    DealtBoard()
    {
        WriteLargePictureSet(folder.path());
        pictures.LoadFromFolder(folder.path());
        panel.resize(602, 610);
        panel.show();
        // Painting happens only on an exposed window.
        exposed = QTest::qWaitForWindowExposed(&panel);
        view->SetPictureSet(&pictures);
        board->SetPlayerCount(1);
        board->SetBoardSize(2);
        board->NewGame();
    }

    QTemporaryDir folder;
    bool exposed = false;
    ManualTimerService timers;
    ScriptedRandom random;
    TPictureSet pictures;
    TPanel panel;
    std::unique_ptr<THraciPlocha> board = std::make_unique<THraciPlocha>(timers, random);
    std::unique_ptr<BoardView> view = BoardView::CreateOn(*board, panel);
};

void BoardRelayout64Cards(benchmark::State& state)
{
    DealtBoard dealt;
    for (auto _ : state)
        dealt.view->Relayout();
}
BENCHMARK(BoardRelayout64Cards)->Unit(benchmark::kMicrosecond);

// One tick of a card's flip, painted at once as the animation does.
void CardFlipTick(benchmark::State& state)
{
    DealtBoard dealt;
    if (!dealt.exposed) {
        state.SkipWithError("the panel was never shown, so nothing would be painted");
        return;
    }
    TKarta& card = *dealt.board->Cards().Items(0);
    int ticks = 0;
    for (auto _ : state) {
        if (!card.IsFlipping())
            card.Flip();
        dealt.timers.advance(TKarta::AnimationInterval);
        ++ticks;
    }
    const CardView& shown = *CardView::Of(card);
    const int scaled = shown.FacePicture().ScaleCount() + shown.BackPicture().ScaleCount();
    state.counters["source rescales"] = scaled;
    state.counters["ticks"] = ticks;
}
BENCHMARK(CardFlipTick)->Unit(benchmark::kMicrosecond);

void BoardNewGame8x8(benchmark::State& state)
{
    // The first deal happens here, untimed; each pass then replaces a game already on the board.
    DealtBoard dealt;
    for (auto _ : state)
        dealt.board->NewGame();
}
BENCHMARK(BoardNewGame8x8)->Unit(benchmark::kMicrosecond);

// What shows a computer game: the cards with their pictures on a panel that is never shown.
struct ShownGame {
    TPanel panel;
    std::unique_ptr<BoardView> view;
};

// Whole games of two computer players, level 2 against level 3, on a 6 x 6 board, with their
// cards on a panel.
void ComputerGames(benchmark::State& state)
{
    DealtBoard dealt;
    const BoardShow show = [&](THraciPlocha& board) {
        auto shown = std::make_shared<ShownGame>();
        shown->panel.resize(602, 610);
        shown->view = BoardView::CreateOn(board, shown->panel);
        shown->view->SetPictureSet(&dealt.pictures);
        return shown;
    };
    unsigned seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayComputerGame({1, {2, 3}, seed++}, {}, show));
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ComputerGames)->Unit(benchmark::kMillisecond);

// The same games by the rules alone, without a display.
void ComputerGamesRulesOnly(benchmark::State& state)
{
    unsigned seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayComputerGame({1, {2, 3}, seed++}));
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ComputerGamesRulesOnly)->Unit(benchmark::kMillisecond);

} // namespace
