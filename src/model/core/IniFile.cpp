// SPDX-License-Identifier: MIT
#include "IniFile.h"

#include "core/AtomicFile.h"
#include "core/Cp1250.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Parses the bytes of an INI file into ordered lists of sections and entries, answers lookups
// through a hash index beside each list, and turns the lists back into bytes for a save. Section
// and key names are folded here before they touch an index, so reading, writing and parsing agree
// on which names are equal, while the lists keep the spelling first met. Values are stored raw and
// unquoted only when read, so quotation marks survive a load and a save. Comment lines are not
// stored and so are not written back.
QString Fold(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString Unquote(QString value)
{
    value = value.trimmed();
    // Blanks are trimmed first, so those inside the quotes stay. The size check keeps a lone
    // quotation mark from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(IniFile::MaxValueLength);
}

// The text of the file: UTF-8 or UTF-16 after a byte order mark, else code page 1250.
QString Decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith("\xFE\xFF")) {
        const std::optional<QStringConverter::Encoding> encoding =
            QStringConverter::encodingForData(bytes);
        // The decoder drops the byte order mark, which would otherwise stand before the first "["
        // and hide that section.
        QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
        return decoder.decode(bytes);
    }
    return DecodeCp1250(bytes);
}

// Takes the first line off the text; CRLF, LF and CR alone each end a line.
QStringView NextLine(QStringView& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    const QStringView line = text.left(end);
    // A line end is consumed even when the line is empty, so the text shrinks with each call and
    // the loop in Parse ends.
    if (end < text.size())
        end += text.mid(end).startsWith(u"\r\n") ? 2 : 1;
    text = text.mid(end);
    return line;
}

} // namespace

std::optional<QByteArray> IniFile::ReadBytes(const QString& path, qint64 maxBytes)
{
    // Opening without blocking and asking the open file what it is, so that a pipe cannot
    // stall the game and nothing can be swapped in between the check and the reading.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    struct stat status {};
    // Once this open succeeds the QFile owns the descriptor and closes it on every return; only on
    // failure is it closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes)
        return std::nullopt;
    // In pieces, because the file may have grown since it was asked for its size.
    constexpr qint64 PieceBytes = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(status.st_size + 1);
    while (bytes.size() <= maxBytes) {
        // Asks for at most one byte beyond the cap. With a cap of 100, a file of 100 bytes ends
        // with an empty read, while a longer one reaches 101 and is refused below.
        const QByteArray piece = file.read(std::min(PieceBytes, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    // An empty read means either the end or an error, and only the error state tells them apart.
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

IniFile IniFile::Read(const QString& path, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = ReadBytes(path, maxBytes);
    return bytes ? Parse(*bytes) : IniFile();
}

IniFile IniFile::Parse(const QByteArray& bytes)
{
    IniFile ini;
    // Points into the section list, which may move when it grows, so it is set anew at each
    // header. While it is null, lines before the first header are skipped.
    Section* current = nullptr;
    const QString text = Decode(bytes);
    for (QStringView rest(text); !rest.isEmpty();) {
        const QStringView line = NextLine(rest);
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            // A header without "]" takes the rest of the line as its name; text after "]" is
            // ignored.
            const qsizetype close = trimmed.indexOf(u']');
            const QStringView name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
            current = &ini.SectionFor(name.trimmed().toString());
            continue;
        }
        // The first "=" divides the line, so "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = line.indexOf(u'=');
        if (current == nullptr || equals < 0 || trimmed.startsWith(u';'))
            continue;
        AddEntry(*current, line.left(equals).trimmed().toString(), line.mid(equals + 1).toString());
    }
    return ini;
}

const QString* IniFile::RawValue(const QString& section, const QString& key) const
{
    const auto s = index_.constFind(Fold(section));
    if (s == index_.constEnd())
        return nullptr;
    const Section& found = sections_[*s];
    const auto k = found.index.constFind(Fold(key));
    return k == found.index.constEnd() ? nullptr : &found.entries[*k].value;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const QString* raw = RawValue(section, key);
    // A key that is present but empty gives an empty string, not the default.
    return raw ? Unquote(*raw) : defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString* raw = RawValue(section, key);
    if (!raw)
        return defaultValue;
    bool ok = false;
    // Trailing text, as in "12x", and a number too large for int both fail here and give the
    // default.
    const int value = Unquote(*raw).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Section& target = SectionFor(section);
    const auto k = target.index.constFind(Fold(key));
    if (k != target.index.constEnd())
        target.entries[*k].value = value;
    else
        AddEntry(target, key, value);
}

QByteArray IniFile::ToBytes() const
{
    QString text;
    for (const Section& section : sections_) {
        text += u'[' + section.name + QStringLiteral("]\r\n");
        for (const Entry& entry : section.entries)
            text += entry.key + u'=' + entry.value + QStringLiteral("\r\n");
    }
    return EncodeCp1250(text);
}

bool IniFile::WriteAll(QIODevice& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

void IniFile::Save(const QString& path, const WriteStep& write) const
{
    AtomicFile::Replace(path, ToBytes(), write);
}

IniFile::Section& IniFile::SectionFor(const QString& name)
{
    const QString folded = Fold(name);
    const auto found = index_.constFind(folded);
    if (found != index_.constEnd())
        return sections_[*found];
    // The size before the append is the position the new section gets, so the index must be filled
    // first.
    index_.insert(folded, sections_.size());
    sections_.append(Section{name, {}, {}});
    return sections_.back();
}

void IniFile::AddEntry(Section& section, const QString& key, const QString& value)
{
    const QString folded = Fold(key);
    // Keeps the first of equal keys, also when a repeated header leads back to an earlier section.
    if (section.index.contains(folded))
        return;
    section.index.insert(folded, section.entries.size());
    section.entries.append(Entry{key, value});
}
