// SPDX-License-Identifier: MIT
#pragma once

#include "core/IniFile.h"

#include <QByteArray>

#include <vector>

// The sections Game0, Game1, … of a history file, found without parsing the rest of it and
// each parsed on its own when asked for, so that reading a file of many games takes little
// more memory than the file itself. The sections are those IniFile::Parse finds in the same
// bytes: a section is the union of every block of its name, the first of equal keys winning.
class GameSections {
public:
    explicit GameSections(const QByteArray& bytes);

    // The section Game<number> as a file of its own; an empty one when there is none.
    IniFile Section(int number) const;

private:
    // A run of lines from a header to the next header, as offsets into text_.
    struct Block {
        int number;
        int begin;
        int end;
    };

    // The bytes after the byte order mark: code page 1250 or UTF-8, whose line ends and
    // brackets are the ASCII bytes, or the decoded text of a UTF-16 file.
    QByteArray text_;
    // The byte order mark that tells IniFile::Parse how a piece of text_ is encoded.
    QByteArray mark_;
    // Bytes per offset of a block.
    int unit_ = 1;
    // By number, and in the order of the file within one number.
    std::vector<Block> blocks_;
};
