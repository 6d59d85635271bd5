// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Short spoken news for a player who cannot see the board, handed to the screen reader
// whatever has the focus. Nobody hears them while no assistive technology listens, so callers
// ask first and compose nothing then.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual bool Listening() const = 0;
    // News of the game: said after what is still being said, never cutting it off, and said
    // to its end even when a key or a window cuts the screen reader short.
    virtual void Announce(const QString& message) = 0;
    // The answer to the key just pressed: said before the news that waits, and given up when
    // the next key comes first.
    virtual void Reply(const QString& message) = 0;
    // While held, the news not yet heard waits and what is announced meanwhile is an answer;
    // released, what waited is said after it: during a pause nothing of the hidden board is.
    virtual void HoldNews(bool hold) = 0;
    // Whether what was announced is still being said or waits to be.
    virtual bool Speaking() const = 0;
};
