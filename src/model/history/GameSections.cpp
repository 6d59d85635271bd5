// SPDX-License-Identifier: MIT
#include "GameSections.h"

#include "core/Cp1250.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The number of a section named "Game<number>" in any letter case, as IniFile compares names.
std::optional<int> GameNumber(const QString& header)
{
    // As IniFile::Parse takes a section's name from its line.
    const QStringView trimmed = QStringView(header).trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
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

} // namespace

GameSections::GameSections(const QByteArray& bytes)
{
    qsizetype start = 0;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(
            QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf16));
        text_ = Utf8Mark + QString(decoder.decode(bytes)).toUtf8();
    } else {
        text_ = bytes;
    }
    const bool utf8 = text_.startsWith(Utf8Mark);
    if (utf8) {
        mark_ = Utf8Mark;
        start = Utf8Mark.size();
    }
    const auto decode = [utf8](const QByteArray& line) {
        return utf8 ? QString::fromUtf8(line) : DecodeCp1250(line);
    };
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
    for (qsizetype lineStart = start; lineStart < text_.size();) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text_.size() && text_[lineEnd] != '\n' && text_[lineEnd] != '\r')
            ++lineEnd;
        qsizetype next = lineEnd;
        if (next < text_.size())
            next +=
                text_[next] == '\r' && next + 1 < text_.size() && text_[next + 1] == '\n' ? 2 : 1;
        const QByteArrayView line(text_.constData() + lineStart, lineEnd - lineStart);
        // Only a line with a bracket can open a section; only those are decoded.
        if (line.contains('[')) {
            const QString decoded = decode(line.toByteArray());
            if (QStringView(decoded).trimmed().startsWith(u'[')) {
                endBlock(lineStart);
                current = GameNumber(decoded);
                blockStart = lineStart;
            }
        }
        lineStart = next;
    }
    endBlock(text_.size());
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
        section.append(text_.constData() + block->begin, block->end - block->begin);
    return IniFile::Parse(section);
}
