// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// An INI file read and written with the Windows private-profile rules: section and key names
// match regardless of letter case, the first of equal names wins, a value loses surrounding
// blanks and one pair of enclosing quotation marks and is read up to 2047 characters, and a
// missing file, section or key gives the caller's default. It is written in code page 1250
// with CRLF line ends; besides that, UTF-8 and UTF-16 with a byte order mark and CR or LF line
// ends are read. The file is parsed once, so reading a key costs no more than a hash lookup.
class IniFile {
public:
    static constexpr int MaxValueLength = 2047;

    // Puts the bytes into the new file; tells whether all of them went in.
    using WriteStep = std::function<bool(QIODevice& file, const QByteArray& bytes)>;
    static bool WriteAll(QIODevice& file, const QByteArray& bytes);

    // The content of a regular file of at most maxBytes bytes; nothing for a missing or
    // unreadable file, anything but a regular file (a device, a pipe, a folder) and a larger
    // file. Reads no more than maxBytes + 1 bytes, so memory stays bounded by the cap.
    static std::optional<QByteArray> ReadBytes(const QString& path, qint64 maxBytes);
    // A file that ReadBytes refuses gives an empty one.
    static IniFile Read(const QString& path, qint64 maxBytes);
    static IniFile Parse(const QByteArray& bytes);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The value as a decimal integer with an optional sign; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

    // Sets a key, adding the section and the key at their ends when they are new.
    void WriteString(const QString& section, const QString& key, const QString& value);
    QByteArray ToBytes() const;
    // Replaces the file as a whole (AtomicFile::Replace), or raises KartixError naming the file
    // and the reason. The write step is handed in so that tests can fail it.
    void Save(const QString& path, const WriteStep& write = WriteAll) const;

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
