// SPDX-License-Identifier: MIT
#include "IniFile.h"

#include "core/Cp1250.h"
#include "core/KartixError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString Fold(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString Unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(IniFile::MaxValueLength);
}

} // namespace

IniFile IniFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll());
}

IniFile IniFile::Parse(const QByteArray& bytes)
{
    IniFile ini;
    Section* current = nullptr;
    const QString text = DecodeCp1250(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            const QStringView name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
            current = &ini.SectionFor(name.trimmed().toString());
            continue;
        }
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
    return raw ? Unquote(*raw) : defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString* raw = RawValue(section, key);
    if (!raw)
        return defaultValue;
    bool ok = false;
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
    // QSaveFile writes a temporary file, syncs it and renames it over the old file on commit;
    // without a commit its destructor removes the temporary file. Unbuffered, every write
    // reaches the system at once and reports a full disk itself: a buffered write error
    // would only surface in the flush at commit, which QSaveFile does not check.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         write(file, ToBytes()) && file.flush() &&
                         file.error() == QFileDevice::NoError;
    if (!written || !file.commit())
        throw KartixError(QStringLiteral("Soubor „%1“ nelze uložit: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}

IniFile::Section& IniFile::SectionFor(const QString& name)
{
    const QString folded = Fold(name);
    const auto found = index_.constFind(folded);
    if (found != index_.constEnd())
        return sections_[*found];
    index_.insert(folded, sections_.size());
    sections_.append(Section{name, {}, {}});
    return sections_.back();
}

void IniFile::AddEntry(Section& section, const QString& key, const QString& value)
{
    const QString folded = Fold(key);
    if (section.index.contains(folded))
        return;
    section.index.insert(folded, section.entries.size());
    section.entries.append(Entry{key, value});
}
