// SPDX-License-Identifier: MIT
#include "history/GameSections.h"
#include "core/IniFile.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QByteArray bytes;
};

} // namespace

// Each section read on its own holds what a reading of the whole file finds in it, also where
// a line only looks like a header once its bytes are decoded on their own.
TEST(GameSections, EachSectionHoldsWhatTheWholeFileHoldsInIt)
{
    const Case cases[] = {
        {"code page 1250",
         QByteArrayLiteral("[Game0]\r\nPictureSet=Auta\r\n[Game1]\r\nBoardSize=2")},
        {"a section in two blocks, the first key winning",
         QByteArrayLiteral(
             "[Game0]\nBoardSize=1\n[Other]\nX=1\n[game0]\nBoardSize=2\nPictureSet=A")},
        {"a byte order mark inside the text is a character, not a header's start",
         QByteArrayLiteral("\xEF\xBB\xBF[Game0\r\xEF\xBB\xBF[\rPictureSet=")},
        {"a UTF-8 sequence cut short by the line's end",
         QByteArrayLiteral("\xEF\xBB\xBF[Game0\xC3\nPictureSet=x\n[Game0]\nBoardSize=1")},
        {"UTF-16", QByteArrayLiteral("\xFF\xFE[\0G\0a\0m\0e\0"
                                     "0\0]\0\n\0B\0=\0"
                                     "1\0")},
    };
    for (const Case& c : cases) {
        const IniFile whole = IniFile::Parse(c.bytes);
        const GameSections sections(c.bytes);
        for (int g = 0; g < 2; ++g) {
            const QString name = QStringLiteral("Game%1").arg(g);
            const IniFile section = sections.Section(g);
            for (const char* key : {"BoardSize", "PictureSet", "B"})
                EXPECT_EQ(section.ReadString(name, QString::fromLatin1(key), QStringLiteral("-")),
                          whole.ReadString(name, QString::fromLatin1(key), QStringLiteral("-")))
                    << c.what << ": " << name.toStdString() << "." << key;
        }
    }
}
