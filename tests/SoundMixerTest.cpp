// SPDX-License-Identifier: MIT
#include "SoundMixer.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds short lists of 16-bit numbers to a mixer and compares its output sample by sample. Samples
// packs numbers into little-endian bytes for SetSamples, and Mixed draws a count of samples from
// Mix, which moves the playing sounds on by that many.
QByteArray Samples(const std::vector<qint16>& values)
{
    QByteArray bytes(static_cast<qsizetype>(values.size() * 2), '\0');
    for (std::size_t i = 0; i < values.size(); ++i)
        qToLittleEndian<qint16>(values[i], bytes.data() + 2 * i);
    return bytes;
}

std::vector<qint16> Mixed(SoundMixer& mixer, int count)
{
    // The filler is not zero, so samples left unwritten would not pass for silence.
    QByteArray buffer(count * 2, 'x');
    mixer.Mix(buffer.data(), buffer.size());
    std::vector<qint16> values;
    for (int i = 0; i < count; ++i)
        values.push_back(qFromLittleEndian<qint16>(buffer.constData() + 2 * i));
    return values;
}

} // namespace

TEST(SoundMixer, PlaysASoundOverOneStillPlayingAndFallsSilentWhenBothEnd)
{
    SoundMixer mixer;
    mixer.SetSamples(Sound::CardTurn, Samples({100, 200, 300}));
    mixer.SetSamples(Sound::PairFound, Samples({1000, 1000, 1000, 1000}));
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<qint16>{0, 0})) << "silence while nothing plays";

    mixer.Start(Sound::CardTurn);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<qint16>{100, 200}));
    mixer.Start(Sound::PairFound);
    EXPECT_FALSE(mixer.IsIdle());
    // CardTurn has one sample left, and 300 + 1000 gives 1300; PairFound then plays on alone.
    EXPECT_EQ(Mixed(mixer, 5), (std::vector<qint16>{1300, 1000, 1000, 1000, 0}));
    EXPECT_TRUE(mixer.IsIdle());
}

TEST(SoundMixer, ClipsLoudSumsAndSkipsASoundItHasNoSamplesFor)
{
    SoundMixer mixer;
    mixer.SetSamples(Sound::GameWon, Samples({30000, -30000}));
    mixer.Start(Sound::GameWon);
    mixer.Start(Sound::GameWon);
    // 30000 twice is 60000, which would wrap to -5536 in 16 bits.
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<qint16>{32767, -32768}));

    mixer.Start(Sound::Hint);
    EXPECT_TRUE(mixer.IsIdle());
    EXPECT_EQ(Mixed(mixer, 1), (std::vector<qint16>{0}));
}
