// SPDX-License-Identifier: MIT
#include "sets/PictureNames.h"
#include "core/Cp1250.h"
#include "players/IntList.h"
#include "sets/PictureSet.h"
#include "support/BoardFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes text in code page 1250 over any set.ini in the folder. The function returns a QString, so
// only a non-fatal EXPECT can check the open; the QFile closes on return, which flushes the bytes
// before a caller reads them.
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
    // The 1= under [SET] must not be taken for a picture's name, [obrazky] must match in small
    // letters, and 2 must lose the blanks and quotes around it.
    const QString path = WriteIni(
        folder, QString::fromUtf8("[SET]\r\nName=Zvířata\r\n1=nepatří sem\r\n[obrazky]\r\n"
                                  "1=pes\r\n2=  \"želva\"  \r\n3=\r\n32=tygr\r\n33=navíc\r\n"));
    const PictureNames names = PictureNames::Read(path, SetFolder::OwnLanguage);
    struct Case {
        int number;
        const char* name;
    };
    // 3 has an empty value and 17 no line, so both get a number; 0 and -1 must do the same rather
    // than reach outside the list. 33 stays numbered although the section names it.
    const Case cases[] = {{1, "pes"},   {2, "želva"},       {3, "obrázek 3"}, {17, "obrázek 17"},
                          {32, "tygr"}, {33, "obrázek 33"}, {0, "obrázek 0"}, {-1, "obrázek -1"}};
    for (const Case& c : cases)
        EXPECT_EQ(names.Name(c.number), QString::fromUtf8(c.name)) << c.number;
}

TEST(PictureNames, PartnerPicturesHaveNamesOfTheirOwnOrTheirFacesName)
{
    QTemporaryDir folder;
    const QString path =
        WriteIni(folder, QString::fromUtf8("[Obrazky]\r\n1=tři\r\n1k=tři tečky\r\n2=čtyři\r\n"
                                           "[Obrazky.en]\r\n1k=three dots\r\n"));
    // A partner's name is looked for under 1k; failing that the face's own name serves, as for 2,
    // and last the number, as for 3.
    const PictureNames czech = PictureNames::Read(path, SetFolder::OwnLanguage);
    EXPECT_EQ(czech.PartnerName(1), QString::fromUtf8("tři tečky"));
    EXPECT_EQ(czech.PartnerName(2), QString::fromUtf8("čtyři"));
    EXPECT_EQ(czech.PartnerName(3), QString::fromUtf8("obrázek 3"));
    const PictureNames english = PictureNames::Read(path, QStringLiteral("en"));
    EXPECT_EQ(english.PartnerName(1), QStringLiteral("three dots"));
    // [Obrazky.en] names only the partner, so the face itself falls back to the Czech section.
    EXPECT_EQ(english.Name(1), QString::fromUtf8("tři"));
}

TEST(PictureNames, WithoutTheSectionOrTheFileEveryPictureIsNumbered)
{
    QTemporaryDir folder;
    const QString path = WriteIni(folder, QStringLiteral("[SET]\r\nName=Tvary\r\n"));
    EXPECT_EQ(PictureNames::Read(path, SetFolder::OwnLanguage).Name(17),
              QString::fromUtf8("obrázek 17"));
    // A file that does not exist is no error: it gives the same numbered names as a file without
    // the section.
    EXPECT_EQ(
        PictureNames::Read(folder.filePath(QStringLiteral("chybí.ini")), SetFolder::OwnLanguage)
            .Name(5),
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

TEST(PictureNames, SetTakesTheNamesInTheLanguageItIsGivenAndItsOwnByDefault)
{
    QTemporaryDir folder;
    WriteTestPictureSet(folder.path());
    WriteIni(folder,
             QString::fromUtf8("[Obrazky]\r\n8=kůň\r\n9=pes\r\n[Obrazky.en]\r\n8=horse\r\n"));
    TPictureSet set;
    set.LoadFromFolder(folder.path());
    EXPECT_EQ(set.Names().Name(8), QString::fromUtf8("kůň"));
    // The language is set before the folder is loaded again, and that load reads the English
    // names; 9 has no English line and keeps the Czech one.
    set.SetNamesLanguage(QStringLiteral("en"));
    set.LoadFromFolder(folder.path());
    EXPECT_EQ(set.Names().Name(8), QStringLiteral("horse"));
    EXPECT_EQ(set.Names().Name(9), QStringLiteral("pes"));
}

TEST(PictureNames, OtherLanguagesReadTheirOwnSectionAndTheCzechNameWhereItHasNone)
{
    QTemporaryDir folder;
    const QString path = WriteIni(
        folder, QString::fromUtf8("[Obrazky]\r\n1=pes\r\n2=kočka\r\n[Obrazky.en]\r\n1=dog\r\n"
                                  "2=\r\n3=owl\r\n[Obrazky.de]\r\n1=Hund\r\n"));
    struct Case {
        const char* language;
        int number;
        const char* name;
    };
    // An empty English value, as for 2, counts as none and gives kočka. The fallback goes one way:
    // en 3 is owl, but cs 3 does not borrow it and is numbered. fr has no section, so it reads the
    // Czech one.
    const Case cases[] = {{"en", 1, "dog"},       {"en", 2, "kočka"}, {"en", 3, "owl"},
                          {"en", 4, "obrázek 4"}, {"cs", 1, "pes"},   {"cs", 3, "obrázek 3"},
                          {"de", 1, "Hund"},      {"fr", 1, "pes"}};
    for (const Case& c : cases)
        EXPECT_EQ(PictureNames::Read(path, QString::fromLatin1(c.language)).Name(c.number),
                  QString::fromUtf8(c.name))
            << c.language << ' ' << c.number;
}

TEST(PictureNames, SetIsOfferedUnderItsNameInTheLanguageOfTheInterfaceWhereItHasOne)
{
    QTemporaryDir named;
    WriteIni(named, QString::fromUtf8("[SET]\r\nName=Zvířátka\r\nName.en=Animals\r\n"));
    QTemporaryDir czechOnly;
    WriteIni(czechOnly, QString::fromUtf8("[SET]\r\nName=Tvary\r\n"));
    // Name decides whether a set is offered and Name.en only how it is shown, so this set is left
    // out in both languages.
    QTemporaryDir unnamed;
    WriteIni(unnamed, QString::fromUtf8("[SET]\r\nName.en=Nameless\r\n"));
    TIntList folders;
    for (const QTemporaryDir* folder : {&named, &czechOnly, &unnamed})
        folders.Add(folder->path());
    const auto names = [&](const char* language) {
        QStringList found;
        for (const PictureSetEntry& entry : ReadSetNames(folders, QString::fromLatin1(language)))
            found << entry.name;
        return found;
    };
    EXPECT_EQ(names("en"), QStringList({QStringLiteral("Animals"), QStringLiteral("Tvary")}));
    EXPECT_EQ(names("cs"), QStringList({QString::fromUtf8("Zvířátka"), QStringLiteral("Tvary")}));
}
