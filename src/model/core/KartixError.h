// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error the game raises on invalid arguments or missing data; its message is shown to the
// user as it stands.
class KartixError : public std::exception {
public:
    explicit KartixError(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The error of every owning list for an index outside 0 .. Count() - 1.
class ListIndexError : public KartixError {
public:
    explicit ListIndexError(int index);
};

// Raises ListIndexError unless 0 <= index < count.
void CheckListIndex(int index, int count);
