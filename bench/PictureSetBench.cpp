// SPDX-License-Identifier: MIT
#include "BenchPictures.h"
#include "sets/PictureSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// The sets that come with the game.
void PictureSetLoadBundled(benchmark::State& state)
{
    const QString folder = QStringLiteral(KARTIX_RUNTIME_DIR "/sets/animals");
    TPictureSet set;
    for (auto _ : state) {
        set.LoadFromFolder(folder);
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK(PictureSetLoadBundled)->Unit(benchmark::kMillisecond);

// Reads every byte of the 33 files, as cat would: the floor for loading them.
qint64 ReadAllBytes(const QString& folder)
{
    static QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        QFile file(QDir(folder).filePath(QString::number(number) + ".bmp"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return -1;
        for (qint64 n; (n = file.read(buffer.data(), buffer.size())) > 0;)
            total += n;
    }
    return total;
}

// Drops the set's files from the page cache, so that the next read of them comes from the disk
// (or, in a virtual machine, from whatever cache the host keeps). False when one cannot be.
bool DropFromPageCache(const QString& folder)
{
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        const QByteArray path =
            QFile::encodeName(QDir(folder).filePath(QString::number(number) + ".bmp"));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        // Only clean pages are dropped.
        const bool dropped =
            ::fsync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
        ::close(fd);
        if (!dropped)
            return false;
    }
    return true;
}

// Reads every file whole on as many threads as cores, each thread taking the next file in
// pieces of cat's size: the floor for loading a set from a cold cache.
qint64 ReadAllBytesInParallel(const QString& folder)
{
    std::atomic<int> next{0};
    std::atomic<qint64> total{0};
    const auto readFiles = [&] {
        QByteArray buffer(128 << 10, Qt::Uninitialized);
        for (int number; (number = next++) < TPictureSet::PictureCount;) {
            QFile file(QDir(folder).filePath(QString::number(number) + ".bmp"));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                continue;
            for (qint64 n; (n = file.read(buffer.data(), buffer.size())) > 0;)
                total += n;
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < QThread::idealThreadCount(); ++i)
        threads.emplace_back(readFiles);
    for (std::thread& thread : threads)
        thread.join();
    return total;
}

// Loading the set of phone photos against reading its files, side by side in each iteration:
// the time shown is the load, and `ratio` how many times the reading it takes. Cold, the set
// leaves the page cache before the reading and again before the load.
void LoadVersusRead(benchmark::State& state, qint64 (*read)(const QString&), bool cold,
                    const char* seconds, const char* ratio)
{
    const QString folder = PhotoPictureSet();
    if (folder.isEmpty()) {
        state.SkipWithError("cannot write the photo set");
        return;
    }
    const auto drop = [&] {
        if (cold && !DropFromPageCache(folder)) {
            state.SkipWithError("cannot drop the set from the page cache");
            return false;
        }
        return true;
    };
    TPictureSet set;
    double readSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        if (!drop())
            return;
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(read(folder));
        const qint64 readTime = clock.nsecsElapsed();
        if (!drop())
            return;
        clock.restart();
        set.LoadFromFolder(folder);
        const qint64 load = clock.nsecsElapsed();
        state.SetIterationTime(load / 1e9);
        readSeconds += readTime / 1e9;
        loadSeconds += load / 1e9;
    }
    state.counters[seconds] = readSeconds / state.iterations();
    state.counters[ratio] = loadSeconds / readSeconds;
}

void PictureSetLoadPhotosVersusReadingBytes(benchmark::State& state)
{
    LoadVersusRead(state, ReadAllBytes, false, "ReadSeconds", "LoadToRead");
}
BENCHMARK(PictureSetLoadPhotosVersusReadingBytes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// From a cold cache, against reading the files whole on all cores.
void PictureSetLoadPhotosCold(benchmark::State& state)
{
    LoadVersusRead(state, ReadAllBytesInParallel, true, "ParallelReadSeconds",
                   "LoadToParallelRead");
}
BENCHMARK(PictureSetLoadPhotosCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The memory a set takes: the peak while loading over the resident memory before, and the
// loaded pictures, measured in a fresh process of this program with at most `threads` loading
// threads (0: as many as cores).
void LoadMemory(benchmark::State& state, const QString& folder, int threads = 0, bool cold = false)
{
    if (folder.isEmpty()) {
        state.SkipWithError("cannot write the picture set");
        return;
    }
    QList<QByteArray> figures;
    for (auto _ : state) {
        if (cold && !DropFromPageCache(folder)) {
            state.SkipWithError("cannot drop the set from the page cache");
            return;
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure-load"), folder, QString::number(threads)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        figures = child.readAllStandardOutput().trimmed().split(' ');
    }
    if (figures.size() != 4) {
        state.SkipWithError("the measuring process printed no figures");
        return;
    }
    state.counters["PeakAboveEmptyMiB"] = (figures[1].toDouble() - figures[0].toDouble()) / 1024;
    state.counters["SetMiB"] = figures[2].toDouble() / (1024 * 1024);
    state.counters["Loaded"] = figures[3].toDouble();
}

void PictureSetLoadPhotosMemory(benchmark::State& state)
{
    LoadMemory(state, PhotoPictureSet());
}
BENCHMARK(PictureSetLoadPhotosMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same from a cold cache, where the files' pages arrive while the pictures are reduced.
void PictureSetLoadPhotosColdMemory(benchmark::State& state)
{
    LoadMemory(state, PhotoPictureSet(), 0, true);
}
BENCHMARK(PictureSetLoadPhotosColdMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Run-length bitmaps of a few KiB that declare large pictures, on 2 and on 16 loading threads:
// they are decoded row by row at the card's size, so the peak is the loaded set's pictures and a
// few rows, whatever the declared size and the number of threads. The arguments are the declared
// width and height, whether the files are padded to be read on the worker threads, and the
// threads; 5792 x 5792 is just under Qt's own limit.
void PictureSetLoadRunLengthMemory(benchmark::State& state)
{
    LoadMemory(
        state,
        RunLengthPictureSet(quint32(state.range(0)), quint32(state.range(1)), state.range(2) != 0),
        int(state.range(3)));
}
BENCHMARK(PictureSetLoadRunLengthMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgNames({"width", "height", "padded", "threads"})
    ->Args({4000, 3000, 1, 2})
    ->Args({4000, 3000, 1, 16})
    ->Args({4000, 4000, 1, 2})
    ->Args({4000, 4000, 1, 16})
    ->Args({5792, 5792, 0, 2})
    ->Args({5792, 5792, 1, 2})
    ->Args({5792, 5792, 1, 16});

// A game started again with the set it played reads no file; before, every start read the
// whole set as PictureSetLoadFromFolder does.
void PictureSetStartAgainWithTheSameSet(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteLargePictureSet(dir.path())) {
        state.SkipWithError("cannot write the picture set");
        return;
    }
    TPictureSet set;
    set.LoadFromFolder(dir.path());
    for (auto _ : state) {
        if (!set.HoldsSet(dir.path()))
            set.LoadFromFolder(dir.path());
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK(PictureSetStartAgainWithTheSameSet)->Unit(benchmark::kMicrosecond);

// A game whose faces are drawn from the whole set reads only the back and the faces it dealt:
// here 9 of the photo set's 33 pictures, for a 4 x 4 board.
void PictureSetLoadPhotoFacesOfASmallBoard(benchmark::State& state)
{
    const QString folder = PhotoPictureSet();
    if (folder.isEmpty()) {
        state.SkipWithError("cannot write the photo set");
        return;
    }
    TPictureSet set;
    const QList<int> faces{3, 7, 11, 15, 19, 23, 27, 31};
    for (auto _ : state) {
        set.LoadFaces(folder, faces);
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK(PictureSetLoadPhotoFacesOfASmallBoard)->Unit(benchmark::kMillisecond);

} // namespace
