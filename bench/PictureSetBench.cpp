// SPDX-License-Identifier: MIT
#include "BenchPictures.h"
#include "picturesets/PictureSet.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The whole set is read at every game start, before the cards are dealt.
void PictureSetLoadFromFolder(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteLargePictureSet(dir.path())) {
        state.SkipWithError("cannot write the picture set");
        return;
    }
    TPictureSet set;
    for (auto _ : state) {
        set.LoadFromFolder(dir.path());
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK(PictureSetLoadFromFolder)->Unit(benchmark::kMillisecond);

} // namespace
