// SPDX-License-Identifier: MIT
#pragma once

#include "sets/SetFolder.h"

#include <QString>
#include <QStringList>

// Which of a player's files become the pictures of a set.
class SetPictures {
public:
    static constexpr int FaceCount = SetFolder::FaceCount;
    // The side of every picture written into a set: sharp on the largest card of a 2x screen.
    static constexpr int PictureSize = 512;

    // The files to take, in name order: a folder gives the entries directly in it whose suffix
    // names a picture format Qt reads here (a pipe or device so named too, for the reader to
    // refuse by name), a file is taken as it is. An input that does not exist raises an error
    // naming it.
    static QStringList Files(const QStringList& inputs);
    // A file that could not be read and why, as the messages list it.
    static QString Describe(const QString& file, const QString& reason);
    // The error text for too few pictures; `unreadable` as Describe gives them.
    static QString TooFewMessage(qsizetype found, const QStringList& unreadable);
};
