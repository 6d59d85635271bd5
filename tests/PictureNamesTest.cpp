// SPDX-License-Identifier: MIT
#include "picturesets/PictureNames.h"
#include "core/Cp1250.h"
#include "picturesets/PictureSet.h"
#include "support/BoardFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString WriteIni(const QTemporaryDir& folder, const QString& text)
{
    const QString path = folder.filePath(QStringLiteral("set.ini"));
    QFile ini(path);
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(EncodeCp1250(text));
    return path;
}

} // namespace

TEST(PictureNames, NamesComeFromTheSectionWithTheIniRulesAndNumbersFillTheGaps)
{
    QTemporaryDir folder;
    const QString path = WriteIni(
        folder, QString::fromUtf8("[SET]\r\nName=Zvířata\r\n1=nepatří sem\r\n[obrazky]\r\n"
                                  "1=pes\r\n2=  \"želva\"  \r\n3=\r\n32=tygr\r\n33=navíc\r\n"));
    const PictureNames names = PictureNames::Read(path);
    struct Case {
        int number;
        const char* name;
    };
    const Case cases[] = {{1, "pes"},   {2, "želva"},       {3, "obrázek 3"}, {17, "obrázek 17"},
                          {32, "tygr"}, {33, "obrázek 33"}, {0, "obrázek 0"}, {-1, "obrázek -1"}};
    for (const Case& c : cases)
        EXPECT_EQ(names.Name(c.number), QString::fromUtf8(c.name)) << c.number;
}

TEST(PictureNames, WithoutTheSectionOrTheFileEveryPictureIsNumbered)
{
    QTemporaryDir folder;
    const QString path = WriteIni(folder, QStringLiteral("[SET]\r\nName=Tvary\r\n"));
    EXPECT_EQ(PictureNames::Read(path).Name(17), QString::fromUtf8("obrázek 17"));
    EXPECT_EQ(PictureNames::Read(folder.filePath(QStringLiteral("chybí.ini"))).Name(5),
              QString::fromUtf8("obrázek 5"));
    EXPECT_EQ(PictureNames().Name(1), QString::fromUtf8("obrázek 1"));
}

TEST(PictureNames, SetLoadedFromItsFolderCarriesTheNamesOfItsFaces)
{
    QTemporaryDir folder;
    WriteTestPictureSet(folder.path());
    WriteIni(folder, QString::fromUtf8("[SET]\r\nName=Zvířata\r\n[Obrazky]\r\n8=kůň\r\n"));
    TPictureSet set;
    set.LoadFromFolder(folder.path());
    EXPECT_EQ(set.Names().Name(8), QString::fromUtf8("kůň"));
    EXPECT_EQ(set.Names().Name(9), QString::fromUtf8("obrázek 9"));
}
