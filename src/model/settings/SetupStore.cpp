// SPDX-License-Identifier: MIT
#include "SetupStore.h"

#include "core/Cp1250.h"
#include "core/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far beyond any desktop, and far enough from the limits of int that no sum overflows.
constexpr int MaxCoordinate = 1 << 20;
// Another running game holds the file's lock only for the moment of its write.
constexpr int LockWait = 5000;

// Numbers start at 1, so the player at list index 0 is kept in "Player1". Reading and writing both
// take the group name from here.
QString PlayerGroup(int number)
{
    return QStringLiteral("Player%1").arg(number);
}

// The INI format turns some texts into other types (lists, "@Variant(...)"): those are not ours.
std::optional<QString> Text(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    // A missing key gives an invalid variant and fails this test too, so callers treat absent and
    // foreign values alike and fall back to their defaults.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<int> Integer(const QSettings& settings, const QString& key, int lowest, int highest)
{
    const std::optional<QString> text = Text(settings, key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    // A number out of range is refused, not clamped: with a range of 0 to 1, "2" gives no value,
    // just as "abc" does.
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<bool> Flag(const QSettings& settings, const QString& key)
{
    const std::optional<QString> text = Text(settings, key);
    // The match is exact, so "True" or "1" counts as no value. An empty optional equals neither
    // text and falls through to the end.
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

// A name the player could have typed: code page 1250, no control characters, which would
// break the ranking lines that separate their fields with NUL.
std::optional<QString> PlayerName(const QSettings& settings, const QString& key)
{
    const std::optional<QString> name = Text(settings, key);
    if (!name || std::any_of(name->cbegin(), name->cend(),
                             [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    return FitCp1250(*name);
}

// Text rather than a bool, because QSettings' cache would hand a stored bool back as a bool, which
// Text() refuses.
QString Flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Starts from the defaults of KeptPlayer and replaces each field that reads well, so one damaged
// value does not cost the player the others.
KeptPlayer ReadPlayer(QSettings& settings, int number)
{
    KeptPlayer player;
    settings.beginGroup(PlayerGroup(number));
    player.name = PlayerName(settings, QStringLiteral("Name")).value_or(player.name);
    // The range 0 to 1 covers exactly the values of PlayerRole, which keeps the cast below valid.
    if (const std::optional<int> role = Integer(settings, QStringLiteral("Role"), 0, 1))
        player.role = static_cast<PlayerRole>(*role);
    player.level =
        Integer(settings, QStringLiteral("Level"), 0, SetupStore::MaxLevel).value_or(player.level);
    // Closes the group before returning; left open, it would prefix the keys of every later read,
    // and the next player would be sought in "Player1/Player2".
    settings.endGroup();
    return player;
}

// Gives a window only when all four numbers of its geometry are usable. A missing or unreadable
// Maximized merely counts as false.
std::optional<KeptWindow> ReadWindow(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Window"));
    const auto coordinate = [&](const char* key, int lowest) {
        return Integer(settings, QString::fromLatin1(key), lowest, MaxCoordinate);
    };
    // Positions may be negative, as on a screen left of or above the main one, while width and
    // height must be at least 1. With these limits x + width stays within 2^21, well inside int.
    const std::optional<int> x = coordinate("X", -MaxCoordinate);
    const std::optional<int> y = coordinate("Y", -MaxCoordinate);
    const std::optional<int> width = coordinate("Width", 1);
    const std::optional<int> height = coordinate("Height", 1);
    const bool maximized = Flag(settings, QStringLiteral("Maximized")).value_or(false);
    settings.endGroup();
    // Decided only after endGroup, so that giving up does not leave the group open.
    if (!x || !y || !width || !height)
        return std::nullopt;
    return KeptWindow{QRect(*x, *y, *width, *height), maximized};
}

KeptSetup ReadSetup(QSettings& settings)
{
    KeptSetup setup;
    setup.sounds = Flag(settings, QStringLiteral("Sounds")).value_or(setup.sounds);
    setup.computerWaitsForSpeech = Flag(settings, QStringLiteral("ComputerWaitsForSpeech"));

    const int players =
        Integer(settings, QStringLiteral("Game/Players"), 1, SetupStore::MaxPlayers).value_or(1);
    setup.game.players.clear();
    for (int number = 1; number <= players; ++number)
        setup.game.players.append(ReadPlayer(settings, number));
    setup.game.boardSize =
        Integer(settings, QStringLiteral("Game/BoardSize"), 0, SetupStore::LargestBoardSize)
            .value_or(setup.game.boardSize);
    setup.game.pictureSet =
        Text(settings, QStringLiteral("Game/PictureSet")).value_or(setup.game.pictureSet);
    setup.game.pairing =
        Integer(settings, QStringLiteral("Game/Pairing"), 0, SetupStore::LargestPairing)
            .value_or(setup.game.pairing);
    setup.game.facesFromWholeSet = Flag(settings, QStringLiteral("Game/FacesFromWholeSet"))
                                       .value_or(setup.game.facesFromWholeSet);
    setup.game.missLook =
        Integer(settings, QStringLiteral("Game/MissLook"), 0, SetupStore::LargestMissLook)
            .value_or(setup.game.missLook);

    setup.window = ReadWindow(settings);
    return setup;
}

// What a file holds, or why it cannot be read; a missing file holds nothing.
struct Content {
    QByteArray bytes;
    QString problem;
};

QString NotRegular(mode_t mode)
{
    return S_ISDIR(mode) ? QCoreApplication::translate("SetupStore", "na jeho místě je složka")
                         : QCoreApplication::translate("SetupStore", "není to obyčejný soubor");
}

// Asked what lies there before it is opened, so that no device is ever opened, and asked again
// once open, so that nothing swapped in meanwhile is read; opened without waiting, so that a
// pipe swapped in cannot stall the game either.
Content ReadContent(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return {{}, errno == ENOENT ? QString() : SystemReason(errno)};
    if (!S_ISREG(status.st_mode))
        return {{}, NotRegular(status.st_mode)};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, SystemReason(errno)};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, file.errorString()};
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {{}, NotRegular(status.st_mode)};
    Content content{file.readAll(), {}};
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return content;
}

// Where a change goes: the file itself, or the regular file of the user's own that a link
// leads to; else why it goes nowhere. Replacing a link's target by renaming would put a regular
// file in place of a device, or in another user's place.
struct Target {
    QString path;
    QString problem;
};

Target TargetOf(const QString& file)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(file).constData(), &status) != 0)
        return errno == ENOENT ? Target{file, {}} : Target{{}, SystemReason(errno)};
    if (!S_ISLNK(status.st_mode))
        return S_ISREG(status.st_mode) ? Target{file, {}} : Target{{}, NotRegular(status.st_mode)};
    const QString target = QFileInfo(file).canonicalFilePath();
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return {{}, QCoreApplication::translate("SetupStore", "odkaz nevede na obyčejný soubor")};
    if (status.st_uid != ::geteuid())
        return {{},
                QCoreApplication::translate("SetupStore", "odkaz vede na soubor jiného uživatele")};
    return {target, {}};
}

// Lets QSettings read the content and make the change, and gives what it wrote then. It works
// on a copy in a folder of its own: on the file itself it would wait on a pipe, write through
// any link, and replace the file even when the last of its buffered writes failed.
Content ThroughSettings(const QByteArray& content, const std::function<void(QSettings&)>& use)
{
    const Content failed{{},
                         QCoreApplication::translate("SetupStore", "nelze zapsat dočasný soubor")};
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed;
    const QString copy = scratch.filePath(QStringLiteral("kartix.conf"));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return failed;
    file.close();
    {
        QSettings settings(copy, QSettings::IniFormat);
        use(settings);
        settings.sync();
        // A format error only tells that some old lines made no sense: what QSettings made of
        // them is written all the same, as it always was.
        if (settings.status() == QSettings::AccessError)
            return failed;
    }
    return ReadContent(copy);
}

// Lets QSettings read the content from a copy of its own, as ThroughSettings does; only read,
// it writes nothing beside the copy, which therefore needs no folder of its own. Every start
// reads the setup: the copy is named by mkostemp, as a name drawn by Qt would first seed Qt's
// random generator, which would hold up the first picture of the window.
std::optional<KeptSetup> ReadThroughSettings(const QByteArray& content)
{
    QByteArray copy = QFile::encodeName(QDir::tempPath() + QStringLiteral("/Kartix-XXXXXX"));
    const int fd = ::mkostemp(copy.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto remove = qScopeGuard([&copy, fd] {
        ::close(fd);
        ::unlink(copy.constData());
    });
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush())
        return std::nullopt;
    QSettings settings(QFile::decodeName(copy), QSettings::IniFormat);
    KeptSetup setup = ReadSetup(settings);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    return setup;
}

QString LockProblem(const QLockFile& lock)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QCoreApplication::translate("SetupStore", "zamkla ho jiná spuštěná hra");
    case QLockFile::PermissionError: return SystemReason(EACCES);
    default: return QCoreApplication::translate("SetupStore", "nelze vytvořit zámek");
    }
}

// Replaces the file as a whole with what the change makes of it; else gives why not and leaves
// the file as it was.
QString Rewrite(const QString& file, const std::function<void(QSettings&)>& change)
{
    const Target target = TargetOf(file);
    if (!target.problem.isEmpty())
        return target.problem;
    // A new account may lack the folder and its parents.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The lock of QSettings, so that running games of every version change the file in turn
    // and none writes over what another has just written.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait))
        return LockProblem(lock);
    const Content old = ReadContent(target.path);
    if (!old.problem.isEmpty())
        return old.problem;
    const Content changed = ThroughSettings(old.bytes, change);
    if (!changed.problem.isEmpty())
        return changed.problem;
    // QSaveFile writes a temporary file beside the target and renames it over the target on
    // commit. Unbuffered, every write reports a full disk itself: QSaveFile does not check the
    // flush of a buffered one at its commit.
    QSaveFile saved(target.path);
    if (saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        saved.write(changed.bytes) == changed.bytes.size() && saved.commit())
        return {};
    return saved.errorString();
}

} // namespace

KeptSetup SetupStore::Read() const
{
    if (file_.isEmpty())
        return {};
    const Content content = ReadContent(file_);
    QString problem = content.problem;
    if (problem.isEmpty()) {
        if (std::optional<KeptSetup> setup = ReadThroughSettings(content.bytes))
            return *std::move(setup);
        problem = QCoreApplication::translate("SetupStore", "nelze zapsat dočasný soubor");
    }
    OnProblem(QCoreApplication::translate(
                  "SetupStore",
                  "Nastavení hry nelze načíst ze souboru „%1“: %2.\n\nHra začíná s výchozím "
                  "nastavením. Soubor ponechá, jak je, a změny nastavení si do příštího spuštění "
                  "nezapamatuje.")
                  .arg(QDir::toNativeSeparators(file_), problem));
    return {};
}

template <typename Write> void SetupStore::Change(Write write) const
{
    if (file_.isEmpty())
        return;
    const QString problem = Rewrite(file_, write);
    if (problem.isEmpty())
        return;
    qWarning(
        "%s",
        qPrintable(
            QCoreApplication::translate("SetupStore", "Nastavení nelze uložit do %1.").arg(file_)));
    OnProblem(QCoreApplication::translate("SetupStore",
                                          "Nastavení hry nelze uložit do souboru „%1“: %2.\n\nHra "
                                          "běží dál, jen si změny nastavení do příštího spuštění "
                                          "nezapamatuje.")
                  .arg(QDir::toNativeSeparators(file_), problem));
}

void SetupStore::WriteGame(const KeptGame& game) const
{
    Change([&game](QSettings& settings) {
        const auto players = static_cast<int>(game.players.size());
        settings.setValue(QStringLiteral("Game/Players"), QString::number(players));
        settings.setValue(QStringLiteral("Game/BoardSize"), QString::number(game.boardSize));
        settings.setValue(QStringLiteral("Game/PictureSet"), game.pictureSet);
        // Written only when it is not the same picture twice, so the file of a player who never
        // changes it stays as earlier versions wrote it.
        if (game.pairing == 0)
            settings.remove(QStringLiteral("Game/Pairing"));
        else
            settings.setValue(QStringLiteral("Game/Pairing"), QString::number(game.pairing));
        // Only a way to play that is not the standard one, so that the standard game keeps
        // the file as earlier versions wrote it.
        if (game.facesFromWholeSet)
            settings.setValue(QStringLiteral("Game/FacesFromWholeSet"), Flag(true));
        else
            settings.remove(QStringLiteral("Game/FacesFromWholeSet"));
        if (game.missLook != 0)
            settings.setValue(QStringLiteral("Game/MissLook"), QString::number(game.missLook));
        else
            settings.remove(QStringLiteral("Game/MissLook"));
        for (int number = 1; number <= MaxPlayers; ++number) {
            if (number > players) {
                settings.remove(PlayerGroup(number));
                continue;
            }
            const KeptPlayer& player = game.players[number - 1];
            settings.beginGroup(PlayerGroup(number));
            settings.setValue(QStringLiteral("Name"), player.name);
            settings.setValue(QStringLiteral("Role"),
                              QString::number(static_cast<int>(player.role)));
            settings.setValue(QStringLiteral("Level"), QString::number(player.level));
            settings.endGroup();
        }
    });
}

void SetupStore::WriteSounds(bool on) const
{
    WriteFlag(QStringLiteral("Sounds"), on);
}

void SetupStore::WriteComputerWaitsForSpeech(bool on) const
{
    WriteFlag(QStringLiteral("ComputerWaitsForSpeech"), on);
}

void SetupStore::WriteFlag(const QString& key, bool on) const
{
    // The bool argument selects the Flag overload that makes text, not the one that reads a key.
    Change([&key, on](QSettings& settings) { settings.setValue(key, Flag(on)); });
}

// Keys and group must stay the same as in ReadWindow, which drops the whole geometry when one of
// the four numbers is missing.
void SetupStore::WriteWindow(const KeptWindow& window) const
{
    Change([&window](QSettings& settings) {
        settings.beginGroup(QStringLiteral("Window"));
        settings.setValue(QStringLiteral("X"), QString::number(window.geometry.x()));
        settings.setValue(QStringLiteral("Y"), QString::number(window.geometry.y()));
        settings.setValue(QStringLiteral("Width"), QString::number(window.geometry.width()));
        settings.setValue(QStringLiteral("Height"), QString::number(window.geometry.height()));
        settings.setValue(QStringLiteral("Maximized"), Flag(window.maximized));
        settings.endGroup();
    });
}
