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
    // Said after what is still being said, never cutting it off.
    virtual void Announce(const QString& message) = 0;
    // Whether what was announced is still being said.
    virtual bool Speaking() const = 0;
};
