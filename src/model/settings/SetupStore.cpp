// SPDX-License-Identifier: MIT
#include "SetupStore.h"

#include "core/Cp1250.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace {

// Far beyond any desktop, and far enough from the limits of int that no sum overflows.
constexpr int MaxCoordinate = 1 << 20;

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

} // namespace

// Begins with a default KeptSetup and overlays what the file holds, value by value. A missing file
// or an empty path therefore gives the defaults.
KeptSetup SetupStore::Read() const
{
    KeptSetup setup;
    if (file_.isEmpty())
        return setup;
    QSettings settings(file_, QSettings::IniFormat);
    setup.sounds = Flag(settings, QStringLiteral("Sounds")).value_or(setup.sounds);
    setup.computerWaitsForSpeech = Flag(settings, QStringLiteral("ComputerWaitsForSpeech"))
                                       .value_or(setup.computerWaitsForSpeech);

    // Without a usable count one player is read, so the list is never empty.
    const int players =
        Integer(settings, QStringLiteral("Game/Players"), 1, MaxPlayers).value_or(1);
    // Any players of the default setup must go first, since the loop appends and would otherwise
    // add to them.
    setup.game.players.clear();
    for (int number = 1; number <= players; ++number)
        setup.game.players.append(ReadPlayer(settings, number));
    setup.game.boardSize = Integer(settings, QStringLiteral("Game/BoardSize"), 0, LargestBoardSize)
                               .value_or(setup.game.boardSize);
    setup.game.pictureSet =
        Text(settings, QStringLiteral("Game/PictureSet")).value_or(setup.game.pictureSet);

    setup.window = ReadWindow(settings);
    return setup;
}

// Every value is written as the text the file holds, so that a store read in the same run,
// through QSettings' cache, sees what the next run will see.
template <typename Write> void SetupStore::Change(Write write) const
{
    // Without a path nothing is kept, matching Read, which then gives the defaults.
    if (file_.isEmpty())
        return;
    QSettings settings(file_, QSettings::IniFormat);
    write(settings);
    // Writes to the file now, so that the status below covers a failed write. Left to the
    // destructor, the failure would come after the last chance to report it.
    settings.sync();
    // Not worth a dialog: the game goes on, only the next start will not remember this.
    if (settings.status() != QSettings::NoError)
        qWarning("%s", qPrintable(QCoreApplication::translate("SetupStore",
                                                              "Nastavení nelze uložit do %1.")
                                      .arg(file_)));
}

void SetupStore::WriteGame(const KeptGame& game) const
{
    Change([&game](QSettings& settings) {
        const auto players = static_cast<int>(game.players.size());
        settings.setValue(QStringLiteral("Game/Players"), QString::number(players));
        settings.setValue(QStringLiteral("Game/BoardSize"), QString::number(game.boardSize));
        settings.setValue(QStringLiteral("Game/PictureSet"), game.pictureSet);
        // Runs to MaxPlayers rather than to the current count, in order to clear the groups of an
        // earlier, larger game: when three players were kept and two are now, Player3 is removed.
        for (int number = 1; number <= MaxPlayers; ++number) {
            if (number > players) {
                settings.remove(PlayerGroup(number));
                continue;
            }
            // Groups count from 1, the list from 0.
            const KeptPlayer& player = game.players[number - 1];
            settings.beginGroup(PlayerGroup(number));
            settings.setValue(QStringLiteral("Name"), player.name);
            // Stored as the number of the enum value, which ReadPlayer reads back within 0 to 1.
            // Renumbering PlayerRole would change the meaning of existing files.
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
