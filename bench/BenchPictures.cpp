// SPDX-License-Identifier: MIT
#include "BenchPictures.h"

#include "picturesets/PictureSet.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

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

namespace {

// A "Name: 1234 kB" line of /proc/self/status, in KiB; -1 when missing.
long long StatusKiB(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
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
    clear.close();
    return StatusKiB("VmRSS");
}

long long PeakMemoryKiB()
{
    return StatusKiB("VmHWM");
}

int MeasureLoadMemory(const QString& folder)
{
    TPictureSet set;
    set.SetPictureBound(TPictureSet::LargestCard(QSize(1920, 1080), 1));
    const long long empty = ResetPeakMemory();
    if (empty < 0)
        return 1;
    set.LoadFromFolder(folder);
    const long long peak = PeakMemoryKiB();
    long long bytes = 0;
    for (int number = 0; number < set.Count(); ++number) {
        const QSize size = set.Items(number).SourceSize();
        bytes += 4LL * size.width() * size.height();
    }
    std::printf("%lld %lld %lld\n", empty, peak, bytes);
    return 0;
}
