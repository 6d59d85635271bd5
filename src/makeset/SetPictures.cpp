// SPDX-License-Identifier: MIT
#include "SetPictures.h"

#include "core/KartixError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace {

// Turns the given files and folders into one sorted list of paths without repeats, and words the
// messages about pictures that fail. Files expands each input, keeping folder entries whose suffix
// Qt's image reader reports as supported, then sorts with CompareNames and drops equal neighbours.
// No picture is decoded here, so a listed path may still prove unreadable later.
QSet<QString> PictureSuffixes()
{
    QSet<QString> suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes.insert(QString::fromLatin1(format).toLower());
    return suffixes;
}

// Name order as a file manager shows it: runs of digits compare by their value, so "foto2"
// comes before "foto10", and letter case is ignored. QCollator's numeric mode would do it, but
// not under the C locale that a terminal often has.
int CompareNames(const QString& a, const QString& b)
{
    // The two positions move separately, because digit runs of equal value can differ in length,
    // as "007" and "7" do.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Without leading zeros the longer run is the larger number.
            QStringView runA = QStringView(a).sliced(i, endA - i);
            QStringView runB = QStringView(b).sliced(j, endB - j);
            // Stops at one digit, so "000" becomes "0" and the run never goes empty.
            while (runA.size() > 1 && runA.front() == u'0')
                runA = runA.sliced(1);
            while (runB.size() > 1 && runB.front() == u'0')
                runB = runB.sliced(1);
            // For "foto2" and "foto10" the runs hold one and two digits, which settles the order
            // without converting to an integer that a long run could overflow.
            if (runA.size() != runB.size())
                return runA.size() < runB.size() ? -1 : 1;
            if (const int byDigits = runA.compare(runB); byDigits != 0)
                return byDigits;
            i = endA;
            j = endB;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // One name is the start of the other here, and the shorter goes first: "foto" before "foto1".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

} // namespace

QStringList SetPictures::Files(const QStringList& inputs)
{
    const QSet<QString> suffixes = PictureSuffixes();
    QStringList files;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            // Hidden files are passed over, since QDir::Hidden is not asked for.
            for (const QFileInfo& entry : QDir(input).entryInfoList(QDir::Files | QDir::System)) {
                if (suffixes.contains(entry.suffix().toLower()))
                    files << entry.absoluteFilePath();
            }
        } else if (info.exists()) {
            files << info.absoluteFilePath();
        } else {
            // One missing input ends the whole call, dropping what earlier inputs gave.
            throw KartixError(
                QCoreApplication::translate("SetPictures", "Soubor ani složka „%1“ neexistuje.")
                    .arg(QDir::toNativeSeparators(input)));
        }
    }
    // Names that compare equal, such as "Foto1" and "foto01", fall back to the full path. Only
    // identical paths then tie, so they end up side by side, as std::unique needs.
    std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int byName = CompareNames(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        return byName != 0 ? byName < 0 : a < b;
    });
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

QString SetPictures::Describe(const QString& file, const QString& reason)
{
    return QDir::toNativeSeparators(file) + QStringLiteral(" – ") + reason;
}

QString SetPictures::TooFewMessage(qsizetype found, const QStringList& unreadable)
{
    // The count is not checked against FaceCount here; the caller decides when there are too few.
    QString message =
        QCoreApplication::translate("SetPictures",
                                    "Nalezeno použitelných obrázků: %1. Sada jich potřebuje %2.")
            .arg(found)
            .arg(FaceCount);
    if (!unreadable.isEmpty()) {
        message +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate("SetPictures", "Tyto soubory nelze načíst jako obrázky:") +
            u'\n' + unreadable.join(u'\n');
    }
    return message;
}
