// SPDX-License-Identifier: MIT
#include "GameFiles.h"
#include "core/KartixError.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counted from the folder of the program, so usr/games/kartix leads to usr/share/kartix.
const QString DataFromPrograms = QStringLiteral("../share/kartix");

// A folder tree made of programs (empty files), links to them and folders of picture sets.
class GameFiles : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return root.path() + u'/' + relative; }
    // Creates the parent folders and an empty file, enough for lookups that go by path. A failed
    // ASSERT here leaves only this helper, and the calling test carries on.
    void Program(const QString& relative)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(relative)).path()));
        QFile program(Path(relative));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    }
    // The sets subfolder is what marks a folder as holding the game files; nothing needs to be in
    // it.
    void Sets(const QString& folder) { ASSERT_TRUE(QDir().mkpath(Path(folder + "/sets"))); }
    void Link(const QString& relative, const QString& target)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(relative)).path()));
        // A relative target is stored as given and is resolved from the folder of the link, not
        // from the working directory.
        ASSERT_TRUE(QFile::link(target, Path(relative)));
    }
    QTemporaryDir root;
};

} // namespace

TEST_F(GameFiles, LieBesideTheProgramInABuildTreeEvenWhenAnInstallationIsThereToo)
{
    Program("build/app/kartix");
    Sets("build/app");
    Sets("build/share/kartix");
    // Both candidates hold picture sets, so this fixes the order of the search: the program's own
    // folder comes first. The result ends with a slash.
    EXPECT_EQ(FindGameFiles(Path("build/app/kartix"), DataFromPrograms), Path("build/app/"));
}

TEST_F(GameFiles, AreFoundInTheSharedFolderOfTheInstallationAtAnyPrefix)
{
    for (const QString prefix : {"usr", "usr/local", "opt/kartix 2"}) {
        SCOPED_TRACE(prefix.toStdString());
        Program(prefix + "/games/kartix");
        Sets(prefix + "/share/kartix");
        EXPECT_EQ(FindGameFiles(Path(prefix + "/games/kartix"), DataFromPrograms),
                  Path(prefix + "/share/kartix/"));
    }
}

TEST_F(GameFiles, AreFoundThroughALinkToTheInstalledProgram)
{
    Program("usr/games/kartix");
    Sets("usr/share/kartix");
    // Relative as a package installs it, and absolute as a player might make one.
    Link("usr/bin/kartix", "../games/kartix");
    Link("home/eva/bin/kartix", Path("usr/games/kartix"));
    EXPECT_EQ(FindGameFiles(Path("usr/bin/kartix"), DataFromPrograms), Path("usr/share/kartix/"));
    // Taken from the link's own folder, the relative path would lead to home/eva/share/kartix,
    // which does not exist, so this case passes only if the link is resolved first. From usr/bin
    // the same path happens to reach the right folder either way.
    EXPECT_EQ(FindGameFiles(Path("home/eva/bin/kartix"), DataFromPrograms),
              Path("usr/share/kartix/"));
}

TEST_F(GameFiles, MissingEverywhereIsReportedInCzechWithBothPlacesLookedAt)
{
    Program("usr/games/kartix");
    // The shared folder without its picture sets is no installation either.
    ASSERT_TRUE(QDir().mkpath(Path("usr/share/kartix")));
    try {
        FindGameFiles(Path("usr/games/kartix"), DataFromPrograms);
        FAIL() << "no error for missing game files";
    } catch (const KartixError& error) {
        // The whole text is compared, so both folders must appear without a trailing slash and
        // with the ".." already worked out.
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Kartix nenašel své obrázkové sady ani nápovědu: nejsou ve "
                                 "složce „%1“ vedle programu ani ve složce „%2“.\n\n"
                                 "Hra je zřejmě nainstalovaná neúplně; nainstalujte ji znovu.")
                      .arg(Path("usr/games"), Path("usr/share/kartix")));
    }
}

TEST_F(GameFiles, APluginLiesBesideTheProgramOrInTheInstallationsLibraryFolder)
{
    // Unlike the game files, a plugin that is found nowhere raises no error: the call returns the
    // path in the library folder and leaves it to the caller to find the file absent.
    const QString pluginsFromPrograms = QStringLiteral("../lib/x86_64-linux-gnu/kartix");
    const QString plugin = QStringLiteral("kartix-sound.so");
    Program("build/app/kartix");
    Program("build/app/kartix-sound.so");
    Program("usr/games/kartix");
    Link("usr/bin/kartix", "../games/kartix");
    // The program has its plugin beside it here, so the library folder is not used.
    EXPECT_EQ(FindPlugin(Path("build/app/kartix"), pluginsFromPrograms, plugin),
              Path("build/app/kartix-sound.so"));
    // Named where it belongs even when missing, so the message says where it was looked for.
    EXPECT_EQ(FindPlugin(Path("usr/bin/kartix"), pluginsFromPrograms, plugin),
              Path("usr/lib/x86_64-linux-gnu/kartix/kartix-sound.so"));
}
