// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// An INI file read and written with the Windows private-profile rules: section and key names
// match regardless of letter case, the first of equal names wins, a value loses surrounding
// blanks and one pair of enclosing quotation marks and is read up to 2047 characters, and a
// missing file, section or key gives the caller's default. On disk it is code page 1250; CRLF
// and LF line ends are read, CRLF is written. The file is parsed once, so reading a key costs
// no more than a hash lookup.
class IniFile {
public:
    static constexpr int MaxValueLength = 2047;

    // A missing or unreadable file gives an empty one.
    static IniFile Read(const QString& path);
    static IniFile Parse(const QByteArray& bytes);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The value as a decimal integer with an optional sign; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

    // Sets a key, adding the section and the key at their ends when they are new.
    void WriteString(const QString& section, const QString& key, const QString& value);
    bool IsEmpty() const { return sections_.isEmpty(); }
    QByteArray ToBytes() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> index;
    };

    const QString* RawValue(const QString& section, const QString& key) const;
    Section& SectionFor(const QString& name);
    static void AddEntry(Section& section, const QString& key, const QString& value);

    QList<Section> sections_;
    QHash<QString, qsizetype> index_;
};
