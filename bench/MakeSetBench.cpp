// SPDX-License-Identifier: MIT
// The set maker with phone photos: how long the window stops answering while it reads them, the
// memory making a set takes, and its time against libjpeg-turbo's own decoder on all cores.
#include "BenchPictures.h"
#include "MakeSetCommand.h"
#include "MakeSetWindow.h"
#include "SetPictures.h"
#include "photos/PictureReader.h"
#include "support/Fakes.h"
#include "support/JpegScans.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace {

constexpr int PhotoCount = 32;

// 32 photos of 4000 x 3000 (12 MP) as a phone writes them, baseline JPEG at quality 90, written
// into the temporary folder by the first run and kept for the next ones. Each has detail all
// over, so that decoding it costs what a photo costs.
QString Photos()
{
    const QString folder = QDir::temp().filePath(QStringLiteral("kartix-bench-jpeg-4000x3000"));
    const QString complete = QDir(folder).filePath(QStringLiteral("complete"));
    if (QFile::exists(complete))
        return folder;
    if (!QDir().mkpath(folder))
        return {};
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int number = 1; number <= PhotoCount; ++number) {
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x / 7 + number * 20) % 256, (y / 5 + x / 11) % 256,
                               ((x * y) / 997 + number) % 256);
        }
        if (!photo.save(QDir(folder).filePath(QStringLiteral("foto%1.jpg").arg(number)), "JPEG",
                        90))
            return {};
    }
    QFile stamp(complete);
    return stamp.open(QIODevice::WriteOnly) ? folder : QString();
}

// A phone's folder of 500 photos: links to the 32 photos in turn.
QString FiveHundredPhotos()
{
    const QString photos = Photos();
    if (photos.isEmpty())
        return {};
    const QString folder = QDir::temp().filePath(QStringLiteral("kartix-bench-jpeg-500"));
    QDir().mkpath(folder);
    for (int number = 1; number <= 500; ++number) {
        const QString link = QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(number));
        if (!QFileInfo(link).isFile() &&
            !QFile::link(
                QDir(photos).filePath(QStringLiteral("foto%1.jpg").arg((number - 1) % 32 + 1)),
                link))
            return {};
    }
    return folder;
}

// The calling thread's own CPU time so far, in nanoseconds.
qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest times the event loop went without turning, from the call until `done` is
// emitted: a timer that should fire every millisecond notes the longest gap between two of its
// ticks, and the most CPU time the GUI thread spent within one gap. On a busy machine a gap
// also holds the time the thread waited for a core; its CPU time is what the window itself did.
struct Stall {
    double wallMs = 0;
    double cpuMs = 0;
};

template <typename Signal>
Stall LongestStall(MakeSetWindow& window, Signal done, const std::function<void()>& start)
{
    QEventLoop loop;
    QObject::connect(&window, done, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    qint64 longest = 0;
    qint64 cpuAtTick = ThreadCpuNs();
    qint64 longestCpu = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.nsecsElapsed());
        clock.restart();
        const qint64 cpu = ThreadCpuNs();
        longestCpu = std::max(longestCpu, cpu - cpuAtTick);
        cpuAtTick = cpu;
    });
    tick.start();
    clock.start();
    start();
    loop.exec();
    longest = std::max(longest, clock.nsecsElapsed());
    longestCpu = std::max(longestCpu, ThreadCpuNs() - cpuAtTick);
    return {longest / 1e6, longestCpu / 1e6};
}

// The machine's load average over the last minute, as the figures beside it depend on it.
double LoadAverage()
{
    double load = -1;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

// The window with a folder of 500 photos: the longest stall while their thumbnails are made,
// and while the set is made from the 32 checked.
void MakeSetWindowLongestStall(benchmark::State& state)
{
    const QString folder = FiveHundredPhotos();
    if (folder.isEmpty()) {
        state.SkipWithError("cannot write the photos");
        return;
    }
    Stall thumbnails;
    Stall making;
    double thumbnailSeconds = 0;
    for (auto _ : state) {
        QTemporaryDir data;
        FixedAppPaths paths;
        paths.dataFolder = data.path();
        ScriptedDialogs dialogs;
        MakeSetWindow window(paths, dialogs);
        window.show();
        QElapsedTimer clock;
        clock.start();
        thumbnails = LongestStall(window, &MakeSetWindow::picturesShown,
                                  [&] { window.ShowPictures({folder}); });
        thumbnailSeconds = clock.nsecsElapsed() / 1e9;
        making = LongestStall(window, &MakeSetWindow::setMade, [&] { window.CreateSet(); });
    }
    state.counters["StallThumbnailsMs"] = thumbnails.wallMs;
    state.counters["StallThumbnailsCpuMs"] = thumbnails.cpuMs;
    state.counters["StallMakingMs"] = making.wallMs;
    state.counters["StallMakingCpuMs"] = making.cpuMs;
    state.counters["ThumbnailsSeconds"] = thumbnailSeconds;
    state.counters["LoadAverage"] = LoadAverage();
}
BENCHMARK(MakeSetWindowLongestStall)->Unit(benchmark::kMillisecond)->Iterations(1);

// Decodes the photos as `djpeg -scale 1/4` does, as many at once as there are cores; the
// seconds it takes, or -1 when djpeg is missing.
double DjpegSeconds(const QString& folder)
{
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty())
        return -1;
    QElapsedTimer clock;
    clock.start();
    const int cores = std::max(1, QThread::idealThreadCount());
    for (int first = 1; first <= PhotoCount; first += cores) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int number = first; number < first + cores && number <= PhotoCount; ++number) {
            auto& process = running.emplace_back(std::make_unique<QProcess>());
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start(djpeg,
                           {QStringLiteral("-scale"), QStringLiteral("1/4"),
                            QDir(folder).filePath(QStringLiteral("foto%1.jpg").arg(number))});
        }
        for (auto& process : running)
            if (!process->waitForFinished(-1) || process->exitCode() != 0)
                return -1;
    }
    return clock.nsecsElapsed() / 1e9;
}

int MakeSetCommand(const QString& photos, const QString& output)
{
    FixedAppPaths paths;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return RunMakeSetCommand({QStringLiteral("--name"), QStringLiteral("Benchmark"),
                              QStringLiteral("--output"), output, photos},
                             paths, outStream, errStream);
}

// Making a set of 32 photos on the command line against djpeg decoding them at a quarter on
// all cores: the time shown is the making, MakeToDjpeg how many times djpeg's it takes.
void MakeSetCommandVersusDjpeg(benchmark::State& state)
{
    const QString photos = Photos();
    if (photos.isEmpty()) {
        state.SkipWithError("cannot write the photos");
        return;
    }
    double djpegSeconds = 0;
    double makeSeconds = 0;
    for (auto _ : state) {
        const double djpeg = DjpegSeconds(photos);
        if (djpeg < 0) {
            state.SkipWithError("djpeg is missing (libjpeg-turbo-progs) or failed");
            return;
        }
        QTemporaryDir output;
        QElapsedTimer clock;
        clock.start();
        if (MakeSetCommand(photos, output.path()) != 0) {
            state.SkipWithError("the set could not be made");
            return;
        }
        const double make = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(make);
        djpegSeconds += djpeg;
        makeSeconds += make;
    }
    state.counters["DjpegSeconds"] = djpegSeconds / state.iterations();
    state.counters["MakeToDjpeg"] = makeSeconds / djpegSeconds;
}
BENCHMARK(MakeSetCommandVersusDjpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak memory of making a set of 32 photos over the resident memory before, on the command
// line and in the window, each measured in a fresh process of this program.
void MakeSetPeakMemory(benchmark::State& state)
{
    const QString photos = Photos();
    if (photos.isEmpty()) {
        state.SkipWithError("cannot write the photos");
        return;
    }
    for (auto _ : state) {
        for (const char* mode : {"--measure-makeset", "--measure-makeset-window"}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(mode), photos});
            const QList<QByteArray> figures =
                child.waitForFinished(-1) && child.exitCode() == 0
                    ? child.readAllStandardOutput().trimmed().split(' ')
                    : QList<QByteArray>();
            if (figures.size() != 2) {
                state.SkipWithError("the measuring process failed");
                return;
            }
            const double aboveBase = (figures[1].toDouble() - figures[0].toDouble()) / 1024;
            const bool inWindow = std::strcmp(mode, "--measure-makeset-window") == 0;
            state.counters[inWindow ? "WindowPeakAboveBaseMiB" : "CommandPeakAboveBaseMiB"] =
                aboveBase;
        }
    }
}
BENCHMARK(MakeSetPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A few hundred bytes of JPEG that declare a picture of the given size.
QByteArray JpegBomb(int width, int height, bool progressive)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(small);
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const auto code = quint8(jpeg[at + 1]);
        if (code >= 0xC0 && code <= 0xC2) {
            qToBigEndian<quint16>(height, jpeg.data() + at + 5);
            qToBigEndian<quint16>(width, jpeg.data() + at + 7);
            break;
        }
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return jpeg;
}

// What a decompression bomb costs the set maker: the seconds to read (or refuse) a tiny JPEG
// declaring the largest size each limit lets through, the 20000 x 20000 progressive bomb, and a
// progressive one at its limit with as many scans as allowed (25 times the 10 of Qt's writer).
// Wall time grows with the machine's load; the CPU time of the reading thread does not.
void PictureReaderBombs(benchmark::State& state)
{
    const struct {
        const char* counter;
        int width;
        int height;
        bool progressive;
        int scanRepeats;
    } bombs[] = {
        {"Progressive20000", 20000, 20000, true, 1},
        {"ProgressiveAtLimit", 4000, 4000, true, 1},
        {"ProgressiveAtLimitMostScans", 4000, 4000, true, 25},
        {"BaselineAtLimit", 10000, 10000, false, 1},
    };
    for (auto _ : state) {
        for (const auto& bomb : bombs) {
            QByteArray bytes = WithScansRepeated(
                JpegBomb(bomb.width, bomb.height, bomb.progressive), bomb.scanRepeats);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QElapsedTimer clock;
            clock.start();
            const qint64 cpu = ThreadCpuNs();
            benchmark::DoNotOptimize(PictureReader::Read(buffer, "jpg", SetPictures::PictureSize));
            state.counters[std::string(bomb.counter) + "CpuSeconds"] = (ThreadCpuNs() - cpu) / 1e9;
            state.counters[std::string(bomb.counter) + "Seconds"] = clock.nsecsElapsed() / 1e9;
        }
    }
    state.counters["LoadAverage"] = LoadAverage();
}
BENCHMARK(PictureReaderBombs)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int MeasureMakeSetMemory(const QString& photos, bool window)
{
    QTemporaryDir data;
    FixedAppPaths paths;
    paths.dataFolder = data.path();
    ScriptedDialogs dialogs;
    std::optional<MakeSetWindow> shown;
    if (window) {
        shown.emplace(paths, dialogs);
        QEventLoop loop;
        QObject::connect(&*shown, &MakeSetWindow::picturesShown, &loop, &QEventLoop::quit);
        shown->ShowPictures({photos});
        loop.exec();
    }
    const long long base = ResetPeakMemory();
    if (base < 0)
        return 1;
    if (window) {
        QEventLoop loop;
        QString folder;
        QObject::connect(&*shown, &MakeSetWindow::setMade, &loop, [&](const QString& made) {
            folder = made;
            loop.quit();
        });
        shown->CreateSet();
        loop.exec();
        if (folder.isEmpty())
            return 1;
    } else if (MakeSetCommand(photos, data.filePath(QStringLiteral("sets"))) != 0) {
        return 1;
    }
    std::printf("%lld %lld\n", base, PeakMemoryKiB());
    return 0;
}
