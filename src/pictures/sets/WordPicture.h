// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// The face of a card that shows a word: dark letters, as large as the card holds them, on a
// light card with a frame, so that a child who is learning to read sees the word at a glance.
class WordPicture {
public:
    // The side of the square the word is laid out in when no size is asked for.
    static constexpr int Side = 512;

    // The word on a square of the side in device pixels; a long name wraps between its words
    // and every line stays inside the frame.
    static QImage Draw(const QString& word, int side);
    // The width of the frame around a card of the side, in the same pixels.
    static int FrameWidth(int side);
    // The largest pixel size of the font at which the word fits a square of the side.
    static int FittedPixelSize(const QString& word, int side);
};
