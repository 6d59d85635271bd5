// SPDX-License-Identifier: MIT
#include "SetMaker.h"

#include "SetPictures.h"
#include "core/Cp1250.h"
#include "core/IniFile.h"
#include "core/KartixError.h"
#include "picturesets/PictureSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <numeric>
#include <optional>

namespace {

const QString Section = QStringLiteral("SET");
const QString Key = QStringLiteral("Name");
// What the game reads for a set without a name; a set so named would never be offered.
const QString NoName = QStringLiteral("{---}");
// Longer folder names are cut; the set's name itself is kept whole in set.ini.
constexpr qsizetype MaxFolderName = 60;
// Numbers tried after a taken folder name before giving up.
constexpr int MaxFolderNumber = 1000;
// The side the finished set's pictures are loaded at to check it.
constexpr int CheckSize = 16;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool SetMaker::SaveBitmap(const QImage& picture, const QString& path)
{
    return picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

SetMaker::SetMaker(QString outputFolder) : outputFolder_(std::move(outputFolder)) {}

void SetMaker::CheckName(const QString& name)
{
    if (name.trimmed().isEmpty())
        throw KartixError(QStringLiteral("Zadejte název sady."));
    QString foreign;
    for (const QChar c : name) {
        if (!foreign.contains(c) && FitCp1250(QString(c)) != QString(c))
            foreign += c;
    }
    if (!foreign.isEmpty() || FitCp1250(name) != name)
        throw KartixError(
            QStringLiteral("Název sady „%1“ obsahuje znaky, které hra neumí uložit: %2\n\n"
                           "Použijte písmena české abecedy, číslice a běžná znaménka.")
                .arg(name, foreign.isEmpty() ? QStringLiteral("?") : foreign));
    // The INI rules trim blanks and a pair of quotes and stop at a line end or 2047 characters;
    // the name must come back from set.ini exactly as it was typed.
    IniFile ini;
    ini.WriteString(Section, Key, name);
    const QString readBack = IniFile::Parse(ini.ToBytes()).ReadString(Section, Key, NoName);
    if (readBack != name || name == NoName)
        throw KartixError(
            QStringLiteral("Název sady „%1“ nelze použít: nesmí začínat ani končit mezerou nebo "
                           "uvozovkami, obsahovat konec řádku ani být delší než %2 znaků.")
                .arg(name)
                .arg(IniFile::MaxValueLength));
}

QString SetMaker::FolderName(const QString& name)
{
    QString folder;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        if (c.isLetterOrNumber() && c.unicode() < 128)
            folder += c.toLower();
        else if (!folder.isEmpty() && !folder.endsWith(u'-'))
            folder += u'-';
    }
    folder = folder.left(MaxFolderName);
    while (folder.endsWith(u'-'))
        folder.chop(1);
    return folder.isEmpty() ? QStringLiteral("sada") : folder;
}

QStringList SetMaker::WriteFaces(const QStringList& files, const FaceWrite& write) const
{
    // A file's face number is known once every file before it is read; until then its picture
    // waits here. Files are taken up roughly in order, so only a few ever wait.
    struct Shared {
        QMutex mutex;
        QList<std::optional<PictureReader::Result>> results;
        qsizetype next = 0;
        int numbered = 0;
        QStringList refused;
        QString failure;
    } shared;
    shared.results.resize(files.size());
    const auto stopped = [&] {
        return !shared.failure.isEmpty() || shared.numbered >= SetPictures::FaceCount ||
               (cancelled_ && cancelled_->load());
    };
    QList<qsizetype> indexes(files.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Not Qt's global pool, whose threads a window's painting waits for.
    QThreadPool readers;
    QtConcurrent::blockingMap(&readers, indexes, [&](qsizetype index) {
        {
            const QMutexLocker lock(&shared.mutex);
            if (stopped())
                return;
        }
        PictureReader::Result result = read_(files[index], SetPictures::PictureSize);
        QList<std::pair<int, QImage>> numbered;
        {
            const QMutexLocker lock(&shared.mutex);
            shared.results[index] = std::move(result);
            while (shared.next < files.size() && shared.results[shared.next]) {
                const PictureReader::Result& ready = *shared.results[shared.next];
                if (ready.picture.isNull())
                    shared.refused << SetPictures::Describe(files[shared.next], ready.reason);
                else if (shared.numbered < SetPictures::FaceCount)
                    numbered.append({++shared.numbered, ready.picture});
                shared.results[shared.next].reset();
                ++shared.next;
            }
        }
        for (const auto& [number, picture] : numbered) {
            if (const QString failure = write(picture, number); !failure.isEmpty()) {
                const QMutexLocker lock(&shared.mutex);
                if (shared.failure.isEmpty())
                    shared.failure = failure;
            }
        }
    });
    if (cancelled_ && cancelled_->load())
        throw KartixError(
            QCoreApplication::translate("SetMaker", "Vytváření sady bylo přerušeno."));
    if (!shared.failure.isEmpty())
        throw KartixError(shared.failure);
    if (shared.numbered < SetPictures::FaceCount)
        throw KartixError(SetPictures::TooFewMessage(shared.numbered, shared.refused));
    return shared.refused;
}

QString SetMaker::Create(const QString& name, const QImage& back, const QStringList& files,
                         QStringList* skipped) const
{
    CheckName(name);
    if (back.isNull())
        throw KartixError(QStringLiteral("Chybí obrázek rubu karet."));

    if (!QDir().mkpath(outputFolder_))
        throw KartixError(QStringLiteral("Složku „%1“ nelze vytvořit.").arg(Native(outputFolder_)));
    // Hidden, so the game's catalogue skips it while it is incomplete; removed on any failure.
    QTemporaryDir temporary(QDir(outputFolder_).filePath(QStringLiteral(".nova-sada-XXXXXX")));
    if (!temporary.isValid())
        throw KartixError(QStringLiteral("Do složky „%1“ nelze zapisovat: %2")
                              .arg(Native(outputFolder_), temporary.errorString()));

    const int total = SetPictures::FaceCount + 2;
    std::atomic<int> done = 0;
    const auto report = [&] {
        const int now = ++done;
        if (progress_)
            progress_(now, total);
    };
    const auto write = [&](const QImage& picture, int number) {
        const QString file = QString::number(number) + QStringLiteral(".bmp");
        if (!write_(PictureReader::Square(picture, SetPictures::PictureSize),
                    temporary.filePath(file)))
            return QStringLiteral("Obrázek „%1“ nelze zapsat do složky „%2“.")
                .arg(file, Native(outputFolder_));
        report();
        return QString();
    };
    if (const QString failure = write(back, 0); !failure.isEmpty())
        throw KartixError(failure);
    const QStringList passedOver = WriteFaces(files, write);
    if (skipped)
        *skipped = passedOver;
    // set.ini last: until it is there, no catalogue would name the folder.
    // set.ini last: until it is there, no catalogue would name the folder.
    IniFile ini;
    ini.WriteString(Section, Key, name);
    ini.Save(temporary.filePath(QStringLiteral("set.ini")));

    // The game's own loader reads the set once; what it cannot load is not handed to it. It
    // reads every byte but keeps the pictures small, so checking costs next to no memory.
    try {
        TPictureSet check;
        check.SetPictureBound(QSize(CheckSize, CheckSize));
        check.LoadFromFolder(temporary.path());
    } catch (const KartixError& error) {
        throw KartixError(QStringLiteral("Nová sada se nedá načíst: %1").arg(error.Message()));
    }
    report();

    const QString base = QDir(outputFolder_).filePath(FolderName(name));
    for (int number = 1; number <= MaxFolderNumber; ++number) {
        const QString target =
            number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            continue;
        // The rename never replaces a folder that appeared meanwhile; the next number is tried.
        if (QDir().rename(temporary.path(), target)) {
            temporary.setAutoRemove(false);
            return target;
        }
        if (!QFileInfo(target).exists())
            throw KartixError(
                QStringLiteral("Sadu nelze přesunout do složky „%1“.").arg(Native(target)));
    }
    throw KartixError(QStringLiteral("Ve složce „%1“ už je příliš mnoho sad nazvaných „%2“.")
                          .arg(Native(outputFolder_), FolderName(name)));
}
