// SPDX-License-Identifier: MIT
#include "settings/SetupStore.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the game setup, the switches and the window placement to a settings file in a temporary
// folder and checks what is read back from good, broken and absent files. The fixture gives every
// test a new folder, and File names the path that the stores and WriteFile share. The first two
// tests read through a newly made SetupStore, as after a restart, so a value can only come from
// the file. WriteFile puts raw bytes there for content made by hand.
class SetupStoreTest : public ::testing::Test {
protected:
    QString File() const { return folder.path() + QStringLiteral("/Kartix/kartix.conf"); }
    void WriteFile(const QByteArray& content) const
    {
        // Opening a file does not create its folder. mkpath also succeeds when an earlier case has
        // already made it.
        QDir().mkpath(folder.path() + QStringLiteral("/Kartix"));
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
};

struct BrokenCase {
    const char* what;
    // A null array means that no file is written at all.
    QByteArray content;
    int players;
    // The three fields for the first player are checked against player 1 alone.
    QString firstName;
    int firstLevel;
    PlayerRole firstRole;
    int boardSize;
    QString pictureSet;
    bool sounds;
    // Tells whether a window is read at all; its geometry is not compared.
    bool window;
};

} // namespace

TEST_F(SetupStoreTest, WhatIsWrittenIsReadBackAfterARestart)
{
    const SetupStore store(File());
    KeptGame game;
    // The names hold what a settings file may treat specially: outer spaces, a comma, an equals
    // sign, a semicolon, brackets and a letter outside ASCII. One is empty, and all must come back
    // unchanged.
    game.players = {{QStringLiteral(" Eva "), PlayerRole::User, 0},
                    {QStringLiteral("Novák, Jan"), PlayerRole::Computer, 3},
                    {QString::fromUtf8("Žofie =;#[x]"), PlayerRole::Computer, 4},
                    {QString(), PlayerRole::User, 1}};
    game.boardSize = 2;
    game.pictureSet = QStringLiteral("animals");
    store.WriteGame(game);
    store.WriteSounds(false);
    store.WriteComputerWaitsForSpeech(true);
    store.WriteWindow({QRect(40, 30, 500, 400), true});
    ASSERT_TRUE(QFile::exists(File())) << "the folder is made and the file written at once";

    const KeptSetup read = SetupStore(File()).Read();
    // The loop below indexes four players, so a wrong count must end the test first.
    ASSERT_EQ(read.game.players.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.game.players[i].name, game.players[i].name) << i;
        EXPECT_EQ(read.game.players[i].role, game.players[i].role) << i;
        EXPECT_EQ(read.game.players[i].level, game.players[i].level) << i;
    }
    EXPECT_EQ(read.game.boardSize, 2);
    EXPECT_EQ(read.game.pictureSet, QStringLiteral("animals"));
    EXPECT_FALSE(read.sounds);
    EXPECT_TRUE(read.computerWaitsForSpeech);
    ASSERT_TRUE(read.window);
    EXPECT_EQ(read.window->geometry, QRect(40, 30, 500, 400));
    EXPECT_TRUE(read.window->maximized);

    game.players.resize(2);
    store.WriteGame(game);
    EXPECT_EQ(SetupStore(File()).Read().game.players.size(), 2);
    // The raw file is searched because Read returns just the two players and would not show a
    // third one left behind.
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Player3")) << "players no longer chosen are dropped";
}

TEST_F(SetupStoreTest, BrokenValuesGiveTheirDefaultsAndTheRestIsKept)
{
    // A bad value falls back to its default without being moved to the nearest limit: level 5
    // gives 0, and 10,000 players give 1. Its neighbours survive, so "wrong types" still yields
    // Eva and fruit. A window is dropped as a whole when its height is missing or when X plus
    // Width would exceed the range of int.
    const BrokenCase cases[] = {
        {"no file", QByteArray(), 1, QString(), 0, PlayerRole::User, 0, QString(), true, false},
        {"garbage", QByteArray("\x00\xff[[[=\n\x01\x02=\n", 12), 1, QString(), 0, PlayerRole::User,
         0, QString(), true, false},
        {"wrong types",
         "Sounds=maybe\n[Game]\nPlayers=two\nBoardSize=1.5\nPictureSet=fruit\n"
         "[Player1]\nName=Eva\nRole=computer\nLevel=x\n",
         1, QStringLiteral("Eva"), 0, PlayerRole::User, 0, QStringLiteral("fruit"), true, false},
        {"out-of-range levels, roles and sizes",
         "Sounds=false\n[Game]\nPlayers=2\nBoardSize=3\n"
         "[Player1]\nName=Eva\nRole=2\nLevel=5\n[Player2]\nLevel=-1\n",
         2, QStringLiteral("Eva"), 0, PlayerRole::User, 0, QString(), false, false},
        {"10,000 players", "[Game]\nPlayers=10000\nBoardSize=2\n[Player1]\nName=Eva\nLevel=3\n", 1,
         QStringLiteral("Eva"), 3, PlayerRole::User, 2, QString(), true, false},
        {"a list, a variant and a control character are no names",
         "[Game]\nPlayers=3\n[Player1]\nName=a, "
         "b\nRole=1\n[Player2]\nName=@Variant(\\0\\0\\0\\x7f)\n"
         "[Player3]\nName=\x01\n",
         3, QString(), 0, PlayerRole::Computer, 0, QString(), true, false},
        {"a window without its height", "[Window]\nX=10\nY=10\nWidth=500\n[Game]\nBoardSize=1\n", 1,
         QString(), 0, PlayerRole::User, 1, QString(), true, false},
        {"a window far beyond any screen is still read; the window places it",
         "[Window]\nX=5000\nY=-5000\nWidth=500\nHeight=400\nMaximized=yes\n", 1, QString(), 0,
         PlayerRole::User, 0, QString(), true, true},
        {"a window beyond the coordinates of any desktop",
         "[Window]\nX=2147483647\nY=0\nWidth=2147483647\nHeight=400\n", 1, QString(), 0,
         PlayerRole::User, 0, QString(), true, false},
    };
    for (const BrokenCase& c : cases) {
        // Without this the file of the previous case would still be there for a case that writes
        // none.
        QFile::remove(File());
        if (!c.content.isNull())
            WriteFile(c.content);
        const KeptSetup setup = SetupStore(File()).Read();
        // players[0] is used below, so the count is settled first; even with no file one player is
        // expected.
        ASSERT_EQ(setup.game.players.size(), c.players) << c.what;
        EXPECT_EQ(setup.game.players[0].name, c.firstName) << c.what;
        EXPECT_EQ(setup.game.players[0].level, c.firstLevel) << c.what;
        EXPECT_EQ(setup.game.players[0].role, c.firstRole) << c.what;
        // The expected level covers player 1 only, while a bad one may belong to another, such as
        // the -1 of Player2.
        for (const KeptPlayer& player : setup.game.players) {
            EXPECT_GE(player.level, 0) << c.what;
            EXPECT_LE(player.level, SetupStore::MaxLevel) << c.what;
        }
        EXPECT_EQ(setup.game.boardSize, c.boardSize) << c.what;
        EXPECT_EQ(setup.game.pictureSet, c.pictureSet) << c.what;
        EXPECT_EQ(setup.sounds, c.sounds) << c.what;
        EXPECT_EQ(setup.window.has_value(), c.window) << c.what;
        if (setup.window) {
            // The one case with a window says Maximized=yes, which is not taken as true.
            EXPECT_FALSE(setup.window->maximized) << c.what;
        }
    }
}

TEST_F(SetupStoreTest, StoreWithoutAFileKeepsNothing)
{
    const SetupStore store{QString()};
    store.WriteSounds(false);
    // True is the default, so the false written above was kept neither on disk nor in the store.
    EXPECT_TRUE(store.Read().sounds);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
