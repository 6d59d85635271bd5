// SPDX-License-Identifier: MIT
#include "history/VysledkyHry.h"
#include "core/Cp1250.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "core/RegionalFormats.h"
#include "history/HistoryFile.h"

#include "support/LockHolder.h"
#include "support/QtPrinters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Encodes a wall-clock time with no zone. The defaulted arguments make a bare date mean midnight,
// so At(2026, 12, 15) is the same value as At(2026, 12, 15, 0, 0, 0, 0); the midnight test depends
// on that.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// The time as the file keeps it in UTC.
QString UtcText(double dateTime)
{
    // A QDateTime built from a date and a time alone is local time, so the result depends on the
    // time zone of the machine. That is why the tests compute the expected UTC text here instead
    // of spelling it out. The pattern has no milliseconds: an end at 11:00:00.750 gives the same
    // text as one at 11:00:00.
    return QDateTime(DateOf(dateTime), QTime::fromMSecsSinceStartOfDay(MSecsOfDay(dateTime)))
        .toUTC()
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

// Milliseconds are part of the text, so a comparison also notices when they are kept or lost. A
// value of 0, which the history uses for a missing or unreadable time, comes out as "1899-12-30
// 00:00:00.000".
std::string Stamp(double dateTime)
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(MSecsOfDay(dateTime));
    return (DateOf(dateTime).toString(Qt::ISODate) + u' ' + time.toString(u"HH:mm:ss.zzz"))
        .toStdString();
}

// Every record as "board|set|start|end|name:score:role:level,..." in list order.
std::vector<std::string> Summary(const TVysledkyHry& history)
{
    std::vector<std::string> lines;
    for (int i = 0; i < history.Count(); ++i) {
        const TVysledekHry& r = *history.Items(i);
        std::string line = std::to_string(r.BoardSize) + '|' + r.PictureSetName.toStdString() +
                           '|' + Stamp(r.GameStart) + '|' + Stamp(r.GameEnd) + '|';
        for (int j = 0; j < r.Players.Count(); ++j) {
            const THrac& p = *r.Players.Items(j);
            if (j > 0)
                line += ',';
            // The role is printed as its number: User gives 0 and Computer gives 1, so a computer
            // player at level 4 with 5 points ends in ":5:1:4". A change to the numbering of
            // PlayerRole would break the expected strings, even if the history itself behaved the
            // same.
            line += p.Name().toStdString() + ':' + std::to_string(p.Score()) + ':' +
                    std::to_string(static_cast<int>(p.Role())) + ':' + std::to_string(p.Level());
        }
        lines.push_back(line);
    }
    return lines;
}

// One player in short form for AddGame. The name is UTF-8, and the defaults describe a human
// player, so {"Eva", 5} is enough where role and level do not matter.
struct PlayerData {
    const char* name;
    int score;
    PlayerRole role = PlayerRole::User;
    int level = 0;
};

// One row for LoadsWhatTheFileHolds: the raw text of a file and the Summary lines it must give,
// where an empty list means that no game is read. The text becomes a QByteArray through a plain C
// string, which ends at the first NUL, so a row cannot carry a NUL byte; ANulByteInAValueIsKept
// builds its bytes separately for that reason.
struct FileCase {
    const char* what;
    const char* file;
    std::vector<std::string> expected;
};

// The helpers of every history test; the parameter is used only by the tables.
template <typename Case> class VysledkyHryFixture : public ::testing::TestWithParam<Case> {
protected:
    // Adds one game to the fixture's own history and hands back the record inside that list, so a
    // test can change further fields such as Pairing before it saves. The local player list ends
    // with this call; the record lives on with its own copies of the players.
    TVysledekHry* AddGame(int boardSize, std::initializer_list<PlayerData> data, double start = 0,
                          double end = 0, const char* set = "")
    {
        THraci players;
        for (const PlayerData& d : data) {
            THrac* p = players.Add();
            p->SetName(QString::fromUtf8(d.name));
            p->SetScore(d.score);
            p->SetRole(d.role);
            p->SetLevel(d.level);
        }
        return history.AddGame(boardSize, players, start, end, QString::fromUtf8(set));
    }

    // Opening with WriteOnly truncates, so whatever the file held before is gone. A failing ASSERT
    // leaves just this helper and not the test that called it, which then continues with the file
    // as it stands.
    void WriteFile(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray FileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Puts the bytes at path, replacing what a save left there, and reads them into a fresh
    // history with its own limit. The fixture's history is not involved, so Loaded(FileBytes())
    // checks what the disk holds independently of the object that saved it.
    TVysledkyHry Loaded(const QByteArray& bytes, int maxCount = 50)
    {
        WriteFile(bytes);
        TVysledkyHry loaded(formats);
        loaded.SetMaxCount(maxCount);
        loaded.LoadFromFile(path);
        return loaded;
    }

    // Saves a game over a file of one older game, expects KartixError and hands back its
    // message after checking that the old file, and nothing else, is left in the folder.
    QString FailedSaveMessage(const IniFile::WriteStep& write)
    {
        const QByteArray old = "[Game0]\r\nBoardSize=2\r\nPlayer0Skore=3\r\n";
        WriteFile(old);
        // The history needs a game here: saving an empty one takes the way that deletes the file,
        // and the write step under test would not be reached.
        AddGame(1, {{"Eva", 5}});
        QString message;
        try {
            // The write step is the third argument, so the usual waiting time for the lock has to
            // be named explicitly in front of it.
            history.SaveToFile(path, TVysledkyHry::LockWait, write);
            ADD_FAILURE() << "the save did not fail";
        } catch (const KartixError& e) {
            message = e.Message();
        }
        EXPECT_EQ(FileBytes(), old);
        // Names that begin with a dot are listed only with QDir::Hidden. Without it a temporary
        // file such as ".vysledky.ini.kartix-save-XXXXXX", left behind by the failed save, would
        // go unnoticed.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{"vysledky.ini"});
        return message;
    }

    // The order of these members matters. The path is built from dir and the history from formats,
    // and members are initialised in the order of declaration. Destruction runs backwards, so the
    // folder is removed after the history is gone.
    QTemporaryDir dir;
    const QString path = dir.filePath("vysledky.ini");
    const RegionalFormats formats{QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S")};
    TVysledkyHry history{formats};
};

// Serves both TEST_F and TEST_P. The plain tests get no parameter, so they must not call GetParam,
// which is valid only inside the parameterised ones.
class VysledkyHry : public VysledkyHryFixture<FileCase> {};

} // namespace

// A limit of -1 stands for no limit. Sixty additions go past the 50 that the other tests set, so a
// default limit of that size would show here.
TEST_F(VysledkyHry, NewHistoryIsEmptyWithoutLimit)
{
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.MaxCount(), -1);
    for (int i = 0; i < 60; ++i)
        history.AddFirst();
    EXPECT_EQ(history.Count(), 60);
}

// New games go to the front, so after the loop the scores run from 49 down to 0. The 51st game
// pushes out the one at the far end, score 0, which leaves 99 at position 0, 49 at position 1 and
// 1 at position 49.
TEST_F(VysledkyHry, AddGameAtCapacityPutsTheNewGameFirstAndDropsTheOldest)
{
    history.SetMaxCount(50);
    for (int i = 0; i < 50; ++i)
        AddGame(0, {{"P", i}});
    TVysledekHry* newest = AddGame(1, {{"P", 99}});
    ASSERT_EQ(history.Count(), 50);
    EXPECT_EQ(history.Items(0), newest);
    EXPECT_EQ(history.Items(1)->Players.Items(0)->Score(), 49);
    EXPECT_EQ(history.Items(49)->Players.Items(0)->Score(), 1);
}

// Room is made at the end opposite to the addition. AddLast on a full list of 10 and 11 removes
// the 10 at the front, so 11 moves to position 0 and the new record follows it.
TEST_F(VysledkyHry, AddLastAtCapacityDropsTheRecordAtPositionZero)
{
    history.SetMaxCount(2);
    history.AddLast()->BoardSize = 10;
    history.AddLast()->BoardSize = 11;
    TVysledekHry* last = history.AddLast();
    ASSERT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Items(0)->BoardSize, 11);
    EXPECT_EQ(history.Items(1), last);
}

// Setting a limit removes nothing by itself, and an addition to an overfull list takes away a
// single record: 5 records with a limit of 2 become 4 and then 5 again. Code that needs the list
// within its limit cannot get that from SetMaxCount alone.
TEST_F(VysledkyHry, LoweringTheCapacityRemovesOneRecordPerAdditionOnly)
{
    for (int i = 0; i < 5; ++i)
        history.AddFirst();
    history.SetMaxCount(2);
    EXPECT_EQ(history.Count(), 5);
    history.AddFirst();
    EXPECT_EQ(history.Count(), 5);
}

// With a limit of 0 the list still holds one record, the latest. The earlier record has to make
// way and not the one just added, because callers write through the returned pointer, as
// first->BoardSize = 2 does here.
TEST_F(VysledkyHry, CapacityZeroStillHandsBackTheNewRecordAndKeepsIt)
{
    history.SetMaxCount(0);
    history.AddFirst()->BoardSize = 1;
    TVysledekHry* first = history.AddFirst();
    first->BoardSize = 2;
    TVysledekHry* last = history.AddLast();
    last->BoardSize = 3;
    ASSERT_EQ(history.Count(), 1);
    EXPECT_EQ(history.Items(0), last);
}

TEST_F(VysledkyHry, AddGameCopiesNameRoleLevelAndScoreOfEveryPlayer)
{
    THraci players;
    THrac* human = players.Add();
    human->SetName(QStringLiteral("Eva"));
    human->SetScore(3);
    // The hint flag here and the memory entry further down belong to the running game and must not
    // reach the history. Both are set to something other than their initial state, so that copying
    // them by mistake would be seen.
    human->SetHintUsed(true);
    THrac* computer = players.Add();
    computer->SetName(QStringLiteral("Počítač"));
    computer->SetRole(PlayerRole::Computer);
    computer->SetLevel(4);
    computer->SetScore(5);
    computer->Memory().Add(7);

    const TVysledekHry* r =
        history.AddGame(2, players, At(2026, 1, 2, 3, 4, 5), At(2026, 1, 2, 3, 10), "Ovoce");
    // Changed after the game was added: the record still says "Eva" below, which shows that it
    // holds its own copy and does not refer to the live player.
    human->SetName(QStringLiteral("changed"));

    EXPECT_EQ(
        Summary(history),
        std::vector<std::string>{
            "2|Ovoce|2026-01-02 03:04:05.000|2026-01-02 03:10:00.000|Eva:3:0:0,Počítač:5:1:4"});
    EXPECT_EQ(r->Players.Items(1)->Index(), 1);
    EXPECT_FALSE(r->Players.Items(0)->HintUsed());
    EXPECT_EQ(r->Players.Items(1)->Memory().Count(), 0);
}

// With one record the valid index is 0 alone. Both neighbours, -1 and 1, must raise before
// anything is removed, which the unchanged count proves.
TEST_F(VysledkyHry, IndexOutsideTheListRaisesAndChangesNothing)
{
    history.AddFirst();
    EXPECT_THROW(history.Items(1), ListIndexError);
    EXPECT_THROW(history.Delete(-1), ListIndexError);
    EXPECT_THROW(history.Delete(1), ListIndexError);
    EXPECT_EQ(history.Count(), 1);
    history.Delete(0);
    EXPECT_EQ(history.Count(), 0);
}

TEST_F(VysledkyHry, SaveWritesEveryGameInCodePage1250AndLoadGivesItBack)
{
    // Three sections stand in the file beforehand and two games are saved. The expected bytes end
    // with Game1, so nothing of the old Game2 may survive the rewriting.
    WriteFile("[Game0]\r\nBoardSize=0\r\n[Game1]\r\nBoardSize=0\r\n[Game2]\r\nBoardSize=0\r\n");
    AddGame(0, {{"Pavel", 2}}, At(2026, 2, 28, 23, 59, 59), At(2026, 3, 1, 0, 4, 1), "Auta");
    // Added last, so it becomes Game0. The start carries 400 ms to show that they are dropped, the
    // third player has an empty name that must still get its key, and the accented names have
    // one-byte codes in code page 1250, such as F8 for ř.
    AddGame(2,
            {{"Jiří", 10},
             {"Žofie", 12, PlayerRole::Computer, 3},
             {"", 0},
             {"Čtvrtý hráč", 1, PlayerRole::Computer, 1}},
            At(2026, 3, 7, 9, 5, 3, 400), At(2026, 3, 7, 9, 17, 45), "Zvířátka");
    history.SaveToFile(path);

    // The comparison is exact to the byte, which fixes the CRLF line ends and the order of the
    // keys: the local times, the set and the board first, then name and score of each player, and
    // the two UTC keys at the end of the section.
    EXPECT_EQ(FileBytes(), QByteArray("[Game0]\r\n"
                                      "GameStart=07.03.2026 09:05:03\r\n"
                                      "GameEnd=07.03.2026 09:17:45\r\n"
                                      "PictureSet=Zv\xED\xF8\xE1tka\r\n"
                                      "BoardSize=2\r\n"
                                      "Player0Name=Ji\xF8\xED\r\n"
                                      "Player0Skore=10\r\n"
                                      "Player1Name=\x8Eofie\r\n"
                                      "Player1Skore=12\r\n"
                                      "Player2Name=\r\n"
                                      "Player2Skore=0\r\n"
                                      "Player3Name=\xC8tvrt\xFD hr\xE1\xE8\r\n"
                                      "Player3Skore=1\r\n"
                                      "GameStartUtc=" +
                                      UtcText(At(2026, 3, 7, 9, 5, 3)).toLatin1() +
                                      "\r\n"
                                      "GameEndUtc=" +
                                      UtcText(At(2026, 3, 7, 9, 17, 45)).toLatin1() +
                                      "\r\n"
                                      "[Game1]\r\n"
                                      "GameStart=28.02.2026 23:59:59\r\n"
                                      "GameEnd=01.03.2026 00:04:01\r\n"
                                      "PictureSet=Auta\r\n"
                                      "BoardSize=0\r\n"
                                      "Player0Name=Pavel\r\n"
                                      "Player0Skore=2\r\n"
                                      "GameStartUtc=" +
                                      UtcText(At(2026, 2, 28, 23, 59, 59)).toLatin1() +
                                      "\r\n"
                                      "GameEndUtc=" +
                                      UtcText(At(2026, 3, 1, 0, 4, 1)).toLatin1() + "\r\n"));

    TVysledkyHry loaded(formats);
    // A record that is present before loading must be gone afterwards. The expected summary has
    // two lines, so a load that appended to the list would fail.
    loaded.AddFirst();
    loaded.LoadFromFile(path);
    // Milliseconds are not kept, roles and levels come back as user and 0.
    EXPECT_EQ(Summary(loaded),
              (std::vector<std::string>{"2|Zvířátka|2026-03-07 09:05:03.000|2026-03-07 "
                                        "09:17:45.000|Jiří:10:0:0,Žofie:12:0:0,:0:0:0,Čtvrtý "
                                        "hráč:1:0:0",
                                        "0|Auta|2026-02-28 23:59:59.000|2026-03-01 "
                                        "00:04:01.000|Pavel:2:0:0"}));
}

TEST_F(VysledkyHry, MidnightIsWrittenAsTheDateAloneAndReadsBackAsMidnight)
{
    // The end lies 600 ms after midnight. Fractions are cut before the text is chosen, so it
    // becomes 00:00:00 and is written as the bare date, just like the start.
    AddGame(0, {{"A", 1}}, At(2026, 12, 15), At(2026, 12, 15, 0, 0, 0, 600));
    history.SaveToFile(path);
    EXPECT_TRUE(
        FileBytes().startsWith("[Game0]\r\nGameStart=15.12.2026\r\nGameEnd=15.12.2026\r\n"));
    const TVysledkyHry loaded = Loaded(FileBytes());
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.Items(0)->GameStart, At(2026, 12, 15));
    EXPECT_EQ(loaded.Items(0)->GameEnd, At(2026, 12, 15));
}

TEST_P(VysledkyHry, LoadsWhatTheFileHolds)
{
    EXPECT_EQ(Summary(Loaded(GetParam().file)), GetParam().expected) << GetParam().what;
}

// Reading starts at Game0 and counts upwards until a section has no usable BoardSize; players are
// counted the same way by their score. A stored -1 cannot be told from a missing key, so it stops
// the count too. A missing name gives the default "{Hráč č.1}", while "Player1Name=" stays empty.
// Quotes are taken off but the blanks inside them remain, so ' Moře ' keeps one on both sides.
// "[Game0" without its bracket still opens a section.
INSTANTIATE_TEST_SUITE_P(
    VysledkyHry, VysledkyHry,
    ::testing::Values(
        FileCase{"Game0 without BoardSize hides a complete Game1",
                 "[Game0]\nPictureSet=x\nPlayer0Skore=1\n[Game1]\nBoardSize=1\nPlayer0Skore=4\n",
                 {}},
        FileCase{"a stored BoardSize of -1 ends the reading like a missing one",
                 "[Game0]\nBoardSize=-1\n[Game1]\nBoardSize=1\n",
                 {}},
        FileCase{"a BoardSize that is no integer ends the reading",
                 "[Game0]\nBoardSize=1x\n[Game1]\nBoardSize=1\n",
                 {}},
        FileCase{"a gap in the section numbers ends the reading",
                 "[Game0]\nBoardSize=0\n[Game2]\nBoardSize=1\n",
                 {"0||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|"}},
        FileCase{"any other BoardSize is kept, missing keys take their defaults",
                 "[Game0]\nBoardSize=7\nPlayer0Skore=3\nPlayer1Name=\nPlayer1Skore=0\n",
                 {"7||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|{Hráč č.1}:3:0:0,:0:0:0"}},
        FileCase{"players end at the first missing score",
                 "[Game0]\nBoardSize=0\nPlayer0Name=A\nPlayer0Skore=1\nPlayer1Name=B\n"
                 "Player2Name=C\nPlayer2Skore=2\n",
                 {"0||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|A:1:0:0"}},
        FileCase{"a stored score of -1 ends the players like a missing one",
                 "[Game0]\nBoardSize=0\nPlayer0Skore=-1\nPlayer1Skore=2\n",
                 {"0||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|"}},
        FileCase{"a date-time that does not parse gives 0",
                 "[Game0]\nBoardSize=0\nGameStart=yesterday\nGameEnd=31.02.2026 10:00:00\n",
                 {"0||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|"}},
        FileCase{"a file written by hand: CRLF, any case, blanks and quotes",
                 "\r\n[ game0 ]\r\n  gamestart =  \"01.02.2026 10:20:30\"  \r\n"
                 "GAMEEND=01.02.2026 10:25:00   \r\n"
                 "pictureset=' Mo\xF8"
                 "e '\r\n\r\nBOARDSIZE = \"2\"\r\n"
                 "player0name=\"Jan \"\r\nPLAYER0SKORE=  5\r\n\r\n"
                 "[GAME1]\r\nBoardSize=1\r\n",
                 {"2| Moře |2026-02-01 10:20:30.000|2026-02-01 10:25:00.000|Jan :5:0:0",
                  "1||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|"}},
        FileCase{"NUL bytes and garbage around the sections",
                 "\x01\xFF garbage\n[Game0\nBoardSize=1\nPlayer0Name=a\x9D\x9A\nPlayer0Skore=2\n"
                 "=\n[]\n]]]\n[Game1]]\nBoardSize=0",
                 {"1||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|aťš:2:0:0",
                  "0||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|"}}));

TEST_F(VysledkyHry, ANulByteInAValueIsKept)
{
    // The NUL is added as a single character because a string literal turned into a QByteArray
    // would end there. The name must come back as three characters: a, NUL and b.
    const TVysledkyHry loaded =
        Loaded(QByteArray("[Game0]\nBoardSize=0\nPlayer0Name=a") + '\0' + "b\nPlayer0Skore=1\n");
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.Items(0)->Players.Items(0)->Name(), QStringLiteral("a") + QChar(0) + u'b');
}

TEST_F(VysledkyHry, MoreSectionsThanTheCapacityLeaveTheHighestNumbers)
{
    // The board size repeats the section number, so it tells which sections survived. With 51
    // sections and a limit of 50 the list runs from Game1 to Game50; with 100000 it runs from
    // Game99950 to Game99999. The list keeps the order of the file.
    for (const int sections : {51, 100000}) {
        QByteArray file;
        for (int g = 0; g < sections; ++g)
            file.append("[Game")
                .append(QByteArray::number(g))
                .append("]\nBoardSize=")
                .append(QByteArray::number(g))
                .append('\n');
        const TVysledkyHry loaded = Loaded(file);
        ASSERT_EQ(loaded.Count(), 50) << sections;
        EXPECT_EQ(loaded.Items(0)->BoardSize, sections - 50);
        EXPECT_EQ(loaded.Items(49)->BoardSize, sections - 1);
    }
}

TEST_F(VysledkyHry, LoadingAMissingFileOrAFolderGivesAnEmptyHistory)
{
    for (const QString& name : {dir.filePath("none.ini"), dir.path()}) {
        // A record is added in both rounds before loading, so the count of 0 shows that a load
        // which finds nothing still clears the list.
        history.AddFirst();
        history.LoadFromFile(name);
        EXPECT_EQ(history.Count(), 0) << name.toStdString();
    }
}

TEST_F(VysledkyHry, SavingAnEmptyHistoryDeletesTheFile)
{
    WriteFile("[Game0]\r\nBoardSize=0\r\n");
    history.SaveToFile(path);
    EXPECT_FALSE(QFile::exists(path));
    // The second save finds no file to delete and must accept that quietly: the wanted state, no
    // file, is already reached.
    history.SaveToFile(path);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(VysledkyHry, AnOldFileThatCannotBeDeletedMakesTheEmptySaveFail)
{
    // A folder that is not empty stands under the file's name, so the deletion that an empty
    // history asks for cannot succeed. The save has to report this and leave the folder's content
    // alone.
    ASSERT_TRUE(QDir(dir.path()).mkpath("vysledky.ini/kept"));
    EXPECT_THROW(history.SaveToFile(path), KartixError);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("vysledky.ini/kept")));
}

TEST_F(VysledkyHry, SaveWhereNoFileCanBeWrittenRaisesAndTouchesNothing)
{
    AddGame(0, {{"A", 1}});
    // The target name is a folder with content, and a folder that is a regular file.
    ASSERT_TRUE(QDir(dir.path()).mkpath("vysledky.ini/kept"));
    try {
        history.SaveToFile(path);
        ADD_FAILURE() << "saving over a folder did not fail";
    } catch (const KartixError& e) {
        EXPECT_TRUE(e.Message().contains(path)) << e.what();
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("vysledky.ini/kept")));

    // Here the would-be folder is a regular file, so nothing can be created below it. The old
    // content is read back to show that the failed attempt did not truncate it.
    const QString parent = dir.filePath("plain");
    QFile plain(parent);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("old");
    plain.close();
    EXPECT_THROW(history.SaveToFile(parent + "/vysledky.ini"), KartixError);
    plain.open(QIODevice::ReadOnly);
    EXPECT_EQ(plain.readAll(), QByteArray("old"));
}

TEST_F(VysledkyHry, SaveInterruptedAfterTheNewContentWasWrittenKeepsTheOldFile)
{
    // The step writes the complete content and then throws, as if the save broke off just before
    // the new file took the old one's place. The return type has to be spelled out, because a
    // lambda without a return statement would be deduced as void. The exception must pass through
    // SaveToFile with its own message.
    const QString message = FailedSaveMessage([](QIODevice& file, const QByteArray& bytes) -> bool {
        EXPECT_EQ(file.write(bytes), bytes.size());
        throw KartixError(QStringLiteral("přerušeno"));
    });
    EXPECT_EQ(message, QStringLiteral("přerušeno"));
}

TEST_F(VysledkyHry, SaveThatCannotWriteEverythingRaisesNamingTheFileAndKeepsTheOldFile)
{
    // Returning false is the step's way to say that not everything was written. Unlike the case of
    // a thrown error, SaveToFile then has to form the message itself, and it must name the file.
    const QString message = FailedSaveMessage([](QIODevice& file, const QByteArray& bytes) {
        file.write(bytes.left(bytes.size() / 2));
        return false;
    });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
}

namespace {

// Saves fifty long games into a folder on a 64 KB tmpfs, mounted in a private mount namespace
// of a child process, first with the disk full and then with 8 KB left; hands back one line
// per case.
QByteArray FullDiskReport(const QString& folder)
{
    // The order matters: the namespace is separated and its mounts made private before the tmpfs
    // is mounted. Otherwise the mount could spread to the namespace of the parent process and
    // cover the folder there as well.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        return QByteArray("skip: no private mount namespace: ") + strerror(errno);
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        return QByteArray("skip: no tmpfs: ") + strerror(errno);
    const RegionalFormats formats{QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S")};
    const QString path = folder + QStringLiteral("/vysledky.ini");
    THraci players;
    // The long texts make the new file larger than the space left in both rounds. In code page
    // 1250 a name takes 60 bytes and a set name 100, so fifty games need 8000 bytes for these
    // alone, and the keys and times carry the total past 8192.
    players.Add()->SetName(QString(60, u'ř'));
    QByteArray report;
    for (const qint64 left : {0, 8192}) {
        TVysledkyHry old(formats);
        old.AddGame(0, players, 1, 2, QStringLiteral("old"));
        // The old history has to be on the disk before the filler takes the space; it is the
        // content that the failed save must leave intact.
        old.SaveToFile(path);
        QFile filler(folder + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        // Writes blocks of 4 KB until one does not fit. The file is unbuffered, so a full disk
        // shows in the result of write at once and not at a later flush.
        while (filler.write(QByteArray(4096, 'x')) == 4096) {
        }
        // Gives back the wanted room: 0 bytes leave the disk full, 8192 bytes free two blocks, so
        // that a save can begin its new file and fail on the way.
        filler.resize(filler.size() - left);
        filler.close();

        TVysledkyHry full(formats);
        full.LoadFromFile(path);
        for (int g = 0; g < 50; ++g)
            full.AddGame(1, players, 46000 + g, 46000.5 + g, QString(100, u'š'));
        bool failed = false;
        try {
            full.SaveToFile(path);
        } catch (const KartixError&) {
            failed = true;
        }
        TVysledkyHry after(formats);
        after.LoadFromFile(path);
        // The result travels as text because the child can hand it to the test only through a
        // pipe. Hidden files are listed too, so a forgotten temporary file would appear in the
        // line.
        report += "left " + QByteArray::number(left) + ": failed " + QByteArray::number(failed) +
                  ", games " + QByteArray::number(after.Count()) + ", files " +
                  QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u' ').toUtf8() + '\n';
        // Frees the space again, since the next round begins by saving its old history.
        QFile::remove(filler.fileName());
    }
    return report;
}

// Formats in the notation of strftime, differing in what makes dates hard to read back: the order
// of day and month, years of two digits, characters outside code page 1250, a time without seconds
// and a 12-hour clock. The tables below store pointers to these objects, so they have to live as
// long as the tests run.
const RegionalFormats cLocale(QStringLiteral("%m/%d/%y"), QStringLiteral("%H:%M:%S"));
const RegionalFormats englishGb(QStringLiteral("%d/%m/%y"), QStringLiteral("%T"));
const RegionalFormats japanese(QString::fromUtf8("%Y年%m月%d日"),
                               QString::fromUtf8("%H時%M分%S秒"));
const RegionalFormats norwegian(QStringLiteral("%d. %b %Y"), QStringLiteral("kl. %H.%M %z"));
const RegionalFormats indian(QStringLiteral("%d/%m/%y"), QStringLiteral("%I:%M:%S %p %Z"));

// The value of key in the file's first section, or "<none>".
QString KeyOf(const QByteArray& file, const QString& key)
{
    // The fallback text separates a missing key from one that is present with an empty value.
    return IniFile::Parse(file).ReadString(QStringLiteral("Game0"), key, QStringLiteral("<none>"));
}

} // namespace

TEST_F(VysledkyHry, SaveOnAFullDiskFailsAndKeepsTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // The mounting happens in a child process so that the test process keeps its own view of the
    // file system. The pipe has to exist before the fork, because both sides inherit its ends from
    // there.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        const QByteArray report = FullDiskReport(dir.path());
        [[maybe_unused]] const ssize_t written = write(channel[1], report.data(), report.size());
        // Leaves without running destructors or exit handlers. Returning instead would let the
        // child carry on with the test program and destroy the copy of the fixture, whose
        // QTemporaryDir removes the folder.
        _exit(0);
    }
    // The parent's copy of the writing end must be closed before reading. While it stays open the
    // pipe has a writer, and the loop below would wait for an end of file that does not come.
    close(channel[1]);
    QByteArray report;
    char buffer[256];
    // Reads until the child closes its end and waits for the child only afterwards. In the
    // opposite order a report larger than the pipe's buffer would block both processes.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (report.startsWith("skip"))
        GTEST_SKIP() << report.toStdString();
    // In both rounds the save fails, the single old game is still readable, and the folder holds
    // nothing but the filler and the history: no lock and no half-written file.
    EXPECT_EQ(report.toStdString(), "left 0: failed 1, games 1, files filler vysledky.ini\n"
                                    "left 8192: failed 1, games 1, files filler vysledky.ini\n");
}

TEST_F(VysledkyHry, LoadingRemovesOnlyTheOldTemporaryFilesOfItsOwnSavesUnlessAnotherGameSaves)
{
    AddGame(0, {{"A", 1}});
    history.SaveToFile(path);
    // A save puts its content under ".<name>.kartix-save-XXXXXX" just before it renames it,
    // and so does the save of a pending file.
    const QStringList leftovers{".vysledky.ini.kartix-save-3xQ9aB",
                                ".vysledky.ini.pending.1.kartix-save-Zz9Q0a"};
    // The user's copies, names that only resemble a temporary file's, and one that is written
    // now.
    const QStringList young{".vysledky.ini.kartix-save-Fresh1"};
    // These names miss the pattern by a single detail or belong to something else: five or seven
    // characters at the end instead of six, no leading dot, another base name, or an extra ".x" in
    // the middle. A looser match in the cleaning would delete one of them.
    const QStringList kept{".other.ini.kartix-save-AbC123",
                           ".vysledky.ini.kartix-save-AbC12",
                           ".vysledky.ini.kartix-save-AbC1234",
                           ".vysledky.ini.x.kartix-save-AbC123",
                           "other.ini.AbC123",
                           "vysledky.ini",
                           "vysledky.ini.3xQ9aB",
                           "vysledky.ini.backup",
                           "vysledky.ini.bak",
                           "vysledky.ini.kartix-save-AbC123",
                           "vysledky.ini.lock2",
                           "vysledky.ini.old123",
                           "vysledky.ini.pending.1.Zz9Q0a",
                           "vysledky.ini.pending.1.backup",
                           "vysledky.ini.pending.2",
                           "vysledky.ini.x",
                           "vysledky.ini.x.pending.3",
                           "vysledky.ini.zaloha"};
    // One hour back counts as left over. The names in the list of young files keep their present
    // time and must survive, since another save may be writing them at this moment.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // Creates what is missing and leaves existing files as they are, so it can run again after a
    // load has removed some. The history itself was saved before and is not touched.
    const auto create = [&] {
        for (const QString& name : kept + young + leftovers) {
            QFile file(dir.filePath(name));
            if (!file.exists()) {
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                if (!young.contains(name) && name != "vysledky.ini") {
                    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
                }
            }
        }
    };
    // Each kind only under its own lock: the one whose lock another game holds stays.
    for (const auto& [held, gone] : {std::pair{0, 1}, std::pair{1, 0}}) {
        create();
        // With held = 0 the lock of the history is taken, so its leftover stays and the pending
        // one goes; with held = 1 it is the other way round. The lock is released at the end of
        // each round, when saving goes out of scope.
        QLockFile saving(path + (held == 0 ? ".lock" : ".pending.lock"));
        ASSERT_TRUE(saving.tryLock(0));
        history.LoadFromFile(path);
        EXPECT_TRUE(QFile::exists(dir.filePath(leftovers[held]))) << "another game is saving";
        EXPECT_FALSE(QFile::exists(dir.filePath(leftovers[gone])));
    }
    // Both leftovers are put back, and this time no lock is held, so a single load has to remove
    // the two of them and nothing else.
    create();
    // A link named as a temporary file is not the game's, nor is what it leads to.
    ASSERT_TRUE(QFile::link(dir.filePath("vysledky.ini.backup"),
                            dir.filePath(".vysledky.ini.kartix-save-Link00")));
    history.LoadFromFile(path);
    EXPECT_EQ(history.Count(), 1);
    QStringList left = kept + young + QStringList{".vysledky.ini.kartix-save-Link00"};
    left.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
}

TEST_F(VysledkyHry, TwoRunningGamesKeepTheGamesOfBothUnderTheLock)
{
    AddGame(0, {{"Old", 1}}, At(2026, 1, 1, 10), At(2026, 1, 1, 11));
    history.SaveToFile(path);
    TVysledkyHry first(formats), second(formats);
    for (TVysledkyHry* h : {&first, &second}) {
        // The limit of 3 also applies to the merged list. Four games exist in the end, Old and
        // three from February, so the oldest has to drop out when the second game saves.
        h->SetMaxCount(3);
        h->LoadFromFile(path);
    }
    THraci players;
    players.Add()->SetName("Eva");
    first.AddGame(1, players, At(2026, 2, 1, 10), At(2026, 2, 1, 11), "first");
    second.AddGame(1, players, At(2026, 2, 2, 10), At(2026, 2, 2, 11), "second");
    first.AddGame(1, players, At(2026, 2, 3, 10), At(2026, 2, 3, 11), "first");
    // The step tries the lock from inside the save, at the moment the content is written, and then
    // does the normal writing. A save that released the lock earlier would let another game read
    // the old file and overwrite this one's additions.
    first.SaveToFile(path, TVysledkyHry::LockWait, [&](QIODevice& file, const QByteArray& bytes) {
        QLockFile other(path + ".lock");
        EXPECT_FALSE(other.tryLock(0)) << "the save holds the lock while it writes";
        return IniFile::WriteAll(file, bytes);
    });
    second.SaveToFile(path);
    // The newest three of all, as the second game holds them now too.
    TVysledkyHry loaded(formats);
    loaded.LoadFromFile(path);
    EXPECT_EQ(Summary(loaded), Summary(second));
    const std::vector<std::string> newest{
        "1|first|2026-02-03 10:00:00.000|2026-02-03 11:00:00.000|Eva:0:0:0",
        "1|second|2026-02-02 10:00:00.000|2026-02-02 11:00:00.000|Eva:0:0:0",
        "1|first|2026-02-01 10:00:00.000|2026-02-01 11:00:00.000|Eva:0:0:0"};
    EXPECT_EQ(Summary(loaded), newest);

    // A game that one of them cleared stays gone; what the other added since joins.
    first.AddGame(2, players, At(2026, 3, 1, 10), At(2026, 3, 1, 11), "first");
    first.SaveToFile(path);
    // The second game knows the three February games and clears them; the one from March was saved
    // after its last look at the file. Its save therefore has to remove the three and keep the
    // fourth, which a plain merge of both lists or a plain overwrite would get wrong.
    second.Clear();
    second.SaveToFile(path);
    loaded.LoadFromFile(path);
    EXPECT_EQ(Summary(loaded),
              std::vector<std::string>{
                  "2|first|2026-03-01 10:00:00.000|2026-03-01 11:00:00.000|Eva:0:0:0"});
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST_F(VysledkyHry, GamesFinishedWhileAnotherGameHoldsTheLockWaitAsideForTheNextSave)
{
    AddGame(0, {{"Old", 1}}, At(2026, 1, 1, 10), At(2026, 1, 1, 11), "old");
    history.SaveToFile(path);
    const QByteArray before = FileBytes();
    TVysledkyHry other(formats);
    // This history sees the file before the two games below are played, so at first it knows the
    // old game alone and must learn of the others from the pending files.
    other.LoadFromFile(path);
    const std::vector<std::string> kept{
        "2|second|2026-02-02 10:00:00.000|2026-02-02 11:00:00.000|Adam:7:0:0",
        "1|first|2026-02-01 10:00:00.000|2026-02-01 11:00:00.000|Eva:5:0:0",
        "0|old|2026-01-01 10:00:00.000|2026-01-01 11:00:00.000|Old:1:0:0"};
    QByteArray firstPending;
    {
        LockHolder saving(path + ".lock");
        ASSERT_TRUE(saving.Held());
        // With milliseconds, which the file does not keep.
        AddGame(1, {{"Eva", 5}}, At(2026, 2, 1, 10, 0, 0, 250), At(2026, 2, 1, 11, 0, 0, 750),
                "first");
        // With no waiting time and the lock held elsewhere, the save does not raise but writes the
        // new game to a numbered file beside the history. The second save takes the next number
        // and must leave out the first game, which already has its place in pending.1.
        history.SaveToFile(path, 0ms);
        AddGame(2, {{"Adam", 7}}, At(2026, 2, 2, 10), At(2026, 2, 2, 11), "second");
        history.SaveToFile(path, 0ms);

        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"vysledky.ini", "vysledky.ini.lock", "vysledky.ini.pending.1",
                               "vysledky.ini.pending.2"}));
        // Each holds only the games that no file held yet.
        for (const auto& [number, set] : {std::pair{1, "first"}, std::pair{2, "second"}}) {
            QFile pending(path + ".pending." + QString::number(number));
            ASSERT_TRUE(pending.open(QIODevice::ReadOnly));
            const QByteArray bytes = pending.readAll();
            EXPECT_EQ(KeyOf(bytes, "PictureSet"), set);
            EXPECT_EQ(IniFile::Parse(bytes).ReadString("Game1", "BoardSize", "<none>"), "<none>");
            if (number == 1)
                firstPending = bytes;
        }
        // The game ended at 11:00:00.750, and the pending file holds it as 11:00:00. The copy in
        // memory and the copy on disk therefore differ by a fraction of a second, which matters
        // when they are compared again below.
        EXPECT_EQ(KeyOf(firstPending, "GameEndUtc"), UtcText(At(2026, 2, 1, 11)));
        TVysledkyHry started(formats);
        // The lock is still held here. Loading needs no lock to show the pending games, and it
        // puts them in order with those from the history, newest first.
        started.LoadFromFile(path);
        EXPECT_EQ(Summary(started), kept) << "a game started now shows them";
    }

    // Any game's next save merges them and removes their files; one it cannot read is moved
    // aside, to be read no more.
    QFile unreadable(path + ".pending.7");
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("\x01\x02");
    unreadable.close();
    std::vector<std::string> merged{
        "0|other|2026-03-01 10:00:00.000|2026-03-01 11:00:00.000|Iva:2:0:0"};
    merged.insert(merged.end(), kept.begin(), kept.end());
    THraci players;
    players.Add()->SetName("Iva");
    players.Items(0)->SetScore(2);
    other.AddGame(0, players, At(2026, 3, 1, 10), At(2026, 3, 1, 11), "other");
    // The lock is free now, so this save gathers its own new game, the old one and the two pending
    // ones. The unreadable file has no game to give; it gets the ending ".bak", and a later save
    // no longer takes it for a pending file.
    other.SaveToFile(path);
    EXPECT_EQ(Summary(Loaded(FileBytes())), merged);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"vysledky.ini", "vysledky.ini.pending.7.bak"}));

    // Neither this game nor one that merged a pending file but died before removing it adds
    // those games twice.
    QFile again(path + ".pending.1");
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    // Puts back a pending file whose game is already in the history. The saving history also holds
    // that game, with 250 and 750 ms in its times, so the comparison has to work on whole seconds;
    // otherwise the game would appear twice.
    again.write(firstPending);
    again.close();
    history.SaveToFile(path);
    EXPECT_EQ(Summary(Loaded(FileBytes())), merged);
    EXPECT_FALSE(QFile::exists(path + ".pending.1"));
}

TEST_F(VysledkyHry, WhenNotEvenAPendingFileCanBeWrittenTheSaveRaisesAndKeepsTheGames)
{
    LockHolder saving(path + ".lock");
    ASSERT_TRUE(saving.Held());
    AddGame(1, {{"Eva", 5}});
    // The lock is held and the write step fails, so neither the history nor a pending file can be
    // written. This is the case in which a busy lock does raise, because the game would be stored
    // nowhere.
    EXPECT_THROW(history.SaveToFile(path, 0ms, [](QIODevice&, const QByteArray&) { return false; }),
                 KartixError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"vysledky.ini.lock"});
    saving.Release();
    // The same history saves again once the lock is free. The failed attempt must not have marked
    // the game as saved, or it would be missing from the file now.
    history.SaveToFile(path, 0ms);
    EXPECT_EQ(Loaded(FileBytes()).Count(), 1);
}

TEST_F(VysledkyHry, AFileThatGivesNoGameIsMovedAsideNeverReplaced)
{
    const QByteArray noGame = "[Game0]\r\nPlayer0Skore=1\r\n";
    // The length is given because the bytes contain a NUL: 4 bytes followed by the 7 of "garbage"
    // make 11. Without it the array would end after two.
    const QByteArray binary("\xFF\xFE\x00\x01garbage", 11);
    struct Case {
        const char* what;
        QByteArray bytes;
        // The size the file is stretched to. In the third row the text is a valid game, but the
        // file grows to one byte over the limit, so it is refused for its size alone.
        qint64 size;
    };
    for (const Case& c :
         {Case{"no valid BoardSize", noGame, noGame.size()}, Case{"binary", binary, binary.size()},
          Case{"past the size limit", "[Game0]\r\nBoardSize=1\r\n",
               HistoryFile::MaxFileSize + 1}}) {
        SCOPED_TRACE(c.what);
        // Every round begins with exactly one copy, ".bak", holding known content. The next free
        // name is then ".bak.1", and the older copy must come through unchanged.
        QFile::remove(path + ".bak");
        QFile::remove(path + ".bak.1");
        WriteFile("older backup");
        QFile::rename(path, path + ".bak");
        WriteFile(c.bytes);
        ASSERT_TRUE(QFile(path).resize(c.size));

        history.LoadFromFile(path);
        EXPECT_EQ(history.Count(), 0);
        EXPECT_EQ(history.MovedAside(), path + ".bak.1") << "the next free name";
        EXPECT_FALSE(history.ReplacedCopy());
        AddGame(0, {{"A", 1}});
        history.SaveToFile(path);
        // MovedAside reports about the latest operation: the load set it, and the save that
        // follows, which had nothing to move, empties it again.
        EXPECT_TRUE(history.MovedAside().isEmpty()) << "told once";
        QFile moved(path + ".bak.1");
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        EXPECT_EQ(moved.size(), c.size);
        EXPECT_EQ(moved.read(c.bytes.size()), c.bytes);
        QFile older(path + ".bak");
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), QByteArray("older backup"));
        EXPECT_EQ(Loaded(FileBytes()).Count(), 1);
    }

    // One that turns up while the game runs is moved aside before the save, never deleted.
    history.LoadFromFile(path);
    history.Clear();
    // An empty history would normally delete its file. This content appeared after the load and
    // holds no game, so it has to be kept under a new name; ".bak" and ".bak.1" are still taken
    // from the last round, which leaves ".bak.2".
    WriteFile(binary);
    history.SaveToFile(path);
    EXPECT_EQ(history.MovedAside(), path + ".bak.2");
    EXPECT_FALSE(QFile::exists(path));
    QFile moved(path + ".bak.2");
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), binary);
}

TEST_F(VysledkyHry, ALoadWithNothingBesideTheHistoryWritesNothingIntoItsFolder)
{
    // Every lock taken and released would leave the folder changed now.
    const auto setOld = [this] {
        // Creating, renaming or removing an entry sets the folder's modification time to the
        // present. With the time set far back beforehand, even a lock file that was made and
        // removed again leaves a trace that changed can see.
        const timespec old[2]{{1'000'000'000, 0}, {1'000'000'000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), old, 0), 0);
    };
    const auto changed = [this] {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &status), 0);
        return status.st_mtim.tv_sec != 1'000'000'000;
    };
    setOld();
    history.LoadFromFile(path);
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(changed()) << "no history yet";

    WriteFile("[Game0]\r\nBoardSize=1\r\nPlayer0Skore=2\r\n");
    // Has to come after WriteFile, because creating the file has itself renewed the folder's time.
    setOld();
    history.LoadFromFile(path);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_FALSE(changed()) << "a readable history";

    // One that cannot be read is still moved aside under the lock, and a save's leftover
    // beside a readable one still removed.
    WriteFile("\x01\x02 no history");
    history.LoadFromFile(path);
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.MovedAside(), path + ".bak");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"vysledky.ini.bak"});
    ASSERT_TRUE(QFile::remove(path + ".bak"));
    WriteFile("[Game0]\r\nBoardSize=1\r\nPlayer0Skore=2\r\n");
    QFile leftover(dir.filePath(".vysledky.ini.kartix-save-3xQ9aB"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    // An hour old, so that the load takes it for a leftover and not for a file another save is
    // writing now.
    ASSERT_TRUE(leftover.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    leftover.close();
    history.LoadFromFile(path);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vysledky.ini"});
}

TEST_F(VysledkyHry, WhenEveryNameOfACopyIsTakenTheOldestOfTheCopiesGoesAndOnlyIt)
{
    // The names of earlier copies, each with its own content and age; one of them a folder.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int oldest = 6;
    // The first copy has no number and the others count from 1 to MaxCopyNumber, so this loop
    // takes every name a copy could get.
    for (int n = 0; n <= HistoryFile::MaxCopyNumber; ++n) {
        const QString copy = path + ".bak" + (n == 0 ? QString() : "." + QString::number(n));
        if (n == 3) {
            ASSERT_TRUE(QDir().mkpath(copy));
            continue;
        }
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("copy " + QByteArray::number(n));
        file.flush();
        // Copy n is made n minutes old and copy 6 two hours old. Copy 6 is the oldest only while
        // MaxCopyNumber stays below 120, since 120 minutes are two hours as well. The flush comes
        // first, because a later write would renew the time.
        ASSERT_TRUE(file.setFileTime(now.addSecs(n == oldest ? -7200 : -60 * n),
                                     QFileDevice::FileModificationTime));
    }
    WriteFile("\x01 unreadable");
    history.LoadFromFile(path);
    // The oldest copy is picked by its age and not by its number, and ReplacedCopy tells that an
    // earlier copy was lost. The folder at number 3 is no candidate.
    EXPECT_EQ(history.MovedAside(), path + ".bak." + QString::number(oldest));
    EXPECT_TRUE(history.ReplacedCopy());
    EXPECT_FALSE(QFile::exists(path));
    for (int n = 0; n <= HistoryFile::MaxCopyNumber; ++n) {
        if (n == 3)
            continue;
        QFile file(path + ".bak" + (n == 0 ? QString() : "." + QString::number(n)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(file.readAll(),
                  n == oldest ? QByteArray("\x01 unreadable") : "copy " + QByteArray::number(n));
    }
    EXPECT_TRUE(QFileInfo(path + ".bak.3").isDir());
}

TEST_F(VysledkyHry, DatesSurviveASwitchFromTheCToTheBritishFormats)
{
    TVysledkyHry written(cLocale);
    THraci players;
    written.AddGame(0, players, At(2026, 12, 5, 21, 7), At(2026, 12, 5, 21, 12, 30), "");
    written.SaveToFile(path);
    // Month first: this text means 5 December, while the British format below would read it as 12
    // May. The date survives the switch because the UTC keys in the same section take precedence
    // over the text.
    EXPECT_EQ(KeyOf(FileBytes(), "GameStart"), QStringLiteral("12/05/2026 21:07:00"));

    TVysledkyHry read(englishGb);
    read.LoadFromFile(path);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(Stamp(read.Items(0)->GameStart), "2026-12-05 21:07:00.000");
    EXPECT_EQ(Stamp(read.Items(0)->GameEnd), "2026-12-05 21:12:30.000");
}

TEST_F(VysledkyHry, EveryGameCarriesItsTimesInUtcWhichWinOverTheText)
{
    AddGame(0, {{"A", 1}}, At(2026, 12, 5, 21, 7), At(2026, 12, 5, 21, 12, 30, 700));
    history.SaveToFile(path);
    EXPECT_EQ(KeyOf(FileBytes(), "GameStartUtc"), UtcText(At(2026, 12, 5, 21, 7)));
    EXPECT_EQ(KeyOf(FileBytes(), "GameEndUtc"), UtcText(At(2026, 12, 5, 21, 12, 30)));
    EXPECT_TRUE(FileBytes().endsWith(
        "Player0Skore=1\r\nGameStartUtc=" + UtcText(At(2026, 12, 5, 21, 7)).toLatin1() +
        "\r\nGameEndUtc=" + UtcText(At(2026, 12, 5, 21, 12, 30)).toLatin1() + "\r\n"));

    // The two times test both ways. GameStartUtc is readable and wins over the text from 2000,
    // while GameEndUtc is not a date, so the end falls back to its text.
    const TVysledkyHry loaded = Loaded("[Game0]\nBoardSize=0\nGameStart=01.01.2000 10:00:00\n"
                                       "GameStartUtc=2026-12-05T20:07:00Z\n"
                                       "GameEnd=01.01.2000 10:00:00\nGameEndUtc=yesterday\n");
    ASSERT_EQ(loaded.Count(), 1);
    const QDateTime utc(QDate(2026, 12, 5), QTime(20, 7), Qt::UTC);
    // The expected start goes through local time as well, so the check holds in whatever time zone
    // the test runs.
    EXPECT_EQ(Stamp(loaded.Items(0)->GameStart), Stamp(DateTimeFromQt(utc.toLocalTime())));
    EXPECT_EQ(Stamp(loaded.Items(0)->GameEnd), "2000-01-01 10:00:00.000");
}

// One row: a format, a time and the beginning of the text that a save must write. The same value
// serves as start and end of the game.
struct WrittenCase {
    const RegionalFormats* formats;
    double value;
    const char* written;
};

class VysledkyHryWritten : public VysledkyHryFixture<WrittenCase> {};

TEST_P(VysledkyHryWritten, WritesTheUserFormatOnlyWhenItReadsBackExactly)
{
    TVysledkyHry written(*GetParam().formats);
    written.AddGame(0, THraci(), GetParam().value, GetParam().value, "");
    written.SaveToFile(path);
    const QString text = KeyOf(FileBytes(), "GameStart");
    // Compares the beginning alone, because a format with %z or %Z ends in the offset or name of
    // the machine's time zone. A failure prints the full text.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(GetParam().written))) << text.toStdString();

    TVysledkyHry read(*GetParam().formats);
    read.LoadFromFile(path);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(Stamp(read.Items(0)->GameStart), Stamp(GetParam().value));
}

// The user's format is written with a year of four digits even where it asks for two. Where it
// would lose something, the Czech numeric form takes its place: the Norwegian format has no
// seconds, so 21:07:09 falls back to "5.12.2026 21:07:09", while 21:07 exactly keeps "kl. 21.07".
INSTANTIATE_TEST_SUITE_P(
    VysledkyHry, VysledkyHryWritten,
    ::testing::Values(WrittenCase{&cLocale, At(2026, 12, 5, 21, 7, 9), "12/05/2026 21:07:09"},
                      WrittenCase{&indian, At(2026, 12, 5, 21, 7, 9), "05/12/2026 09:07:09 PM"},
                      // Characters that code page 1250 cannot hold.
                      WrittenCase{&japanese, At(2026, 12, 5, 21, 7, 9), "5.12.2026 21:07:09"},
                      WrittenCase{&japanese, At(2026, 12, 5), "5.12.2026"},
                      // A time format without seconds holds only whole minutes.
                      WrittenCase{&norwegian, At(2026, 12, 5, 21, 7, 9), "5.12.2026 21:07:09"},
                      WrittenCase{&norwegian, At(2026, 12, 5, 21, 7), "05. Dec 2026 kl. 21.07 "}));

// One row: a date text as it may stand in a file, the format of the user who opens it, and the
// time that must come out, in the form Stamp gives.
struct OlderFileCase {
    const RegionalFormats* formats;
    const char* text;
    const char* expected;
};

class VysledkyHryOlderFile : public VysledkyHryFixture<OlderFileCase> {};

TEST_P(VysledkyHryOlderFile, ReadsTheDatesInTheUserFormatThenInTheCzechNumericForm)
{
    // The section has no GameStartUtc key, so the text alone decides.
    WriteFile(EncodeCp1250(QStringLiteral("[Game0]\r\nGameStart=%1\r\nBoardSize=1\r\n")
                               .arg(QString::fromUtf8(GetParam().text))));
    TVysledkyHry loaded(*GetParam().formats);
    loaded.LoadFromFile(path);
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(Stamp(loaded.Items(0)->GameStart), GetParam().expected) << GetParam().text;
}

// The user's format is tried first, so "12/05/26" under month-first rules is 5 December 2026. A
// text that does not fit it, such as "5.12.2026 21:07:09", is read as day, month and year, and one
// without a time means midnight.
INSTANTIATE_TEST_SUITE_P(
    VysledkyHry, VysledkyHryOlderFile,
    ::testing::Values(OlderFileCase{&cLocale, "12/05/26 21:07:09", "2026-12-05 21:07:09.000"},
                      OlderFileCase{&cLocale, "5.12.2026 21:07:09", "2026-12-05 21:07:09.000"},
                      OlderFileCase{&cLocale, "30.1.2026", "2026-01-30 00:00:00.000"},
                      OlderFileCase{&englishGb, "05.12.2026 9:07:09", "2026-12-05 09:07:09.000"},
                      // Written where code page 1250 turned the Japanese characters into "?".
                      OlderFileCase{&japanese, "2026?12?05? 21?07?09?", "2026-12-05 21:07:09.000"},
                      OlderFileCase{&japanese, "5.12.2026 21:07:09", "2026-12-05 21:07:09.000"}));

TEST_F(VysledkyHry, ADateTextThatNothingReadsIsWrittenBackUnchanged)
{
    // Neither time can be read, and both load as 0. The record nevertheless remembers the texts,
    // with their quotes and blanks, and the save must write them back as they were and add no UTC
    // keys for a time it does not know.
    const QByteArray old = "[Game0]\r\n"
                           "GameStart=05. %b 2026 kl. 21.07 %z\r\n"
                           "GameEnd=\"  12/30/1899 \"\r\n"
                           "PictureSet=\r\n"
                           "BoardSize=1\r\n"
                           "Player0Name=A\r\n"
                           "Player0Skore=1\r\n";
    WriteFile(old);
    history.LoadFromFile(path);
    ASSERT_EQ(history.Count(), 1);
    EXPECT_EQ(history.Items(0)->GameStart, 0.0);
    history.SaveToFile(path);
    EXPECT_EQ(FileBytes(), old);
}

TEST_F(VysledkyHry, AHistoryInUtf16OrUtf8WithCrLineEndsLoadsItsGames)
{
    const QString text = QString::fromUtf8("[Game0]\rGameStart=05.12.2026 21:07:09\rBoardSize=2\r"
                                           "Player0Name=Jiří 日本\rPlayer0Skore=4\r[Game1]\r"
                                           "BoardSize=0\r");
    // The byte order mark FF FE announces little-endian UTF-16, so the loop appends the low byte
    // of a character before the high one. The Japanese characters in the name do not exist in code
    // page 1250; they come through only if the encoding is recognised.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : text)
        utf16.append(static_cast<char>(c.unicode() & 0xFF))
            .append(static_cast<char>(c.unicode() >> 8));
    for (const QByteArray& bytes : {utf16, "\xEF\xBB\xBF" + text.toUtf8()}) {
        EXPECT_EQ(Summary(Loaded(bytes)),
                  (std::vector<std::string>{
                      "2||2026-12-05 21:07:09.000|1899-12-30 00:00:00.000|Jiří 日本:4:0:0",
                      "0||1899-12-30 00:00:00.000|1899-12-30 00:00:00.000|"}));
    }
}

TEST_F(VysledkyHry, AHistoryLargerThanTheCapIsNotRead)
{
    QByteArray file = "[Game0]\r\nBoardSize=1\r\n;";
    // Fills the file to exactly 16 MiB, counting what is already in it; the filling belongs to the
    // line that starts with a semicolon and changes no value. That size is still read, and a
    // single byte more gives an empty history.
    file.append(16 * 1024 * 1024 - file.size(), 'x');
    EXPECT_EQ(Loaded(file).Count(), 1);
    EXPECT_EQ(Loaded(file + "\n").Count(), 0);
}

namespace {

// One row: what to put in the folder, how many games a load must then find, and whether NotAFile
// must report that something other than a file has the history's name.
struct PlaceCase {
    const char* what;
    // Puts something in the history's place, or in a pending file's; the folder is given.
    std::function<void(const QString& folder)> make;
    int games;
    bool notAFile;
};

class VysledkyHryPlace : public VysledkyHryFixture<PlaceCase> {
protected:
    // Loads on another thread, so that a reading that blocks fails the test instead of
    // hanging it: a pipe that has no writer blocks whoever opens it to read.
    void LoadWithWatchdog()
    {
        auto loading = std::async(std::launch::async, [this] { history.LoadFromFile(path); });
        // Only a guard against a hang, far beyond what any machine takes.
        if (loading.wait_for(120s) != std::future_status::ready) {
            ADD_FAILURE() << "the reading blocked";
            for (const QString& name : QDir(dir.path()).entryList(QDir::System | QDir::Hidden)) {
                const int fd =
                    ::open(QFile::encodeName(dir.filePath(name)).constData(), O_RDWR | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        // Joins the thread and passes on an exception from the load, so a load that raises fails
        // the test as well.
        loading.get();
    }

    // The kind of each entry of the folder and where the links lead, to see that nothing
    // changed.
    QStringList Entries() const
    {
        QStringList entries;
        for (const QFileInfo& entry : QDir(dir.path())
                                          .entryInfoList(QDir::AllEntries | QDir::System |
                                                             QDir::Hidden | QDir::NoDotAndDotDot,
                                                         QDir::Name)) {
            // Uses lstat so that a link is described itself and not what it leads to. The mode
            // includes the kind of the entry, so a pipe replaced by a regular file of the same
            // name would show.
            struct stat status {};
            ::lstat(QFile::encodeName(entry.filePath()).constData(), &status);
            entries.append(entry.fileName() + u' ' + QString::number(status.st_mode, 8) + u' ' +
                           entry.symLinkTarget() + u' ' + QString::number(status.st_size));
        }
        return entries;
    }
};

void MakeFifo(const QString& name)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0) << strerror(errno);
}

void Link(const QString& target, const QString& name)
{
    ASSERT_TRUE(QFile::link(target, name));
}

void WriteGame(const QString& name)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Game0]\r\nBoardSize=1\r\nPlayer0Name=Eva\r\nPlayer0Skore=3\r\n");
}

} // namespace

TEST_P(VysledkyHryPlace, SomethingOtherThanAFileIsNeitherReadNorMovedNorWrittenOver)
{
    GetParam().make(dir.path());
    const QStringList before = Entries();
    LoadWithWatchdog();
    EXPECT_EQ(history.Count(), GetParam().games);
    EXPECT_EQ(history.NotAFile(), GetParam().notAFile);
    EXPECT_TRUE(history.MovedAside().isEmpty());
    EXPECT_EQ(Entries(), before);
    // The remaining rows have a regular file behind the name, and saving there is allowed, so the
    // refusals below do not apply to them.
    if (!GetParam().notAFile)
        return;
    AddGame(0, {{"A", 1}});
    EXPECT_THROW(history.SaveToFile(path), KartixError);
    history.Clear();
    // The empty history takes the way that deletes the file and not the one that writes it. Both
    // must refuse, or a pipe or a link would disappear when the player clears the history.
    EXPECT_THROW(history.SaveToFile(path), KartixError);
    EXPECT_EQ(Entries(), before);
}

// What a link leads to decides: a device, a pipe or a folder is refused, while a file with a game
// is read. Odd things under the names of pending files are passed over, so the game in the history
// itself still loads and NotAFile stays false.
INSTANTIATE_TEST_SUITE_P(
    VysledkyHry, VysledkyHryPlace,
    ::testing::Values(
        PlaceCase{"a pipe", [](const QString& d) { MakeFifo(d + "/vysledky.ini"); }, 0, true},
        PlaceCase{"a folder",
                  [](const QString& d) { ASSERT_TRUE(QDir(d).mkpath("vysledky.ini/kept")); }, 0,
                  true},
        PlaceCase{"a link to a device",
                  [](const QString& d) { Link("/dev/null", d + "/vysledky.ini"); }, 0, true},
        PlaceCase{"a link to a pipe",
                  [](const QString& d) {
                      MakeFifo(d + "/pipe");
                      Link(d + "/pipe", d + "/vysledky.ini");
                  },
                  0, true},
        PlaceCase{"a link to a folder",
                  [](const QString& d) {
                      ASSERT_TRUE(QDir(d).mkpath("folder"));
                      Link(d + "/folder", d + "/vysledky.ini");
                  },
                  0, true},
        PlaceCase{"a link to a file with a game",
                  [](const QString& d) {
                      WriteGame(d + "/games.ini");
                      Link(d + "/games.ini", d + "/vysledky.ini");
                  },
                  1, false},
        PlaceCase{"pending files that are a pipe, a link to a pipe and a folder",
                  [](const QString& d) {
                      WriteGame(d + "/vysledky.ini");
                      MakeFifo(d + "/vysledky.ini.pending.1");
                      MakeFifo(d + "/pipe");
                      Link(d + "/pipe", d + "/vysledky.ini.pending.2");
                      ASSERT_TRUE(QDir(d).mkpath("vysledky.ini.pending.3"));
                  },
                  1, false}));

TEST_F(VysledkyHry, ALinkIsWrittenThroughOnlyToARegularFile)
{
    WriteGame(dir.filePath("games.ini"));
    Link(dir.filePath("games.ini"), path);
    history.LoadFromFile(path);
    AddGame(0, {{"A", 1}});
    history.SaveToFile(path);
    // The save must replace the content of the file behind the link and keep the link. Renaming a
    // new file over the link's own name would cut the connection and leave games.ini with its one
    // old game.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), dir.filePath("games.ini"));
    TVysledkyHry loaded(formats);
    loaded.LoadFromFile(dir.filePath("games.ini"));
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"games.ini", "vysledky.ini"}));
}

// An earlier version reads such a game whole and passes over the one new key.
TEST_F(VysledkyHry, AGamePlayedWithOtherPairsSaysHowInAKeyOfItsOwnAfterTheOldOnes)
{
    AddGame(1, {{"Eva", 3}}, At(2026, 3, 7, 9, 0, 0), At(2026, 3, 7, 9, 5, 0), "Zvířátka");
    // Added second, so it is Game0 in the file, and the game with standard pairs becomes Game1.
    // The checks below split the bytes at "[Game1]" to look at the two sections apart.
    AddGame(0, {{"Eva", 8}}, At(2026, 3, 7, 10, 0, 0), At(2026, 3, 7, 10, 5, 0), "Zvířátka")
        ->Pairing = 1;
    history.SaveToFile(path);
    const QByteArray bytes = FileBytes();
    const qsizetype second = bytes.indexOf("[Game1]");
    EXPECT_TRUE(bytes.left(second).endsWith("Pairing=1\r\n")) << bytes.toStdString();
    EXPECT_FALSE(bytes.mid(second).contains("Pairing")) << "the same pictures write nothing new";

    TVysledkyHry loaded(formats);
    loaded.LoadFromFile(path);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.Items(0)->Pairing, 1);
    EXPECT_EQ(loaded.Items(1)->Pairing, 0);
    EXPECT_EQ(loaded.Items(0)->Players.Items(0)->Score(), 8);
}

// Keys that earlier versions pass over, written only for a game not played the standard way.
TEST_F(VysledkyHry, WaysToPlayAndThePauseAreWrittenOnlyWhenTheyAreNotTheStandardOnes)
{
    AddGame(1, {{"Eva", 5}}, 1000.25, 1000.5);
    TVysledekHry* ways = AddGame(0, {{"Jan", 8}}, 1001.25, 1001.5);
    ways->FacesFromWholeSet = true;
    ways->MissLook = MissLookCode::FourSeconds;
    ways->PausedSeconds = 95;
    history.SaveToFile(path);
    const QByteArray bytes = FileBytes();
    EXPECT_EQ(bytes.count("FacesFromWholeSet=1"), 1);
    EXPECT_EQ(bytes.count("MissLook=1"), 1);
    EXPECT_EQ(bytes.count("PausedSeconds=95"), 1);
    const int standard = bytes.indexOf("[Game1]");
    // Without this check a missing section would give -1, and mid would then search the whole file
    // instead of the second section.
    ASSERT_GT(standard, 0);
    EXPECT_FALSE(bytes.mid(standard).contains("FacesFromWholeSet"));
    EXPECT_FALSE(bytes.mid(standard).contains("MissLook"));
    EXPECT_FALSE(bytes.mid(standard).contains("Paused"));

    const TVysledkyHry loaded = Loaded(bytes);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_TRUE(loaded.Items(0)->FacesFromWholeSet);
    EXPECT_EQ(loaded.Items(0)->MissLook, MissLookCode::FourSeconds);
    EXPECT_EQ(loaded.Items(0)->PausedSeconds, 95);
    EXPECT_FALSE(loaded.Items(1)->FacesFromWholeSet);
    EXPECT_EQ(loaded.Items(1)->MissLook, MissLookCode::TwoSeconds);
    EXPECT_EQ(loaded.Items(1)->PausedSeconds, 0);

    // Values outside the known range must not cost the game: 2 for the flag, 7 for the look and -4
    // seconds fall back to false, two seconds and 0, while the record itself is still loaded.
    const TVysledkyHry broken =
        Loaded("[Game0]\r\nBoardSize=0\r\nPlayer0Skore=1\r\nFacesFromWholeSet=2\r\n"
               "MissLook=7\r\nPausedSeconds=-4\r\n");
    ASSERT_EQ(broken.Count(), 1);
    EXPECT_FALSE(broken.Items(0)->FacesFromWholeSet);
    EXPECT_EQ(broken.Items(0)->MissLook, MissLookCode::TwoSeconds);
    EXPECT_EQ(broken.Items(0)->PausedSeconds, 0);
}
