// SPDX-License-Identifier: MIT
#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdlib>

// The board's cards are widgets, so the benchmarks run inside an application object.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
