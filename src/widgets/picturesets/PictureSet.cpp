// SPDX-License-Identifier: MIT
#include "PictureSet.h"

#include "core/IniFile.h"
#include "core/KartixError.h"
#include "players/IntList.h"
#include "services/AppPaths.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QSet>

namespace {

// What the name lookup gives for a set without a name; such a set is not offered.
const QString NoName = QStringLiteral("{---}");
// A set.ini holds one name; anything much larger is not one.
constexpr qint64 MaxSetIniBytes = 64 * 1024;

// The plain files of one folder, listed once and found by name regardless of letter case, as
// on Windows, where the sets are made. A file named exactly as asked wins over one that differs
// only in case.
class FolderFiles {
public:
    explicit FolderFiles(const QString& folder) : dir_(folder)
    {
        for (const QString& name : dir_.entryList(QDir::Files)) {
            exact_.insert(name);
            folded_.insert(name.toCaseFolded(), name);
        }
    }

    // The path of the file, or an empty text when the folder holds no such file.
    QString Path(const QString& name) const
    {
        if (exact_.contains(name))
            return dir_.filePath(name);
        const QString found = folded_.value(name.toCaseFolded());
        return found.isEmpty() ? QString() : dir_.filePath(found);
    }

private:
    QDir dir_;
    QSet<QString> exact_;
    QHash<QString, QString> folded_;
};

} // namespace

int TPictureSet::AddPicture()
{
    pictures_.Append(std::make_unique<CardPicture>());
    return Count() - 1;
}

void TPictureSet::LoadPicture(const QString& fileName)
{
    const int number = AddPicture();
    // The pictures are bitmaps whatever their content; nothing else is tried.
    QImageReader reader(fileName, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw KartixError(QStringLiteral("Obrázek „%1“ nelze načíst jako bitmapu")
                              .arg(QDir::toNativeSeparators(fileName)));
    *pictures_.Items(number) = CardPicture(std::move(image));
}

void TPictureSet::LoadFromFolder(const QString& folder)
{
    Clear();
    const FolderFiles files(folder);
    names_ = PictureNames::Read(files.Path(QStringLiteral("set.ini")));
    for (int number = 0; number < PictureCount; ++number) {
        const QString path = files.Path(QString::number(number) + QStringLiteral(".bmp"));
        if (path.isEmpty())
            throw KartixError(QStringLiteral("Neúplná sada obrázků"));
        LoadPicture(path);
    }
}

void ScanSetFolders(const QString& setsPath, TIntList& list)
{
    list.Clear();
    // Sorted as Windows lists a folder, so the sets are offered in the same order everywhere.
    const QStringList names = QDir(setsPath).entryList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    const QString prefix = WithTrailingSlash(setsPath);
    for (const QString& name : names)
        list.Add(prefix + name);
}

QList<PictureSetEntry> ReadSetNames(const TIntList& folders)
{
    QList<PictureSetEntry> entries;
    for (int i = 0; i < folders.Count(); ++i) {
        const QString folder = folders.TextItem(i);
        const QString iniPath = FolderFiles(folder).Path(QStringLiteral("set.ini"));
        const QString name =
            iniPath.isEmpty()
                ? NoName
                : IniFile::Read(iniPath, MaxSetIniBytes).ReadString("SET", "Name", NoName);
        if (name != NoName)
            entries.append(PictureSetEntry{name, folder});
    }
    return entries;
}
