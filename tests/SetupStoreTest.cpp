// SPDX-License-Identifier: MIT
#include "settings/SetupStore.h"

#include "support/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Only guards against a read that waits on a pipe: the store takes moments.
constexpr std::chrono::seconds Watchdog{60};
const QByteArray KeptContent("Sounds=false\n[Game]\nBoardSize=1\n");

// The thing at a path as it lies there, links not followed: its type, its owner, and a regular
// file's content.
QString Fingerprint(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    QString text = QStringLiteral("%1 of %2").arg(status.st_mode & S_IFMT).arg(status.st_uid);
    if (S_ISLNK(status.st_mode))
        text += QStringLiteral(" to ") + QFileInfo(path).symLinkTarget();
    if (S_ISREG(status.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text += u' ' + QString::fromUtf8(file.readAll());
    }
    return text;
}

// Lets a read that waits on a pipe go on: it opens and gets the end of the file at once.
void ReleasePipes(const QString& folder)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QByteArray name = QFile::encodeName(entries.next());
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
            continue;
        if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close(fd);
        ::unlink(name.constData());
    }
}

bool WriteBytes(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool Link(const QString& target, const QString& link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

bool MakeNullDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool IsRoot()
{
    return ::geteuid() == 0;
}

// Where a case puts its things: the setup file, its folder, and a file in another folder for
// links to lead to.
struct Place {
    QString file;
    QString folder;
    QString other;
};

struct PlaceCase {
    const char* what;
    // Puts the case's things in place; false when the machine does not allow it.
    std::function<bool(const Place&)> make;
    // What the file holds is read, or the defaults are given.
    bool read;
    // A change reaches the file, or the file a link leads to.
    bool written;
    bool toldOnRead;
    bool toldOnWrite;
    // Permissions that keep the store out, set after the things are in place.
    std::function<void(const Place&)> restrict = nullptr;
};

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

    // Reads and changes the setup in each case's place, on another thread so that a store that
    // waits for ever fails the case instead of stalling the tests.
    void CheckPlaces(const std::vector<PlaceCase>& cases);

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
    ASSERT_EQ(read.game.players.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.game.players[i].name, game.players[i].name) << i;
        EXPECT_EQ(read.game.players[i].role, game.players[i].role) << i;
        EXPECT_EQ(read.game.players[i].level, game.players[i].level) << i;
    }
    EXPECT_EQ(read.game.boardSize, 2);
    EXPECT_EQ(read.game.pictureSet, QStringLiteral("animals"));
    EXPECT_FALSE(read.sounds);
    EXPECT_EQ(read.computerWaitsForSpeech, true);
    ASSERT_TRUE(read.window);
    EXPECT_EQ(read.window->geometry, QRect(40, 30, 500, 400));
    EXPECT_TRUE(read.window->maximized);

    game.players.resize(2);
    store.WriteGame(game);
    EXPECT_EQ(SetupStore(File()).Read().game.players.size(), 2);
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Player3")) << "players no longer chosen are dropped";
}

TEST_F(SetupStoreTest, EachReadSeesTheFileAsItIsAndLeavesNoCopyInTheTemporaryFolder)
{
    const QTemporaryDir temporary;
    const QByteArray before = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&before] { qputenv("TMPDIR", before); });
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    SetupStore store(File());
    QStringList problems;
    store.OnProblem = [&problems](const QString& text) { problems.append(text); };
    // Of the same size, one right after the other.
    for (const QByteArray& content :
         {QByteArray("[Game]\nBoardSize=1\n"), QByteArray("[Game]\nBoardSize=2\n"),
          QByteArray("[Game]\nBoardSize=0\n")}) {
        WriteFile(content);
        EXPECT_EQ(store.Read().game.boardSize, content.at(17) - '0');
    }
    EXPECT_TRUE(
        QDir(temporary.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(problems.isEmpty());

    // Without a temporary folder the game starts with the defaults, and says why.
    const QString notAFolder = temporary.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    EXPECT_EQ(store.Read().game.boardSize, 0);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("nelze zapsat dočasný soubor")));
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

void SetupStoreTest::CheckPlaces(const std::vector<PlaceCase>& cases)
{
    for (const PlaceCase& c : cases) {
        const QTemporaryDir root;
        const Place place{root.filePath(QStringLiteral("Kartix/kartix.conf")),
                          root.filePath(QStringLiteral("Kartix")),
                          root.filePath(QStringLiteral("elsewhere/other.conf"))};
        QDir().mkpath(place.folder);
        QDir().mkpath(QFileInfo(place.other).path());
        ASSERT_TRUE(c.make(place)) << c.what;
        const QString fileBefore = Fingerprint(place.file);
        const QString otherBefore = Fingerprint(place.other);
        const QString folderBefore = Fingerprint(place.folder);
        if (c.restrict)
            c.restrict(place);

        SetupStore store(place.file);
        QStringList toldOnRead;
        QStringList toldOnWrite;
        QStringList* told = &toldOnRead;
        store.OnProblem = [&told](const QString& text) { told->append(text); };
        std::future<KeptSetup> done = std::async(std::launch::async, [&] {
            const KeptSetup setup = store.Read();
            told = &toldOnWrite;
            KeptGame game;
            game.boardSize = 2;
            store.WriteGame(game);
            store.WriteSounds(true);
            return setup;
        });
        if (done.wait_for(Watchdog) != std::future_status::ready) {
            ADD_FAILURE() << c.what << ": the store waits for ever";
            while (done.wait_for(Watchdog) != std::future_status::ready)
                ReleasePipes(root.path());
        }
        const KeptSetup setup = done.get();
        if (c.restrict) {
            ::chmod(QFile::encodeName(place.folder).constData(), 0700);
            ::chmod(QFile::encodeName(place.file).constData(), 0600);
        }

        EXPECT_EQ(!setup.sounds, c.read) << c.what;
        EXPECT_EQ(setup.game.boardSize, c.read ? 1 : 0) << c.what;
        EXPECT_EQ(toldOnRead.size(), c.toldOnRead ? 1 : 0) << c.what;
        EXPECT_EQ(toldOnWrite.size(), c.toldOnWrite ? 2 : 0) << c.what << ": told at each change";
        for (const QString& text : toldOnRead + toldOnWrite)
            EXPECT_TRUE(text.contains(place.file)) << c.what << ": " << text.toStdString();
        const KeptSetup after = SetupStore(place.file).Read();
        if (c.written) {
            EXPECT_EQ(after.game.boardSize, 2) << c.what;
            EXPECT_TRUE(after.sounds) << c.what;
            if (fileBefore != QStringLiteral("nothing")) {
                EXPECT_EQ(Fingerprint(place.file).section(u' ', 0, 2),
                          fileBefore.section(u' ', 0, 2))
                    << c.what << ": a link stays a link";
            }
        } else {
            EXPECT_EQ(Fingerprint(place.file), fileBefore) << c.what << ": left as it was";
            EXPECT_EQ(Fingerprint(place.other), otherBefore) << c.what << ": left as it was";
            EXPECT_EQ(Fingerprint(place.folder), folderBefore) << c.what << ": left as it was";
        }
        QDirIterator entries(root.path(), QDir::AllEntries | QDir::System | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString name = QFileInfo(entries.next()).fileName();
            EXPECT_FALSE(name.startsWith(QStringLiteral("kartix.conf.")) ||
                         name.startsWith(QStringLiteral("other.conf.")))
                << c.what << ": " << name.toStdString() << " is left behind";
        }
    }
}

TEST_F(SetupStoreTest, OnlyARegularFileIsReadAndOnlyAFileOfTheUsersOwnIsReplaced)
{
    const auto kept = [](const Place& p) { return WriteBytes(p.file, KeptContent); };
    const auto keptElsewhere = [](const Place& p) { return WriteBytes(p.other, KeptContent); };
    const auto pipe = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    CheckPlaces({
        {"a regular file", kept, true, true, false, false},
        {"no file", [](const Place&) { return true; }, false, true, false, false},
        {"no folder", [](const Place& p) { return QDir(p.folder).removeRecursively(); }, false,
         true, false, false},
        {"a link to a file of the user's own",
         [&](const Place& p) { return keptElsewhere(p) && Link(p.other, p.file); }, true, true,
         false, false},
        {"a relative link to a link to a file of the user's own",
         [&](const Place& p) {
             return keptElsewhere(p) && Link(p.other, p.folder + QStringLiteral("/second")) &&
                    Link(QStringLiteral("second"), p.file);
         },
         true, true, false, false},
        {"a link that leads nowhere", [](const Place& p) { return Link(p.other, p.file); }, false,
         false, false, true},
        {"a link to itself", [](const Place& p) { return Link(p.file, p.file); }, false, false,
         true, true},
        {"a pipe", [&](const Place& p) { return pipe(p.file); }, false, false, true, true},
        {"a link to a pipe", [&](const Place& p) { return pipe(p.other) && Link(p.other, p.file); },
         false, false, true, true},
        {"a folder", [](const Place& p) { return QDir().mkpath(p.file); }, false, false, true,
         true},
        {"a file in place of the folder",
         [](const Place& p) {
             return QDir(p.folder).removeRecursively() && WriteBytes(p.folder, KeptContent);
         },
         false, false, true, true},
    });
}

TEST_F(SetupStoreTest, NoDeviceAndNoFileOfAnotherUserIsReplacedEvenByRoot)
{
    if (!IsRoot())
        GTEST_SKIP() << "only root makes devices and files of other users";
    CheckPlaces({
        {"a device", [](const Place& p) { return MakeNullDevice(p.file); }, false, false, true,
         true},
        {"a link to a device",
         [](const Place& p) { return MakeNullDevice(p.other) && Link(p.other, p.file); }, false,
         false, true, true},
        {"a link to a file of another user",
         [](const Place& p) {
             return WriteBytes(p.other, KeptContent) &&
                    ::chown(QFile::encodeName(p.other).constData(), 65534, 65534) == 0 &&
                    Link(p.other, p.file);
         },
         true, false, false, true},
    });
}

TEST_F(SetupStoreTest, WhatTheUserMayNotReadOrWriteIsLeftAsItWas)
{
    if (IsRoot())
        GTEST_SKIP() << "root reads and writes past every permission";
    const auto kept = [](const Place& p) { return WriteBytes(p.file, KeptContent); };
    const auto mode = [](const QString& path, mode_t mode) {
        ::chmod(QFile::encodeName(path).constData(), mode);
    };
    CheckPlaces({
        {"a link to the null device",
         [](const Place& p) { return Link(QStringLiteral("/dev/null"), p.file); }, false, false,
         true, true},
        {"a read-only folder", kept, true, false, false, true,
         [&](const Place& p) { mode(p.folder, 0500); }},
        {"an unreadable folder", kept, false, false, true, true,
         [&](const Place& p) { mode(p.folder, 0); }},
        {"an unreadable file", kept, false, false, true, true,
         [&](const Place& p) { mode(p.file, 0200); }},
    });
}

TEST_F(SetupStoreTest, TheFileIsWrittenAsEarlierVersionsWroteItAndKeepsWhatItDoesNotKnow)
{
    WriteFile("; mine\n[Game]\nFuture=later version\nBoardSize=0\n[Extra]\nkey=\"a, b\"\n");
    const SetupStore store(File());
    KeptGame game;
    game.players = {{QString::fromUtf8("Žofie \"Ž\", =;#"), PlayerRole::Computer, 3},
                    {QStringLiteral(" Eva "), PlayerRole::User, 0}};
    game.boardSize = 1;
    game.pictureSet = QStringLiteral("ovoce");
    store.WriteGame(game);
    store.WriteSounds(false);
    store.WriteWindow({QRect(-5, 7, 640, 480), true});

    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[General]\nSounds=false\n\n"
                                         "[Extra]\nkey=\"a, b\"\n\n"
                                         "[Game]\nBoardSize=1\nFuture=later version\n"
                                         "PictureSet=ovoce\nPlayers=2\n\n"
                                         "[Player1]\nLevel=3\n"
                                         "Name=\"\xc5\xbd"
                                         "ofie \\\"\xc5\xbd\\\", =;#\"\nRole=1\n\n"
                                         "[Player2]\nLevel=0\nName=\" Eva \"\nRole=0\n\n"
                                         "[Window]\nHeight=480\nMaximized=true\nWidth=640\n"
                                         "X=-5\nY=7\n"));
}

// The way the pairs are made is kept; a broken or unknown one gives the same pictures, and the
// same pictures leave no key behind, so the file stays as earlier versions wrote it.
TEST_F(SetupStoreTest, ThePairingIsKeptAndOnlyAnotherWayThanTheSamePicturesIsWritten)
{
    const SetupStore store(File());
    KeptGame game;
    game.pairing = 2;
    store.WriteGame(game);
    EXPECT_EQ(SetupStore(File()).Read().game.pairing, 2);
    game.pairing = 0;
    store.WriteGame(game);
    EXPECT_EQ(SetupStore(File()).Read().game.pairing, 0);
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Pairing"));
    file.close();

    for (const char* broken :
         {"[Game]\nPairing=3\n", "[Game]\nPairing=-1\n", "[Game]\nPairing=w\n"}) {
        WriteFile(broken);
        EXPECT_EQ(SetupStore(File()).Read().game.pairing, 0) << broken;
    }
}

TEST_F(SetupStoreTest, WaysToPlayAreKeptOnlyWhenTheyAreNotTheStandardOnes)
{
    const SetupStore store(File());
    KeptGame game;
    game.facesFromWholeSet = true;
    game.missLook = 2;
    store.WriteGame(game);
    KeptSetup read = SetupStore(File()).Read();
    EXPECT_TRUE(read.game.facesFromWholeSet);
    EXPECT_EQ(read.game.missLook, 2);

    store.WriteGame(KeptGame{});
    read = SetupStore(File()).Read();
    EXPECT_FALSE(read.game.facesFromWholeSet);
    EXPECT_EQ(read.game.missLook, 0);
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("FacesFromWholeSet")) << content.toStdString();
    EXPECT_FALSE(content.contains("MissLook")) << content.toStdString();
    file.close();

    for (const char* broken : {"[Game]\nFacesFromWholeSet=1\nMissLook=3\n",
                               "[Game]\nFacesFromWholeSet=yes\nMissLook=-1\n"}) {
        WriteFile(broken);
        read = SetupStore(File()).Read();
        EXPECT_FALSE(read.game.facesFromWholeSet) << broken;
        EXPECT_EQ(read.game.missLook, 0) << broken;
    }
}
