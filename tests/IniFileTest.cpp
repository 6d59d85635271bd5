// SPDX-License-Identifier: MIT
#include "core/IniFile.h"
#include "core/Cp1250.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, NamesMatchRegardlessOfCaseAndValuesAreTrimmedAndUnquoted)
{
    const IniFile ini =
        IniFile::Parse(EncodeCp1250(QString::fromUtf8("[SeT]\r\n"
                                                      "  nAME =   \"  Zvířátka \"  \r\n"
                                                      "Plain= a b \r\n"
                                                      "Single='x'\n"
                                                      "Half=\"open\n"
                                                      "Empty=\r\n"
                                                      "; comment=1\r\n"
                                                      "\r\n"
                                                      "[other]\n"
                                                      "Name=second\n")));
    EXPECT_EQ(ini.ReadString("set", "Name", "{---}"), QString::fromUtf8("  Zvířátka "));
    EXPECT_EQ(ini.ReadString("SET", "plain", ""), QStringLiteral("a b"));
    EXPECT_EQ(ini.ReadString("SET", "single", ""), QStringLiteral("x"));
    EXPECT_EQ(ini.ReadString("SET", "half", ""), QStringLiteral("\"open"));
    EXPECT_EQ(ini.ReadString("SET", "Empty", "def"), QString());
    EXPECT_EQ(ini.ReadString("SET", "; comment", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString("OTHER", "NAME", ""), QStringLiteral("second"));
    EXPECT_EQ(ini.ReadString("missing", "Name", "{---}"), QStringLiteral("{---}"));
}

TEST(IniFile, FirstOfEqualKeysWinsAndKeysBeforeAnySectionAreIgnored)
{
    const IniFile ini = IniFile::Parse("Loose=1\n[A]\nKey=first\nKEY=second\n");
    EXPECT_EQ(ini.ReadString("A", "key", ""), QStringLiteral("first"));
    EXPECT_EQ(ini.ReadString("", "Loose", "none"), QStringLiteral("none"));
}

TEST(IniFile, ValuesAreReadUpTo2047Characters)
{
    const QByteArray longValue(5000, 'x');
    const IniFile ini = IniFile::Parse("[A]\nLong=" + longValue + "\n");
    EXPECT_EQ(ini.ReadString("A", "Long", "").size(), IniFile::MaxValueLength);
}

TEST(IniFile, ReadsADecimalIntegerOrGivesTheDefault)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"42", 42},    {" -7 ", -7}, {"\"3\"", 3},       {"", -1},
                 {"12abc", -1}, {"0x10", -1}, {"99999999999", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const IniFile ini = IniFile::Parse(QByteArray("[A]\nN=") + c.text + "\n");
        EXPECT_EQ(ini.ReadInteger("A", "N", -1), c.expected);
    }
}

TEST(IniFile, WritesSectionsAndKeysInOrderWithCrlfInCodePage1250)
{
    IniFile ini;
    ini.WriteString("Game0", "PictureSet", QString::fromUtf8("Ovoce ☺"));
    ini.WriteString("Game0", "Player0Name", QString::fromUtf8("Jiří"));
    ini.WriteString("Game1", "BoardSize", "2");
    ini.WriteString("game0", "PICTURESET", QString::fromUtf8("Zvířátka"));
    const QByteArray expected = "[Game0]\r\nPictureSet=Zv\xED\xF8\xE1tka\r\n"
                                "Player0Name=Ji\xF8\xED\r\n[Game1]\r\nBoardSize=2\r\n";
    EXPECT_EQ(ini.ToBytes(), expected);
    EXPECT_EQ(IniFile::Parse(ini.ToBytes()).ReadString("GAME0", "player0name", ""),
              QString::fromUtf8("Jiří"));
}

TEST(IniFile, MissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    EXPECT_TRUE(IniFile::Read(dir.filePath("none.ini")).ToBytes().isEmpty());
}

TEST(IniFile, Cp1250TurnsUnencodableCharactersIntoQuestionMarks)
{
    EXPECT_EQ(EncodeCp1250(QString::fromUtf8("Žluťoučký kůň 😀 ☺")),
              QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 ? ?"));
    EXPECT_EQ(FitCp1250(QString::fromUtf8("Bára 日本")), QString::fromUtf8("Bára ??"));
    EXPECT_EQ(EncodeCp1250(QStringLiteral("a\x1A")), QByteArray("a\x1A"));
}
