// SPDX-License-Identifier: MIT
#include "BenchPictures.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

// The board's cards are widgets, so the benchmarks run inside an application object.
// "--measure-load FOLDER THREADS" and "--measure-makeset[-window] PHOTOS" are the child processes
// of the memory benchmarks.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--measure-load") == 0)
        return MeasureLoadMemory(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc == 3 && std::strncmp(argv[1], "--measure-makeset", 17) == 0)
        return MeasureMakeSetMemory(QString::fromLocal8Bit(argv[2]),
                                    std::strcmp(argv[1], "--measure-makeset-window") == 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
