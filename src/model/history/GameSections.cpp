// SPDX-License-Identifier: MIT
#include "GameSections.h"

#include "core/Cp1250.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
// Little-endian, as QString holds its text on the machines the game runs on.
const QByteArray Utf16Mark = QByteArrayLiteral("\xFF\xFE");

// The number of a section named "Game<number>" in any letter case, as IniFile compares names.
std::optional<int> GameNumber(QStringView line)
{
    // As IniFile::Parse takes a section's name from its line.
    const QStringView trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    const QStringView name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    const QString folded = name.trimmed().toString().trimmed().toCaseFolded();
    const QStringView digits = QStringView(folded).mid(4);
    // Reading stops at the first number without a game, so no file reaches ten digits.
    if (!folded.startsWith(u"game") || digits.isEmpty() || digits.size() > 9 ||
        (digits.size() > 1 && digits.front() == u'0') ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return digits.toInt();
}

// Calls header(start, number) for every line of the text that opens a section, with the
// section's game number if it has one. The text is split into lines as IniFile::Parse splits
// it: CRLF, LF and CR alone each end a line.
template <typename Char, typename Decode, typename Header>
void FindHeaders(const Char* text, qsizetype size, const Decode& decode, const Header& header)
{
    for (qsizetype lineStart = 0; lineStart < size;) {
        qsizetype lineEnd = lineStart;
        bool bracket = false;
        while (lineEnd < size && text[lineEnd] != Char('\n') && text[lineEnd] != Char('\r')) {
            bracket = bracket || text[lineEnd] == Char('[');
            ++lineEnd;
        }
        // Only a line with a bracket can open a section; only those are decoded.
        if (bracket) {
            const QString line = decode(text + lineStart, lineEnd - lineStart);
            if (QStringView(line).trimmed().startsWith(u'['))
                header(lineStart, GameNumber(line));
        }
        lineStart = lineEnd;
        if (lineStart < size)
            lineStart += text[lineStart] == Char('\r') && lineStart + 1 < size &&
                                 text[lineStart + 1] == Char('\n')
                             ? 2
                             : 1;
    }
}

} // namespace

GameSections::GameSections(const QByteArray& bytes)
{
    std::optional<int> current;
    qsizetype blockStart = 0;
    const auto endBlock = [&](qsizetype end) {
        if (!current)
            return;
        if (!blocks_.empty() && blocks_.back().number == *current &&
            blocks_.back().end == blockStart)
            blocks_.back().end = static_cast<int>(end);
        else
            blocks_.push_back({*current, static_cast<int>(blockStart), static_cast<int>(end)});
    };
    const auto header = [&](qsizetype start, std::optional<int> number) {
        endBlock(start);
        current = number;
        blockStart = start;
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // Held as the decoded text itself, so that what a piece gives back is exactly what
        // the whole file gives.
        QStringDecoder decoder(
            QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf16));
        const QString text = decoder.decode(bytes);
        text_ = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        mark_ = Utf16Mark;
        unit_ = 2;
        FindHeaders(
            reinterpret_cast<const char16_t*>(text.utf16()), text.size(),
            [](const char16_t* line, qsizetype size) {
                return QString(reinterpret_cast<const QChar*>(line), size);
            },
            header);
        endBlock(text.size());
    } else {
        const bool utf8 = bytes.startsWith(Utf8Mark);
        text_ = utf8 ? bytes.mid(Utf8Mark.size()) : bytes;
        mark_ = utf8 ? Utf8Mark : QByteArray();
        FindHeaders(
            text_.constData(), text_.size(),
            [utf8](const char* line, qsizetype size) {
                const QByteArray piece(line, size);
                if (!utf8)
                    return DecodeCp1250(piece);
                // As a line of the whole text: a byte order mark there is a character, and a
                // sequence cut short by the line's end is one character too.
                QStringDecoder decoder(QStringConverter::Utf8,
                                       QStringConverter::Flag::ConvertInitialBom |
                                           QStringConverter::Flag::Stateless);
                return QString(decoder.decode(piece));
            },
            header);
        endBlock(text_.size());
    }
    std::stable_sort(blocks_.begin(), blocks_.end(),
                     [](const Block& a, const Block& b) { return a.number < b.number; });
}

IniFile GameSections::Section(int number) const
{
    const auto [first, last] =
        std::equal_range(blocks_.begin(), blocks_.end(), Block{number, 0, 0},
                         [](const Block& a, const Block& b) { return a.number < b.number; });
    if (first == last)
        return IniFile();
    if (mark_.isEmpty() && std::next(first) == last)
        return IniFile::Parse(
            QByteArray::fromRawData(text_.constData() + first->begin, first->end - first->begin));
    QByteArray section = mark_;
    for (auto block = first; block != last; ++block)
        section.append(text_.constData() + block->begin * unit_,
                       (block->end - block->begin) * unit_);
    return IniFile::Parse(section);
}
