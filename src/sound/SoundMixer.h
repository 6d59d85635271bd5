// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"

#include <QByteArray>

#include <array>
#include <vector>

// Mixes the sounds that are playing into one stream of 16-bit samples, so that a sound started
// while another still plays is heard over it, as quick turns need.
class SoundMixer {
public:
    // The sound's samples, in the stream's format.
    void SetSamples(Sound sound, QByteArray samples);
    bool HasSamples(Sound sound) const;
    void Start(Sound sound);
    // Fills the buffer (whole samples) with the mix of what plays, silence where nothing does,
    // and moves on by as much.
    void Mix(char* buffer, qint64 bytes);
    bool IsIdle() const { return voices_.empty(); }

private:
    struct Voice {
        Sound sound;
        qsizetype at;
    };

    std::array<QByteArray, SoundCount> samples_;
    std::vector<Voice> voices_;
};
