// SPDX-License-Identifier: MIT
#include "BenchPictures.h"

#include "core/KartixError.h"
#include "sets/PictureSet.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <cstdio>

// Hues step by 10, so the 33 pictures run from 0 to 320 and stay below QColor's limit of 359. The
// folder must already exist, since saving an image does not create it, and the first failed save
// ends the run with the earlier files left behind.
bool WriteLargePictureSet(const QString& folder)
{
    constexpr int PictureSize = 256;
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        QImage picture(PictureSize, PictureSize, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(number * 10, 200, 220));
        if (!picture.save(QDir(folder).filePath(QString::number(number) + ".bmp"), "BMP"))
            return false;
    }
    return true;
}

QString PhotoPictureSet()
{
    const QString folder = QDir::temp().filePath(QStringLiteral("kartix-bench-photos-4000x3000"));
    // Written last, so a run stopped halfway writes the set again.
    const QString complete = QDir(folder).filePath(QStringLiteral("complete"));
    // The stamp alone decides reuse; the pictures themselves are not checked, so a change to the
    // drawing below needs a new folder name or the old files keep being used.
    if (QFile::exists(complete))
        return folder;
    if (!QDir().mkpath(folder))
        return {};
    QImage picture(4000, 3000, QImage::Format_RGB888);
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        picture.fill(QColor::fromHsv(number * 10, 200, 220));
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 40));
        painter.drawEllipse(picture.rect().adjusted(200, 200, -200, -200));
        painter.end();
        if (!picture.save(QDir(folder).filePath(QString::number(number) + ".bmp"), "BMP"))
            return {};
    }
    QFile stamp(complete);
    return stamp.open(QIODevice::WriteOnly) ? folder : QString();
}

QString RunLengthPictureSet(quint32 width, quint32 height, bool padded)
{
    // Size and padding are both in the name, so the variants never overwrite each other. There is
    // no stamp here: each call writes the files again.
    const QString folder = QDir::temp().filePath(QStringLiteral("kartix-bench-rle8-%1x%2%3")
                                                     .arg(width)
                                                     .arg(height)
                                                     .arg(padded ? "" : "-1k"));
    if (!QDir().mkpath(folder))
        return {};
    const quint32 Width = width;
    const quint32 Height = height;
    // Padded, the pixels start half a MiB into the file, so that the 33 files are large enough
    // to be read on the worker threads.
    const quint32 PixelsOffset = padded ? 512 * 1024 : 66;
    QByteArray bytes(PixelsOffset, '\0');
    // Stores the low `size` bytes, lowest first, as BMP headers want: put(28, 8, 2) gives 08 00.
    // It does not grow the array, so every field must end within the 66 bytes of the unpadded
    // header.
    const auto put = [&](int offset, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[offset + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(10, PixelsOffset, 4);
    put(14, 40, 4);
    put(18, Width, 4);
    put(22, Height, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(30, 1, 4); // run-length encoded, 8 bits
    put(46, 2, 4);
    put(58, 0x2060C0, 4);
    put(62, 0xE0A040, 4);
    // Every tenth row a run of colour 1 over the row (of the first rows only, unpadded); the rest
    // of the picture is skipped.
    QByteArray stream;
    // Unpadded, only rows 0 and 10 get runs: at width 1000 each takes 4 runs (8 bytes) plus 6
    // bytes of escapes, so the file is 66 + 28 + 2 = 96 bytes.
    for (quint32 y = 0; y < (padded ? Height : 20); y += 10) {
        for (quint32 x = 0; x < Width; x += 250)
            stream.append(char(250)).append(char(1));
        // The explicit length keeps the zero bytes, which would otherwise end the string. This
        // end-of-line moves one row, and with the nine below it matches the loop's step of 10.
        stream.append(QByteArray("\0\0", 2));
        stream.append(QByteArray("\0\2\0\11", 4)); // nine rows down
    }
    stream.append(QByteArray("\0\1", 2));
    bytes.append(stream);
    // The file size can be filled in only once the stream is appended.
    put(2, static_cast<quint32>(bytes.size()), 4);
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        QFile file(QDir(folder).filePath(QString::number(number) + ".bmp"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
    }
    return folder;
}

namespace {

// A "Name: 1234 kB" line of /proc/self/status, in KiB; -1 when missing.
long long StatusKiB(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon stops a longer name with the same start from matching. "VmRSS:   1234 kB" is cut
    // to "1234 kB" and then to 1234.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

long long ResetPeakMemory()
{
    // Writing 5 resets the peak to what is resident now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    // QFile buffers the write, so closing is what passes the 5 to the kernel, before the resident
    // size is read.
    clear.close();
    return StatusKiB("VmRSS");
}

long long PeakMemoryKiB()
{
    return StatusKiB("VmHWM");
}

// A refused set still returns 0 and prints its figures with a last field of 0; only a failed reset
// returns 1, printing nothing.
int MeasureLoadMemory(const QString& folder, int threads)
{
    if (threads > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    TPictureSet set;
    set.SetPictureBound(TPictureSet::LargestCard(QSize(1920, 1080), 1));
    // Taken after the set is constructed and bounded, so that cost stays in the baseline.
    const long long empty = ResetPeakMemory();
    if (empty < 0)
        return 1;
    bool loaded = true;
    try {
        set.LoadFromFolder(folder);
    } catch (const KartixError&) {
        loaded = false;
    }
    const long long peak = PeakMemoryKiB();
    long long bytes = 0;
    for (int number = 0; number < set.Count(); ++number) {
        const QSize size = set.Items(number).SourceSize();
        // 4LL makes the whole product 64-bit: 30000 x 30000 pixels need 3,600,000,000 bytes, too
        // many for an int.
        bytes += 4LL * size.width() * size.height();
    }
    std::printf("%lld %lld %lld %d\n", empty, peak, bytes, loaded ? 1 : 0);
    return 0;
}
