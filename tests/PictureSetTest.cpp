// SPDX-License-Identifier: MIT
#include "sets/PictureSet.h"
#include "bitmaps/PictureMemoryBudget.h"
#include "core/Cp1250.h"
#include "core/IniFile.h"
#include "core/KartixError.h"
#include "players/IntList.h"
#include "support/QtPrinters.h"
#include "support/SetIni.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

#include <sys/stat.h>

namespace {

// Picture k of a test set is k + 1 pixels wide, so its number can be read back from the set.
int WidthOf(int number)
{
    // Without the + 1, picture 0 would have no width, and QImage makes a null image of that.
    return number + 1;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT in a helper returns from the helper alone; the test that called it runs on
    // with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void WriteBitmap(const QString& path, int width)
{
    QImage image(width, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

// Gives each test a fresh temporary folder and an empty set, as gtest builds a new fixture object
// for each. Folders are made through MakeSet and then damaged by the test, and LoadError and
// ExpectPicturesInNumberOrder tell how far a load came.
class PictureSet : public ::testing::Test {
protected:
    // A set folder with the pictures 0 .. count - 1.
    QString MakeSet(const QString& name, int count = TPictureSet::PictureCount)
    {
        const QString folder = dir.filePath(name);
        // mkpath also makes the parents, which names such as sets/a-unnamed need. An existing
        // folder is kept and its numbered pictures are written anew, so a loop can call MakeSet
        // again to mend what it damaged.
        QDir().mkpath(folder);
        for (int number = 0; number < count; ++number)
            WriteBitmap(Picture(folder, number), WidthOf(number));
        return folder;
    }
    static QString Picture(const QString& folder, int number)
    {
        return QDir(folder).filePath(QString::number(number) + ".bmp");
    }
    // The message of the error that loading the folder raises; empty when it loads.
    QString LoadError(const QString& folder)
    {
        try {
            set.LoadFromFolder(folder);
        } catch (const KartixError& error) {
            return error.Message();
        }
        return {};
    }
    void ExpectPicturesInNumberOrder(int count)
    {
        // The count is asserted first because Items throws ListIndexError for an index past the
        // end.
        ASSERT_EQ(set.Count(), count);
        for (int number = 0; number < count; ++number)
            EXPECT_EQ(set.Items(number).SourceSize().width(), WidthOf(number)) << number;
    }

    QTemporaryDir dir;
    TPictureSet set;
};

TEST_F(PictureSet, LoadsAllPicturesByNumberAndReplacesWhatItHeld)
{
    // Were this empty picture kept, the load would end with 34 pictures and each width would be
    // off by one.
    set.AddPicture();
    set.LoadFromFolder(MakeSet("full") + "/");
    ExpectPicturesInNumberOrder(33);
    set.LoadFromFolder(MakeSet("again"));
    ExpectPicturesInNumberOrder(33);
}

TEST_F(PictureSet, MissingPictureStopsTheLoadWithThePicturesBeforeItLoaded)
{
    for (const int missing : {32, 20, 0}) {
        const QString folder = MakeSet(QString::number(missing));
        QFile::remove(Picture(folder, missing));
        // The set holds 33 pictures before the failing load, so the counts of 32, 20 and 0
        // afterwards show that the old ones were dropped.
        set.LoadFromFolder(MakeSet("full"));

        EXPECT_EQ(LoadError(folder), QString::fromUtf8("Neúplná sada obrázků")) << missing;
        ExpectPicturesInNumberOrder(missing);
    }
}

TEST_F(PictureSet, MissingFolderIsAnIncompleteSet)
{
    EXPECT_EQ(LoadError(dir.filePath("nowhere")), QString::fromUtf8("Neúplná sada obrázků"));
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(PictureSet, FolderNamedLikeAPictureCountsAsMissing)
{
    const QString folder = MakeSet("folder");
    QFile::remove(Picture(folder, 0));
    QDir(folder).mkdir("0.bmp");

    EXPECT_EQ(LoadError(folder), QString::fromUtf8("Neúplná sada obrázků"));
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(PictureSet, PictureThatDoesNotDecodeAsBitmapStopsTheLoadAndStaysEmpty)
{
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(png.save(&buffer, "PNG"));
    }
    // A picture named .bmp is decoded as a bitmap whatever it holds.
    for (const QByteArray& content : {QByteArray("not a picture"), QByteArray(), pngBytes}) {
        const QString folder = MakeSet("broken");
        WriteFile(Picture(folder, 5), content);

        const QString message = LoadError(folder);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Picture(folder, 5))))
            << message.toStdString();
        // Unlike a missing file, one that cannot be decoded takes its place in the list as an
        // empty picture: 0 to 4 are loaded and 5 is null, which makes six.
        ASSERT_EQ(set.Count(), 6);
        EXPECT_FALSE(set.Items(4).IsNull());
        EXPECT_TRUE(set.Items(5).IsNull());
    }
}

TEST_F(PictureSet, LargePicturesAreKeptAtTheBoundAndAMissingOneStillStopsTheLoad)
{
    // Picture k is 480 x 400 and as red as its number, so the order can be read back. The set
    // is large enough to be read on the worker threads.
    const QString folder = dir.filePath("large");
    QDir().mkpath(folder);
    const auto write = [&](int number) {
        // One picture is 480 * 400 * 3 = 576000 bytes of pixels, so all 33 come to about 19 MB.
        QImage image(480, 400, QImage::Format_RGB888);
        // The highest red is 32 * 7 = 224, which fits in a byte, so each picture has a red of its
        // own.
        image.fill(qRgb(number * 7, 10, 20));
        ASSERT_TRUE(image.save(Picture(folder, number), "BMP"));
    };
    for (int number = 0; number < TPictureSet::PictureCount; ++number)
        write(number);
    // The picture keeps its shape within the bound: 480 / 60 = 8 is the larger reduction, and 400
    // / 8 = 50 gives the 60 x 50 expected below.
    set.SetPictureBound(QSize(60, 60));
    const auto expectLoadedInOrder = [&](int count) {
        ASSERT_EQ(set.Count(), count);
        for (int number = 0; number < count; ++number) {
            ASSERT_EQ(set.Items(number).SourceSize(), QSize(60, 50)) << number;
            const QImage shown = set.Items(number).Scaled(QSize(60, 50), 1).toImage();
            EXPECT_EQ(shown.pixel(30, 25), qRgb(number * 7, 10, 20)) << number;
        }
    };

    std::vector<int> progress;
    // The callback fills a plain vector without a lock and must be told 1, 2, 3 up to 33 in turn,
    // in whatever order the workers finish.
    set.LoadFromFolder(folder, [&](int loaded) { progress.push_back(loaded); });
    expectLoadedInOrder(TPictureSet::PictureCount);
    std::vector<int> expectedProgress(TPictureSet::PictureCount);
    std::iota(expectedProgress.begin(), expectedProgress.end(), 1);
    EXPECT_EQ(progress, expectedProgress);

    QFile truncated(Picture(folder, 25));
    // One byte short is enough to make picture 25 an error. It then stands empty at the end of the
    // list, hence 26 pictures.
    ASSERT_TRUE(truncated.resize(truncated.size() - 1));
    EXPECT_TRUE(LoadError(folder).contains(QDir::toNativeSeparators(Picture(folder, 25))));
    ASSERT_EQ(set.Count(), 26);
    EXPECT_TRUE(set.Items(25).IsNull());

    // Picture 25 has to be whole again, or the load would stop there and not reach the missing 30.
    write(25);
    QFile::remove(Picture(folder, 30));
    EXPECT_EQ(LoadError(folder), QString::fromUtf8("Neúplná sada obrázků"));
    expectLoadedInOrder(30);
}

TEST_F(PictureSet, BitmapShorterThanItsHeaderSaysIsAnErrorNamingTheFile)
{
    const QString folder = MakeSet("truncated");
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(Picture(folder, 7), "BMP"));
    QFile file(Picture(folder, 7));
    // The rows take 40 * 3 = 120 bytes and the pixels 3600, so half the file still holds the whole
    // header and breaks off among the pixels.
    ASSERT_TRUE(file.resize(file.size() / 2));

    const QString message = LoadError(folder);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Picture(folder, 7))))
        << message.toStdString();
    ASSERT_EQ(set.Count(), 8);
    EXPECT_TRUE(set.Items(7).IsNull());
    EXPECT_THROW(TPictureSet().LoadPicture(Picture(folder, 7)), KartixError);
}

TEST_F(PictureSet, ShortBitmapsOfEveryKindAreErrorsNamingTheFile)
{
    const QDir corpus(QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus"));
    struct Case {
        const char* seed;
        int cut; // bytes cut off the end
    };
    // A 16-bit bitmap with its header and no pixels, OS/2 bitmaps cut in half, a run-length
    // stream that stops in its second row, and a kind left to Qt's decoder.
    for (const Case& c : {Case{"16bit-565.bmp", 16}, Case{"16bit-555.bmp", 36},
                          Case{"24bit-core.bmp", 12}, Case{"8bit-core.bmp", 6},
                          Case{"rle8-mixed.bmp", 9}, Case{"32bit-bitfields-10bit-qt.bmp", 12}}) {
        SCOPED_TRACE(c.seed);
        const QString folder = MakeSet("short");
        QFile seed(corpus.filePath(QString::fromLatin1(c.seed)));
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
        QByteArray bytes = seed.readAll();
        bytes.chop(c.cut);
        // Without the size of the compressed pixels, only their stream tells where it ends.
        if (QByteArray(c.seed).startsWith("rle"))
            bytes.replace(34, 4, QByteArray(4, '\0'));
        WriteFile(Picture(folder, 9), bytes);

        const QString message = LoadError(folder);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Picture(folder, 9))))
            << message.toStdString();
        // The path alone would also match other errors; this word shows that the file was found to
        // be damaged.
        EXPECT_TRUE(message.contains(QString::fromUtf8("poškozený"))) << message.toStdString();
        ASSERT_EQ(set.Count(), 10);
        EXPECT_TRUE(set.Items(9).IsNull());
    }
}

TEST_F(PictureSet, APictureNeedingMoreThanTheWholeBudgetIsTooLargeNamingTheFile)
{
    const QString folder = MakeSet("budget");
    QFile seed(
        QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus/32bit-bitfields-10bit-qt.bmp"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    WriteFile(Picture(folder, 3), seed.readAll());
    // Sixteen bytes are too few for picture 3 but do not hinder pictures 0 to 2, as the error
    // names 3. The picture must be refused rather than wait, since no release could make room for
    // it.
    PictureMemoryBudget budget(16);
    set.SetMemoryBudget(budget);

    const QString message = LoadError(folder);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Picture(folder, 3))))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8("příliš velký"))) << message.toStdString();
    EXPECT_EQ(set.Count(), 4);
    // The failed load leaves no share behind, or later pictures would find the budget already
    // spent.
    EXPECT_EQ(budget.InUse(), 0);
}

TEST_F(PictureSet, HoldsASetOnlyWhenItLoadedAllOfItAtThePresentBound)
{
    const QString folder = MakeSet("held");
    EXPECT_FALSE(set.HoldsSet(folder));
    set.SetPictureBound(QSize(600, 600));
    set.LoadFromFolder(folder);
    EXPECT_TRUE(set.HoldsSet(folder));
    EXPECT_TRUE(set.HoldsSet(folder + "/"));
    EXPECT_FALSE(set.HoldsSet(MakeSet("other")));

    // The pictures stay loaded while the bound changes; going back to 600 x 600 matches the bound
    // they were loaded at, and they count as held again without a reload.
    set.SetPictureBound(QSize(700, 700));
    EXPECT_FALSE(set.HoldsSet(folder)) << "another card size";
    set.SetPictureBound(QSize(600, 600));
    EXPECT_TRUE(set.HoldsSet(folder));

    // With picture 32 gone, 32 of the 33 are left, which is no whole set.
    set.Delete(32);
    EXPECT_FALSE(set.HoldsSet(folder));
    set.LoadFromFolder(folder);
    // The load now fails after 0 to 31, from the right folder at the right bound, and still must
    // not count as held.
    QFile::remove(Picture(folder, 32));
    EXPECT_FALSE(LoadError(folder).isEmpty());
    EXPECT_FALSE(set.HoldsSet(folder)) << "a load that failed";
}

TEST(PictureBound, IsTheLargestCardOnTheScreenButNoLessThan512)
{
    struct Case {
        QSize screen;
        qreal ratio;
        QSize bound;
    };
    // A card gets a quarter of the screen's device pixels each way, and at least 512: 2560 * 1.5 /
    // 4 = 960 and 1440 * 1.5 / 4 = 540, while 1920 / 4 = 480 is raised to 512. A default QSize,
    // with no screen size in it, gives 512 as well.
    for (const Case& c : {Case{{1920, 1080}, 1, {512, 512}}, Case{{1920, 1080}, 2, {960, 540}},
                          Case{{2560, 1440}, 1.5, {960, 540}}, Case{{3840, 2160}, 1, {960, 540}},
                          Case{{}, 1, {512, 512}}})
        EXPECT_EQ(TPictureSet::LargestCard(c.screen, c.ratio), c.bound)
            << c.screen.width() << " x " << c.screen.height() << " at " << c.ratio;
}

TEST_F(PictureSet, FileNamesMatchRegardlessOfLetterCaseAndAnExactNameWins)
{
    const QString folder = MakeSet("mixed");
    QDir(folder).rename("0.bmp", "0.BMP");
    QDir(folder).rename("17.bmp", "17.Bmp");
    // Now 3.bmp, 4 pixels wide, and 3.BMP, 99 wide, lie side by side, which needs a file system
    // that tells letter case apart; the width read back shows which one was taken.
    WriteBitmap(QDir(folder).filePath("3.BMP"), 99);
    WriteSetIni(folder, SetIni("Velká písmena"), "SET.INI");

    set.LoadFromFolder(folder);
    ExpectPicturesInNumberOrder(33);

    TIntList folders;
    folders.Add(folder);
    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, QString::fromUtf8("Velká písmena"));
}

TEST_F(PictureSet, ListOperationsKeepNumbersInOrderAndRefuseBadIndices)
{
    EXPECT_EQ(set.AddPicture(), 0);
    // LoadPicture appends, so the picture goes to index 1 behind the empty one, and the next
    // AddPicture returns 2.
    set.LoadPicture(Picture(MakeSet("few", 3), 2));
    EXPECT_EQ(set.AddPicture(), 2);
    EXPECT_TRUE(set.Items(0).IsNull());
    EXPECT_EQ(set.Items(1).SourceSize().width(), WidthOf(2));

    // The later pictures move down by one: the loaded one goes from 1 to 0, and 2 becomes the
    // first index out of range.
    set.Delete(0);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Items(0).SourceSize().width(), WidthOf(2));
    EXPECT_THROW(set.Items(2), ListIndexError);
    EXPECT_THROW(set.Delete(-1), ListIndexError);
    EXPECT_EQ(set.Count(), 2);

    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(PictureSet, CatalogueOffersNamedFoldersInNameOrderEachWithItsOwnFolder)
{
    const QString sets = dir.filePath("sets");
    QDir().mkpath(sets);
    const QString unnamed = MakeSet("sets/a-unnamed");
    // The capital B would come before the small a in plain byte order; the expected list puts it
    // between a and c, whatever the case.
    const QString animals = MakeSet("sets/B-animals");
    const QString twin = MakeSet("sets/c-twin");
    const QString empty = MakeSet("sets/d-empty-name", 0);
    const QString dashes = MakeSet("sets/e-dashes", 0);
    const QString quoted = MakeSet("sets/f-quoted-dashes", 0);
    const QString otherKey = MakeSet("sets/g-other-key", 0);
    QDir(sets).mkdir(".hidden");
    // Its set.ini has a name like the others, so it is the leading dot that keeps this folder out
    // of the catalogue.
    WriteSetIni(dir.filePath("sets/.hidden"), SetIni("Skrytá"));
    WriteFile(QDir(sets).filePath("h-plain.txt"), SetIni("Soubor"));

    WriteSetIni(animals, SetIni(QString::fromUtf8("Zvířátka")));
    WriteSetIni(twin, SetIni(QString::fromUtf8("Zvířátka")));
    // Section and key match in any letter case. An empty Name is still a name, so the set is
    // offered with empty text, unlike one with no Name.
    WriteSetIni(empty, "[set]\r\nNAME=\r\n");
    WriteSetIni(dashes, SetIni("{---}"));
    // Blanks and quotes are taken off before the value is compared, so this set is held back just
    // as the one above.
    WriteSetIni(quoted, "[SET]\nName = \"{---}\" \n");
    WriteSetIni(otherKey, "[SET]\nTitle=Nic\n[Other]\nName=Nic\n");

    TIntList folders;
    folders.Add(QStringLiteral("left over"));
    ScanSetFolders(sets + "/", folders);
    const QString plain = sets + "/h-plain.txt";
    const QStringList expectedFolders{unnamed, animals, twin,     empty,
                                      dashes,  quoted,  otherKey, plain};
    ASSERT_EQ(folders.Count(), expectedFolders.size());
    for (int i = 0; i < folders.Count(); ++i)
        EXPECT_EQ(folders.TextItem(i), expectedFolders[i]);

    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    // The scan lists eight entries and reading their names leaves three: a folder without a Name
    // in [SET], one with {---} for its name and a plain file have no place in the catalogue.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].name, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(entries[0].folder, animals);
    EXPECT_EQ(entries[1].name, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(entries[1].folder, twin);
    EXPECT_EQ(entries[2].name, QString());
    EXPECT_EQ(entries[2].folder, empty);

    set.LoadFromFolder(entries[0].folder);
    ExpectPicturesInNumberOrder(33);
}

TEST_F(PictureSet, ASetIniThatIsHugeOrNoRegularFileIsNotOffered)
{
    const QString sets = dir.filePath("sets");
    QDir().mkpath(sets + "/a-big");
    QDir().mkpath(sets + "/b-pipe");
    QDir().mkpath(sets + "/c-zero");
    QDir().mkpath(sets + "/d-fine");
    // The padding alone is 65536 bytes, so with the text before it the file passes 64 KiB. The
    // 61440 bytes of d-fine stay below and show that the padding itself does no harm.
    WriteSetIni(sets + "/a-big", SetIni("Big") + ';' + QByteArray(64 * 1024, 'x'));
    // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a reader that neither
    // checks the kind of file nor limits its size could hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(sets + "/b-pipe/set.ini").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", sets + "/c-zero/set.ini"));
    WriteSetIni(sets + "/d-fine", SetIni("Fine") + ';' + QByteArray(60 * 1024, 'x'));

    TIntList folders;
    ScanSetFolders(sets + "/", folders);
    ASSERT_EQ(folders.Count(), 4);
    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, QStringLiteral("Fine"));
}

TEST_F(PictureSet, CatalogueListsTheInstalledSetsBeforeTheUsersEachGroupInNameOrder)
{
    const QString installed = dir.filePath("installed");
    const QString user = dir.filePath("user");
    const QString animals = MakeSet("installed/b-animals", 0);
    const QString shapes = MakeSet("installed/C-shapes", 0);
    const QString holiday = MakeSet("user/a-holiday", 0);
    const QString ownAnimals = MakeSet("user/B-animals", 0);
    WriteSetIni(animals, SetIni(QString::fromUtf8("Zvířátka")));
    WriteSetIni(shapes, SetIni("Tvary"));
    WriteSetIni(holiday, SetIni(QString::fromUtf8("Dovolená")));
    WriteSetIni(ownAnimals, SetIni(QString::fromUtf8("Zvířátka")));

    TIntList folders;
    // The order of the roots comes before the order of names: a-holiday follows C-shapes, and the
    // two sets called Zvířátka both stay.
    ScanSetFolders(QStringList{installed + "/", user + "/"}, folders);
    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    const QList<PictureSetEntry> expected{{QString::fromUtf8("Zvířátka"), animals},
                                          {"Tvary", shapes},
                                          {QString::fromUtf8("Dovolená"), holiday},
                                          {QString::fromUtf8("Zvířátka"), ownAnimals}};
    ASSERT_EQ(entries.size(), expected.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name) << i;
        EXPECT_EQ(entries[i].folder, expected[i].folder) << i;
    }

    // A player who never made a set has no folder of their own.
    ScanSetFolders(QStringList{installed, dir.filePath("nobody/sets/")}, folders);
    // The missing root is passed over without an error, and the four folders of the scan before
    // are gone.
    ASSERT_EQ(folders.Count(), 2);
    EXPECT_EQ(folders.TextItem(1), shapes);
}

TEST_F(PictureSet, MissingSetsFolderGivesAnEmptyCatalogue)
{
    TIntList folders;
    folders.Add(QStringLiteral("left over"));
    ScanSetFolders(dir.filePath("sets") + "/", folders);
    EXPECT_EQ(folders.Count(), 0);
    EXPECT_TRUE(ReadSetNames(folders, SetFolder::OwnLanguage).isEmpty());
}

// Partner k of a test set is 100 + k pixels wide.
TEST_F(PictureSet, PartnersLoadBesideTheFacesAndAMissingOrBrokenOneNamesItsFile)
{
    const QString folder = MakeSet("partners");
    const auto partner = [&](int number) {
        return QDir(folder).filePath(QString::number(number) + "k.bmp");
    };
    for (int number = 1; number <= 32; ++number)
        WriteBitmap(partner(number), 100 + number);
    // 32k.bmp.txt begins like a partner's name and must not be read as one.
    WriteFile(partner(32) + ".txt", "not a picture");

    set.LoadFromFolder(folder);
    // Faces and partners load in two steps; asking for a partner before the second gives a null
    // picture, not an exception.
    EXPECT_FALSE(set.HoldsPartners(folder));
    EXPECT_TRUE(set.Partner(3).IsNull()) << "partners are read only when asked for";
    set.LoadPartners(folder);
    EXPECT_TRUE(set.HoldsPartners(folder));
    for (int number = 1; number <= 32; ++number)
        EXPECT_EQ(set.Partner(number).SourceSize().width(), 100 + number) << number;
    ExpectPicturesInNumberOrder(TPictureSet::PictureCount);

    const auto partnersError = [&] {
        try {
            set.LoadPartners(folder);
        } catch (const KartixError& error) {
            return error.Message();
        }
        return QString();
    };
    QFile::remove(partner(7));
    EXPECT_EQ(partnersError(),
              QString::fromUtf8("Sadě chybí obrázek „%1“, druhý obrázek dvojice k obrázku „7.bmp“")
                  .arg(QDir::toNativeSeparators(partner(7))));
    EXPECT_FALSE(set.HoldsPartners(folder));
    EXPECT_TRUE(set.Partner(3).IsNull()) << "a refused set keeps no partners of before";

    // Partner 7 is restored so that the next failure can come only from 20, which exists but does
    // not decode and so gets a different message.
    WriteBitmap(partner(7), 107);
    WriteFile(partner(20), "not a picture");
    EXPECT_EQ(partnersError(), QString::fromUtf8("Obrázek „%1“ nelze načíst jako bitmapu")
                                   .arg(QDir::toNativeSeparators(partner(20))));

    // Loading the faces again forgets the partners: they belong to the faces loaded with them.
    WriteBitmap(partner(20), 120);
    set.LoadPartners(folder);
    set.LoadFromFolder(folder);
    EXPECT_FALSE(set.HoldsPartners(folder));
}

TEST_F(PictureSet, CatalogueTellsTheSetsThatPairTwoPicturesByTheirFirstPartner)
{
    const QString plain = MakeSet("a-plain");
    const QString paired = MakeSet("b-paired", 0);
    // One partner with a capital K and no faces at all is enough, so the mark in the catalogue
    // says nothing about the set being complete.
    WriteBitmap(QDir(paired).filePath("1K.bmp"), 4);
    for (const QString& folder : {plain, paired})
        WriteSetIni(folder, SetIni(QDir(folder).dirName()));
    TIntList folders;
    ScanSetFolders(dir.path() + "/", folders);
    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(entries[0].partners);
    EXPECT_TRUE(entries[1].partners);
}

TEST_F(PictureSet, BundledSetsAreOfferedByTheirCzechNamesAndLoadWholeAtHiDpiSize)
{
    TIntList folders;
    ScanSetFolders(QStringLiteral(KARTIX_RUNTIME_DIR "/sets/"), folders);
    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].name, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(entries[1].name, QString::fromUtf8("Ovoce a zelenina"));
    EXPECT_EQ(entries[2].name, QString::fromUtf8("Čísla a tečky"));
    EXPECT_EQ(entries[3].name, QString::fromUtf8("Geometrické tvary"));
    EXPECT_EQ(entries[4].name, QString::fromUtf8("Dopravní prostředky"));

    for (const PictureSetEntry& entry : entries) {
        // Hides the fixture's set, so that each bundled set starts without pictures or partners of
        // the one before.
        TPictureSet set;
        set.LoadFromFolder(entry.folder);
        ASSERT_EQ(set.Count(), TPictureSet::PictureCount);
        for (int number = 0; number < set.Count(); ++number)
            EXPECT_EQ(set.Items(number).SourceSize(), QSize(256, 256)) << number;
        // Only the numbers pair two pictures, and all their partners load.
        EXPECT_EQ(entry.partners, entry.name == QString::fromUtf8("Čísla a tečky"));
        if (entry.partners) {
            set.LoadPartners(entry.folder);
            for (int number = 1; number < set.Count(); ++number)
                EXPECT_EQ(set.Partner(number).SourceSize(), QSize(256, 256)) << number;
            EXPECT_EQ(set.Names().PartnerName(3), QString::fromUtf8("3 tečky"));
            EXPECT_EQ(set.Names().PartnerName(21), QString::fromUtf8("21 teček"));
        }
    }
}

TEST_F(PictureSet, BundledSetsNameEveryFaceInCzech)
{
    TIntList folders;
    ScanSetFolders(QStringLiteral(KARTIX_RUNTIME_DIR "/sets/"), folders);
    for (const PictureSetEntry& entry : ReadSetNames(folders, SetFolder::OwnLanguage)) {
        const IniFile ini = IniFile::Read(QDir(entry.folder).filePath("set.ini"), 64 * 1024);
        // A QSet drops repeats, so 32 entries mean that no two faces share a name. One missing
        // name would still leave 32, with the empty string among them, which is why that is
        // checked on its own.
        QSet<QString> names;
        for (int face = 1; face <= 32; ++face)
            names.insert(ini.ReadString("Obrazky", QString::number(face), QString()));
        EXPECT_EQ(names.size(), 32) << entry.name.toStdString();
        EXPECT_FALSE(names.contains(QString())) << entry.name.toStdString();
    }
}

} // namespace

// A set may go on past 32.bmp; a game of the whole set's faces reads only the back and the
// faces it was dealt, which the files of every other face, here not even bitmaps, show.
TEST_F(PictureSet, SetsOfMoreFacesLoadOnlyTheFacesAGameNeeds)
{
    struct Case {
        int pictures;
        QList<int> faces;
    };
    // 33 pictures are the back and 32 faces, 34 is one face more, and 201 is the back with the 200
    // faces that FacesPresent counts at most. The faces are given out of order.
    for (const Case& c : {Case{33, {3, 32, 1}}, Case{34, {33, 2}}, Case{201, {200, 77, 33, 5}}}) {
        const QString folder = MakeSet(QString::number(c.pictures), c.pictures);
        EXPECT_EQ(SetFolder(folder).FacesPresent(), c.pictures - 1);
        EXPECT_EQ(LoadError(folder), QString()) << "the whole set of 33 loads as ever";
        ExpectPicturesInNumberOrder(33);
        // Starts at 1 to leave the back whole. Reading a face outside the list would now raise an
        // error, which nothing here catches.
        for (int number = 1; number < c.pictures; ++number) {
            if (!c.faces.contains(number))
                WriteFile(Picture(folder, number), "no bitmap");
        }
        set.LoadFaces(folder, c.faces);
        EXPECT_EQ(set.Items(0).SourceSize().width(), WidthOf(0));
        for (const int face : c.faces)
            EXPECT_EQ(set.Items(face).SourceSize().width(), WidthOf(face)) << face;
        // A face that was not dealt keeps its number and gives an empty size. None of the lists
        // holds 4, which the HoldsFaces check below relies on as well.
        EXPECT_TRUE(set.Items(c.faces.contains(4) ? 6 : 4).SourceSize().isEmpty());
        EXPECT_TRUE(set.HoldsFaces(folder, c.faces));
        EXPECT_FALSE(set.HoldsFaces(folder, {4}));
        EXPECT_FALSE(set.HoldsSet(folder));
        // The folder has no set.ini, so the name is the numbered one and ends in the face's
        // number.
        EXPECT_TRUE(set.Names().Name(c.faces[0]).endsWith(QString::number(c.faces[0])));
    }
    // The whole set held also holds its faces 1 .. 32.
    const QString folder = MakeSet("whole");
    set.LoadFromFolder(folder);
    EXPECT_TRUE(set.HoldsFaces(folder, {1, 17, 32}));
    EXPECT_FALSE(set.HoldsFaces(folder, {33}));
}

TEST_F(PictureSet, FacesPastAGapOrBeyond200AreNotPartOfTheSet)
{
    const QString gap = MakeSet("gap", 36);
    // Pictures 0 to 35 less 34: the count stops at face 33, although 35 is there.
    QFile::remove(Picture(gap, 34));
    EXPECT_EQ(SetFolder(gap).FacesPresent(), 33);
    // Pictures 0 to 204 are 204 faces, of which 200 count.
    const QString many = MakeSet("many", 205);
    EXPECT_EQ(SetFolder(many).FacesPresent(), 200);
}

// Checked before any file is read: nothing of the set is loaded.
TEST_F(PictureSet, ASetThatLacksAPictureFailsWhicheverFacesAGameNeeds)
{
    const auto facesError = [&](const QString& folder, const QList<int>& faces) {
        try {
            set.LoadFaces(folder, faces);
        } catch (const KartixError& error) {
            return error.Message();
        }
        return QString();
    };
    const QString incomplete = QString::fromUtf8("Neúplná sada obrázků");
    for (const int missing : {0, 20, 32}) {
        // With 40 pictures, the faces 33 and 34 asked for are there in each round, so the error
        // can come only from the one removed.
        const QString folder = MakeSet("lacks" + QString::number(missing), 40);
        QFile::remove(Picture(folder, missing));
        EXPECT_EQ(facesError(folder, {33, 34}), incomplete) << missing;
        // LoadFromFolder would keep the pictures before the gap, 20 of them when 20 is missing;
        // LoadFaces checks first and keeps none.
        EXPECT_EQ(set.Count(), 0);
    }
    const QString folder = MakeSet("short", 35);
    EXPECT_EQ(facesError(folder, {34}), QString());
    EXPECT_EQ(facesError(folder, {35}), incomplete) << "a face the set does not have";
    EXPECT_EQ(facesError(folder, {0}), incomplete) << "the back is no face";
}
