// SPDX-License-Identifier: MIT
#include "SoundFiles.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks which bytes SoundFiles::StreamSamples takes for a playable WAV file, then measures the
// sounds of the build. The first test composes files in memory: Chunk writes a tagged block,
// Format and Riff build on it, and a table of variants says which are refused. The second passes
// the built files through StreamSamples before it reads their header and samples at fixed offsets.
// A sound missing from this list is not measured.
const std::array AllSounds{Sound::CardTurn,     Sound::PairFound, Sound::PairMissed,
                           Sound::PlayerChange, Sound::Hint,      Sound::GameWon,
                           Sound::ComputerWon};

QString BuiltSound(Sound sound)
{
    return QStringLiteral(KARTIX_RUNTIME_DIR "/sounds/") + SoundFiles::FileName(sound);
}

// A file that cannot be opened gives an empty array, which StreamSamples is expected to refuse, so
// a missing sound fails its test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size field leaves out the byte that pads an odd body to an even length: a body of 3 bytes is
// stored with size 3 and takes 8 + 4 bytes.
QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray chunk(id, 4);
    const auto size = qToLittleEndian<quint32>(static_cast<quint32>(body.size()));
    chunk.append(reinterpret_cast<const char*>(&size), 4);
    chunk.append(body);
    if (body.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

// Bytes 8 to 13 of the body stay zero and the file must still play, so StreamSamples may not
// insist on them.
QByteArray Format(quint16 encoding, quint16 bits, quint16 channels = 1, quint32 rate = 44100)
{
    QByteArray body(16, '\0');
    qToLittleEndian<quint16>(encoding, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(rate, body.data() + 4);
    qToLittleEndian<quint16>(bits, body.data() + 14);
    return Chunk("fmt ", body);
}

QByteArray Riff(const QByteArray& chunks)
{
    return Chunk("RIFF", QByteArray("WAVE") + chunks);
}

} // namespace

TEST(SoundFiles, OnlyAWholeSixteenBitMonoPcmFileAtTheStreamsRateIsPlayable)
{
    const QByteArray samples(200, '\x10');
    const QByteArray whole = Riff(Format(1, 16) + Chunk("data", samples));
    // The whole file has 12 + 24 + 8 + 200 = 244 bytes; cut to 30, it ends 10 bytes into the
    // format body. The size 0xFFFFFFFF guards the length check: added to an offset in 32 bits it
    // would wrap round and seem to fit.
    const struct {
        const char* what;
        QByteArray file;
        bool playable;
    } cases[] = {
        {"a whole file", whole, true},
        {"a list chunk of odd length before the data",
         Riff(Format(1, 16) + Chunk("LIST", QByteArray(3, 'x')) + Chunk("data", samples)), true},
        {"cut short in its samples", whole.left(whole.size() - 1), false},
        {"cut short in its header", whole.left(30), false},
        {"no data", Riff(Format(1, 16)), false},
        {"data before its format", Riff(Chunk("data", samples) + Format(1, 16)), false},
        {"8-bit samples", Riff(Format(1, 8) + Chunk("data", samples)), false},
        {"compressed", Riff(Format(2, 16) + Chunk("data", samples)), false},
        {"stereo", Riff(Format(1, 16, 2) + Chunk("data", samples)), false},
        {"at another rate", Riff(Format(1, 16, 1, 48000) + Chunk("data", samples)), false},
        {"not a WAV file", QByteArray("GIF89a").append(whole.mid(6)), false},
        {"empty", QByteArray(), false},
        {"a chunk claiming 4 GiB",
         Riff(Format(1, 16) + QByteArray("data\xff\xff\xff\xff", 8) + samples), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundFiles::StreamSamples(c.file),
                  c.playable ? std::optional(samples) : std::nullopt)
            << c.what;
}

// Measured on the files as built: 16-bit mono, short, moderate, and without a click at either
// end.
TEST(SoundFiles, BuiltSoundsAreShortModerateAndStartAndEndInSilence)
{
    for (const Sound sound : AllSounds) {
        const QString name = SoundFiles::FileName(sound);
        const QByteArray file = ReadAll(BuiltSound(sound));
        ASSERT_TRUE(SoundFiles::StreamSamples(file)) << name.toStdString();
        ASSERT_EQ(qFromLittleEndian<quint16>(file.constData() + 22), 1) << "mono";
        const quint32 rate = qFromLittleEndian<quint32>(file.constData() + 24);
        ASSERT_EQ(file.mid(36, 4), QByteArray("data")) << "the generator writes no other chunk";
        // With the data chunk at 36, the samples start at 44, after its id and size; two bytes
        // make one sample.
        const qsizetype count = (file.size() - 44) / 2;
        std::vector<double> samples;
        for (qsizetype i = 0; i < count; ++i)
            samples.push_back(qFromLittleEndian<qint16>(file.constData() + 44 + 2 * i) / 32768.0);

        const double seconds = static_cast<double>(count) / rate;
        EXPECT_LT(seconds, sound == Sound::CardTurn ? 0.150 : 1.0) << name.toStdString();
        double peak = 0;
        for (const double sample : samples)
            peak = std::max(peak, std::abs(sample));
        // Full scale is 1, so -24 dB is a peak of about 0.063 and -6 dB one of about 0.5. Pure
        // silence gives minus infinity and fails as inaudible.
        const double peakDb = 20 * std::log10(peak);
        EXPECT_GT(peakDb, -24) << name.toStdString() << ": audible";
        EXPECT_LT(peakDb, -6) << name.toStdString() << ": well below full scale";
        EXPECT_LT(std::abs(samples.front()), 0.001) << name.toStdString();
        EXPECT_LT(std::abs(samples.back()), 0.001) << name.toStdString();
    }
}
