// SPDX-License-Identifier: MIT
#include "SoundMixer.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Adds up the sounds that play at the same time into one run of 16-bit little-endian samples.
// SetSamples() fills the slot of a sound, Start() adds a voice at the slot's beginning, and Mix()
// moves each voice on by what it took and drops those that have ended. One sound may play in
// several voices at once.
constexpr qint64 SampleSize = 2;

} // namespace

void SoundMixer::SetSamples(Sound sound, QByteArray samples)
{
    samples_[static_cast<std::size_t>(sound)] = std::move(samples);
}

bool SoundMixer::HasSamples(Sound sound) const
{
    return !samples_[static_cast<std::size_t>(sound)].isEmpty();
}

void SoundMixer::Start(Sound sound)
{
    if (HasSamples(sound))
        voices_.push_back({sound, 0});
}

void SoundMixer::Mix(char* buffer, qint64 bytes)
{
    const qint64 count = bytes / SampleSize;
    std::memset(buffer, 0, static_cast<std::size_t>(count * SampleSize));
    if (voices_.empty())
        return;
    // Summed as int, since two samples of 30000 make 60000; the clamp below turns that into 32767
    // instead of letting it wrap.
    std::vector<int> sum(static_cast<std::size_t>(count), 0);
    for (Voice& voice : voices_) {
        const QByteArray& samples = samples_[static_cast<std::size_t>(voice.sound)];
        const qint64 take = std::min(count, (samples.size() - voice.at) / SampleSize);
        for (qint64 i = 0; i < take; ++i)
            sum[static_cast<std::size_t>(i)] +=
                qFromLittleEndian<qint16>(samples.constData() + voice.at + i * SampleSize);
        voice.at += take * SampleSize;
    }
    std::erase_if(voices_, [this](const Voice& voice) {
        // A voice ends when no whole sample is left, so an odd last byte cannot keep it alive.
        return voice.at + SampleSize > samples_[static_cast<std::size_t>(voice.sound)].size();
    });
    for (qint64 i = 0; i < count; ++i) {
        const int clipped =
            std::clamp(sum[static_cast<std::size_t>(i)], int{std::numeric_limits<qint16>::min()},
                       int{std::numeric_limits<qint16>::max()});
        qToLittleEndian<qint16>(static_cast<qint16>(clipped), buffer + i * SampleSize);
    }
}
