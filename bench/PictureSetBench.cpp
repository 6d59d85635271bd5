// SPDX-License-Identifier: MIT
#include "picturesets/PictureSet.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Larger bitmaps than the bundled ones, as a set of a player's own might hold.
constexpr int PictureSize = 256;

bool WriteSet(const QString& folder)
{
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        QImage picture(PictureSize, PictureSize, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(number * 10, 200, 220));
        if (!picture.save(QDir(folder).filePath(QString::number(number) + ".bmp"), "BMP"))
            return false;
    }
    return true;
}

// The whole set is read at every game start, before the cards are dealt.
void PictureSetLoadFromFolder(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteSet(dir.path())) {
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
