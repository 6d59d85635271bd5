// SPDX-License-Identifier: MIT
#include "core/IniFile.h"
#include "core/Cp1250.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Checks how IniFile parses, looks up and writes entries, how it refuses files it should not read,
// and how text passes to and from code page 1250. Parse takes raw bytes and finds their encoding
// and line ends itself; ReadString and ReadInteger then look a key up by section and name, with a
// default for what is absent. WriteString and ToBytes go the other way, and the last tests feed
// one text through several encodings and expect the same entries.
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
    // Blanks outside the quotes go first, then one matching pair of quotes. Blanks inside the
    // quotes belong to the value and stay.
    EXPECT_EQ(ini.ReadString("set", "Name", "{---}"), QString::fromUtf8("  Zvířátka "));
    EXPECT_EQ(ini.ReadString("SET", "plain", ""), QStringLiteral("a b"));
    EXPECT_EQ(ini.ReadString("SET", "single", ""), QStringLiteral("x"));
    // A quote that is opened but not closed is part of the value.
    EXPECT_EQ(ini.ReadString("SET", "half", ""), QStringLiteral("\"open"));
    // A key that is present with nothing after the equals sign gives an empty text; the default is
    // for missing keys, as the last line of this test shows.
    EXPECT_EQ(ini.ReadString("SET", "Empty", "def"), QString());
    EXPECT_EQ(ini.ReadString("SET", "; comment", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString("OTHER", "NAME", ""), QStringLiteral("second"));
    EXPECT_EQ(ini.ReadString("missing", "Name", "{---}"), QStringLiteral("{---}"));
}

TEST(IniFile, FirstOfEqualKeysWinsAndKeysBeforeAnySectionAreIgnored)
{
    const IniFile ini = IniFile::Parse("Loose=1\n[A]\nKey=first\nKEY=second\n");
    EXPECT_EQ(ini.ReadString("A", "key", ""), QStringLiteral("first"));
    // An empty section name does not reach the entries that stand before the first header.
    EXPECT_EQ(ini.ReadString("", "Loose", "none"), QStringLiteral("none"));
}

TEST(IniFile, ValuesAreReadUpTo2047Characters)
{
    const QByteArray longValue(5000, 'x');
    const IniFile ini = IniFile::Parse("[A]\nLong=" + longValue + "\n");
    // 5000 characters go in and the value comes back cut to the limit, not refused.
    EXPECT_EQ(ini.ReadString("A", "Long", "").size(), IniFile::MaxValueLength);
}

TEST(IniFile, ReadsADecimalIntegerOrGivesTheDefault)
{
    // The whole value must be a number after blanks and quotes are taken off: "12abc" is not read
    // as 12, and 99999999999 does not fit an int, so both give the default -1.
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
    // The names differ from the first write only in case, so this replaces the value where it
    // stands. The entry keeps its first spelling and its place before Player0Name.
    ini.WriteString("game0", "PICTURESET", QString::fromUtf8("Zvířátka"));
    // A hex escape in a literal takes in all hex digits after it, so a letter from a to f straight
    // after one would need the literal to be split.
    const QByteArray expected = "[Game0]\r\nPictureSet=Zv\xED\xF8\xE1tka\r\n"
                                "Player0Name=Ji\xF8\xED\r\n[Game1]\r\nBoardSize=2\r\n";
    EXPECT_EQ(ini.ToBytes(), expected);
    EXPECT_EQ(IniFile::Parse(ini.ToBytes()).ReadString("GAME0", "player0name", ""),
              QString::fromUtf8("Jiří"));
}

TEST(IniFile, MissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    EXPECT_TRUE(IniFile::Read(dir.filePath("none.ini"), 1024).ToBytes().isEmpty());
}

TEST(IniFile, ReadsOnlyRegularFilesUpToTheCap)
{
    QTemporaryDir dir;
    const QByteArray content = "[SET]\r\nName=x\r\n";
    QFile file(dir.filePath("set.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The cap is inclusive: a file of exactly that size is read, and one byte less gives nothing
    // at all, not a shortened text.
    EXPECT_EQ(IniFile::Read(file.fileName(), content.size()).ReadString("SET", "Name", ""), "x");
    EXPECT_TRUE(IniFile::Read(file.fileName(), content.size() - 1).ToBytes().isEmpty());
    EXPECT_FALSE(IniFile::ReadBytes(file.fileName(), content.size() - 1).has_value());

    // None of these may block or read without end.
    const QString fifo = dir.filePath("fifo.ini");
    // Opening a FIFO that has no writer normally waits for one, and the device reached through the
    // link delivers zeros without end, so a size check after reading would come too late.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.ini")));
    for (const QString& path :
         {fifo, dir.filePath("zero.ini"), dir.path(), QStringLiteral("/dev/zero")})
        EXPECT_FALSE(IniFile::ReadBytes(path, 64 * 1024).has_value()) << path.toStdString();
}

TEST(IniFile, Cp1250TurnsUnencodableCharactersIntoQuestionMarks)
{
    // The emoji is two UTF-16 units but becomes a single question mark.
    EXPECT_EQ(EncodeCp1250(QString::fromUtf8("Žluťoučký kůň 😀 ☺")),
              QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 ? ?"));
    EXPECT_EQ(FitCp1250(QString::fromUtf8("Bára 日本")), QString::fromUtf8("Bára ??"));
    EXPECT_EQ(EncodeCp1250(QStringLiteral("a\x1A")), QByteArray("a\x1A"));
    // The encoder drops a zero-width no-break space without a mark, also one that opens the
    // text, so that a key or a value would change silently.
    EXPECT_EQ(EncodeCp1250(QStringLiteral("\uFEFFBoard\uFEFFSize")), QByteArray("?Board?Size"));
}

namespace {

// Puts the byte order mark first, then the two bytes of each UTF-16 unit in the order asked for:
// N, 0x004E, becomes 4E 00 or 00 4E. The length of 1 is given explicitly because the high byte of
// such letters is zero.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return bytes;
}

struct EncodingCase {
    const char* what;
    QByteArray bytes;
};

class IniEncoding : public ::testing::TestWithParam<EncodingCase> {};

// The smiley has no code in code page 1250 and so tells the Unicode cases apart. Next follows at
// once, so a line end that was missed would run it into the name.
const QString SetText = QString::fromUtf8("[SET]\r\nName=Zvířátka ☺\r\nNext=2\r\n[B]\r\nKey=b\r\n");

} // namespace

TEST_P(IniEncoding, ReadsTheSameEntriesWhateverTheEncodingAndLineEnds)
{
    const IniFile ini = IniFile::Parse(GetParam().bytes);
    // The code page cases start with the bracket of the section, the others with a byte order
    // mark. In the former the smiley was already lost in encoding.
    const bool unicode = !GetParam().bytes.startsWith("[");
    EXPECT_EQ(ini.ReadString("SET", "Name", ""),
              QString::fromUtf8(unicode ? "Zvířátka ☺" : "Zvířátka ?"))
        << GetParam().what;
    EXPECT_EQ(ini.ReadInteger("SET", "Next", -1), 2) << GetParam().what;
    EXPECT_EQ(ini.ReadString("B", "Key", ""), QStringLiteral("b")) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    IniFile, IniEncoding,
    ::testing::Values(
        EncodingCase{"code page 1250, CRLF", EncodeCp1250(SetText)},
        EncodingCase{"code page 1250, LF", EncodeCp1250(QString(SetText).remove(u'\r'))},
        EncodingCase{"code page 1250, CR only", EncodeCp1250(QString(SetText).remove(u'\n'))},
        EncodingCase{"UTF-8 with BOM", "\xEF\xBB\xBF" + SetText.toUtf8()},
        EncodingCase{"UTF-8 with BOM, CR only",
                     "\xEF\xBB\xBF" + QString(SetText).remove(u'\n').toUtf8()},
        EncodingCase{"UTF-16 LE with BOM", Utf16(SetText, false)},
        EncodingCase{"UTF-16 BE with BOM, LF", Utf16(QString(SetText).remove(u'\r'), true)}));
