// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the INI reader and to the loading of the game history, and checks
// that what was read survives being written and read again.
#include "core/Cp1250.h"
#include "core/IniFile.h"
#include "core/RegionalFormats.h"
#include "history/GameSections.h"
#include "history/VysledkyHry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// What a second reading makes of a value read once and written back as it is.
QString Reread(const QString& value)
{
    return IniFile::Parse(
               EncodeCp1250(QStringLiteral("[A]\r\nK=") + value + QStringLiteral("\r\n")))
        .ReadString(QStringLiteral("A"), QStringLiteral("K"), QString());
}

// A date text that nothing read comes back as it was, in so far as code page 1250 holds it.
bool SameText(const std::optional<QString>& first, const std::optional<QString>& second)
{
    return first.has_value() == second.has_value() && (!first || FitCp1250(*first) == *second);
}

// The history reads each section on its own; it must see what a reading of the whole file sees.
void CheckSections(const QByteArray& bytes)
{
    const IniFile whole = IniFile::Parse(bytes);
    const GameSections sections(bytes);
    const QString missing = QStringLiteral("\n");
    for (int g = 0; g < 8; ++g) {
        const QString name = QStringLiteral("Game") + QString::number(g);
        const IniFile section = sections.Section(g);
        for (const char* key : {"BoardSize", "PictureSet", "GameStart", "GameEndUtc", "Player0Name",
                                "Player0Skore", "Player1Skore"})
            Check(section.ReadString(name, QString::fromLatin1(key), missing) ==
                  whole.ReadString(name, QString::fromLatin1(key), missing));
    }
}

void Load(TVysledkyHry& history, const QString& path)
{
    history.SetMaxCount(50);
    history.LoadFromFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Saving syncs the file to disk, which memory-backed /dev/shm makes cheap.
    static const QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists()
                                        ? QStringLiteral("/dev/shm")
                                        : QDir::tempPath()) +
                                   QStringLiteral("/kartix-fuzz-XXXXXX"));
    static const RegionalFormats formats(QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S"));
    Check(dir.isValid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Writing out what the reader kept is a fixed point after one round. A file in UTF-8 or
    // UTF-16 becomes code page 1250 in that round, which may make two names that differ only in
    // characters it lacks one; it reaches the fixed point in the next.
    QByteArray normalised = IniFile::Parse(bytes).ToBytes();
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith("\xFE\xFF"))
        normalised = IniFile::Parse(normalised).ToBytes();
    Check(IniFile::Parse(normalised).ToBytes() == normalised);
    CheckSections(bytes);

    const QString path = dir.filePath(QStringLiteral("vysledky.ini"));
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    TVysledkyHry first(formats);
    Load(first, path);
    first.SaveToFile(path);
    TVysledkyHry second(formats);
    Load(second, path);

    Check(second.Count() == first.Count());
    for (int i = 0; i < first.Count(); ++i) {
        const TVysledekHry& a = *first.Items(i);
        const TVysledekHry& b = *second.Items(i);
        Check(
            a.BoardSize == b.BoardSize && a.GameStart == b.GameStart && a.GameEnd == b.GameEnd &&
            SameText(a.GameStartText, b.GameStartText) && SameText(a.GameEndText, b.GameEndText) &&
            Reread(a.PictureSetName) == b.PictureSetName && a.Players.Count() == b.Players.Count());
        for (int j = 0; j < a.Players.Count(); ++j)
            Check(a.Players.Items(j)->Score() == b.Players.Items(j)->Score() &&
                  Reread(a.Players.Items(j)->Name()) == b.Players.Items(j)->Name());
    }
    return 0;
}
