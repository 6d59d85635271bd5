// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The game's sound files and the one format they are played in.
namespace SoundFiles {

inline constexpr int Rate = 44100;
inline constexpr int Channels = 1;
inline constexpr int Bits = 16;
inline constexpr int BytesPerSecond = Rate * Channels * Bits / 8;

// The file of each sound, in the folder.
QString FileName(Sound sound);
// The samples of a whole WAV file in the stream's format (16-bit PCM, mono, 44.1 kHz);
// nothing for any other file, and for one shorter than its header says.
std::optional<QByteArray> StreamSamples(const QByteArray& file);
// The samples of the sound's file in the folder; nothing if it is missing, too large or not
// in the stream's format.
std::optional<QByteArray> Read(const QString& folder, Sound sound);

} // namespace SoundFiles
