// SPDX-License-Identifier: MIT
#include "records/RecordsFile.h"
#include "core/KartixError.h"
#include "records/GameRecords.h"

#include "support/LockHolder.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Saves game records to a file and loads them again, also when the file is shared, locked, broken
// or too large. Save first merges the games already in the file into the caller's records, then
// writes them all; Load either fills the records or reports the file unreadable and moves it
// aside. Game ends are set relative to one fixed time, since the end orders the games and decides
// which of them a clearing removes. Two RecordsFile objects on one path stand for two running
// games.
constexpr qint64 Noon = 1798804800;

// Makes a game with one player, told apart from the others by its end and name. Passing
// std::nullopt for the seconds leaves the duration unknown.
RecordedGame Game(qint64 end, const QString& name, int score = 8,
                  std::optional<qint64> seconds = 100)
{
    RecordedGame game;
    game.end = end;
    game.seconds = seconds;
    game.boardSize = 1;
    game.players.append({name, score, PlayerRole::User, 0});
    return game;
}

// Sorted, so that two sets of records compare equal when they hold the same games in whatever
// order.
QStringList Keys(const GameRecords& records)
{
    QStringList keys;
    for (const RecordedGame& game : records.Games())
        keys << game.Key();
    keys.sort();
    return keys;
}

class RecordsFileTest : public ::testing::Test {
protected:
    // Empty for an empty file and also for one that cannot be opened.
    QByteArray Contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole file. It is closed on return, so the bytes are there for the RecordsFile
    // that opens it next.
    void Write(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Reads with a fresh RecordsFile, so that nothing an earlier one remembers can affect the
    // outcome.
    GameRecords Loaded(RecordsFile::Contents expected = RecordsFile::Contents::Games) const
    {
        GameRecords records;
        RecordsFile file;
        EXPECT_EQ(file.Load(path, records), expected);
        return records;
    }

    // Has to stay before path, whose initializer uses it.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("rekordy.txt"));
};

TEST_F(RecordsFileTest, EveryGameComesBackAsItWasWhateverTheNamesHold)
{
    GameRecords records;
    // The name holds a real tab and newline, which part fields and lines in the file, and also a
    // backslash followed by n, which must not come back as a newline.
    RecordedGame odd = Game(Noon, QStringLiteral("Tab\there\\n, nový\nřádek\r \"😀\""), -3);
    odd.players.append({QString(), 0, PlayerRole::Computer, 4});
    records.Add(odd);
    records.Add(Game(Noon + 1, QStringLiteral("Ema"), 8, std::nullopt));
    RecordedGame unknownEnd = Game(0, QStringLiteral("Petr"));
    // A game may lack both its end and its duration; it must still come back under the same key.
    unknownEnd.end.reset();
    unknownEnd.seconds.reset();
    records.Add(unknownEnd);
    RecordsFile file;
    file.Save(path, records, 0ms);

    const GameRecords back = Loaded();
    EXPECT_EQ(Keys(back), Keys(records));
    ASSERT_EQ(back.Count(), 3);
    // The game at Noon + 1 comes first, so the odd one, added first and at index 0 here, is at
    // index 1 after loading.
    EXPECT_EQ(back.Games()[1].players, records.Games()[0].players) << "newest first in the file";
    // One header and three games make 4. The newline inside the odd name must be escaped, or the
    // count would be higher.
    EXPECT_EQ(Contents().count('\n'), 4) << "a line per game after the header";
}

TEST_F(RecordsFileTest, TwoRunningGamesSavingInTurnKeepEveryGameOnce)
{
    GameRecords first;
    first.Add(Game(Noon, QStringLiteral("Ema")));
    RecordsFile firstFile;
    firstFile.Save(path, first, 0ms);

    GameRecords second = Loaded();
    RecordsFile secondFile;
    first.Add(Game(Noon + 10, QStringLiteral("Ema")));
    second.Add(Game(Noon + 20, QStringLiteral("Petr")));
    // This save writes Noon and Noon + 10. The next one adds Noon + 20 and learns of Noon + 10,
    // and only the third tells the first game of Noon + 20. Games that both hold are not doubled,
    // so 3 remain.
    firstFile.Save(path, first, 0ms);
    secondFile.Save(path, second, 0ms);
    firstFile.Save(path, first, 0ms);
    secondFile.Save(path, second, 0ms);

    EXPECT_EQ(Loaded().Count(), 3);
    EXPECT_EQ(Keys(first), Keys(second)) << "each now shows the other's game";
}

TEST_F(RecordsFileTest, ClearingInOneRunningGameHoldsWhenAnotherSavesItsOldGames)
{
    GameRecords first;
    first.Add(Game(Noon, QStringLiteral("Ema")));
    RecordsFile firstFile;
    firstFile.Save(path, first, 0ms);
    GameRecords second = Loaded();
    RecordsFile secondFile;

    // The time of clearing, Noon + 5, is saved with the records. The second game still holds the
    // one from Noon, which is older and is dropped when it saves; its new one from Noon + 10 is
    // later and stays.
    first.Clear(Noon + 5);
    firstFile.Save(path, first, 0ms);
    second.Add(Game(Noon + 10, QStringLiteral("Petr")));
    secondFile.Save(path, second, 0ms);

    const GameRecords back = Loaded();
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Games()[0].players[0].name, QStringLiteral("Petr"));
    EXPECT_EQ(back.ClearedAt(), Noon + 5);
}

TEST_F(RecordsFileTest, FullDiskOrHeldLockLeavesTheFileAndKeepsTheGamesForTheNextSave)
{
    GameRecords records;
    records.Add(Game(Noon, QStringLiteral("Ema")));
    RecordsFile file;
    file.Save(path, records, 0ms);
    const QByteArray before = Contents();

    records.Add(Game(Noon + 1, QStringLiteral("Petr")));
    // Half of it goes in before the disk is full.
    const auto full = [](QIODevice& device, const QByteArray& bytes) {
        device.write(bytes.left(bytes.size() / 2));
        // False tells Save that writing failed. The half already written must not reach the
        // records file.
        return false;
    };
    EXPECT_THROW(file.Save(path, records, 0ms, full), KartixError);
    EXPECT_EQ(Contents(), before);
    {
        // The lock is a file beside the records with .lock added to their name. While another
        // holds it, Save throws and writes nothing.
        LockHolder other(path + QStringLiteral(".lock"));
        ASSERT_TRUE(other.Held());
        EXPECT_THROW(file.Save(path, records, 0ms), KartixError);
        EXPECT_EQ(Contents(), before);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("rekordy.txt")})
        << "no temporary file is left";

    // The failed saves left the new game in records, so saving again is enough to write both.
    file.Save(path, records, 0ms);
    EXPECT_EQ(Loaded().Count(), 2);
}

TEST_F(RecordsFileTest, BrokenFileIsMovedAsideAndReplacedBySave)
{
    GameRecords records;
    records.Add(Game(Noon, QStringLiteral("Ema")));
    const QByteArray good = RecordsFile::ToBytes(records);
    // Five kinds of damage: foreign bytes, a backslash before a letter that forms no escape, a
    // score that is not a number, a last line without its newline as in a file cut short, and a
    // header with another number.
    for (const QByteArray& broken :
         {QByteArray("\x01\x02 no records"), QByteArray(good).replace("Ema", "E\\ma"),
          QByteArray(good).replace("\t8\t", "\t8x\t"), good.left(good.size() - 1),
          QByteArray("Kartix records 2\n")}) {
        Write(broken);
        RecordsFile file;
        GameRecords loaded;
        EXPECT_EQ(file.Load(path, loaded), RecordsFile::Contents::Unreadable) << broken.data();
        EXPECT_EQ(loaded.Count(), 0);
        EXPECT_EQ(file.MovedAside(), path + QStringLiteral(".bak"));
        QFile aside(file.MovedAside());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), broken);
        // Cleared away so that the next round finds its own bytes under this name and not these.
        aside.remove();
    }
    // One that turns up broken while the game runs goes aside before the save replaces it.
    RecordsFile file;
    Write("garbage");
    file.Save(path, records, 0ms);
    EXPECT_EQ(file.MovedAside(), path + QStringLiteral(".bak"));
    // Nothing is merged from the garbage, so the file matches the bytes of these records alone.
    EXPECT_EQ(Contents(), good);
}

TEST_F(RecordsFileTest, EnormousFileIsRefusedUnreadAndMovedAside)
{
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Begins with valid contents, so the refusal does not come from a wrong header.
        file.write(RecordsFile::ToBytes(GameRecords()));
        // Sparse: the size is there, the disk holds next to nothing.
        ASSERT_TRUE(file.resize(RecordsFile::MaxFileSize + 1));
    }
    Loaded(RecordsFile::Contents::Unreadable);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".bak")));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RecordsFileTest, FileAtItsLimitKeepsTheNewestGames)
{
    GameRecords records;
    for (int g = 0; g < 100; ++g)
        records.Add(Game(Noon + g, QStringLiteral("Ema")));
    const QByteArray all = RecordsFile::ToBytes(records);
    // One byte less than all 100 games need. A whole game has to go, since Parse refuses a line
    // cut short.
    const QByteArray kept = RecordsFile::ToBytes(records, all.size() - 1);
    GameRecords back;
    ASSERT_TRUE(RecordsFile::Parse(kept, back));
    ASSERT_EQ(back.Count(), 99);
    // Newest first, the last one kept is from Noon + 1; the one from Noon is left out.
    EXPECT_EQ(*back.Games().back().end, Noon + 1) << "the oldest stays out";
}

// Empty records leave no file behind. Once cleared they have a time to keep, which other running
// games need to drop their older games, so a file is written even without a game.
TEST_F(RecordsFileTest, RecordsThatNeverHeldAGameWriteNoFile)
{
    GameRecords records;
    RecordsFile file;
    file.Save(path, records, 0ms);
    EXPECT_FALSE(QFile::exists(path));
    records.Clear(Noon);
    file.Save(path, records, 0ms);
    EXPECT_EQ(Loaded().ClearedAt(), Noon);
}

} // namespace
