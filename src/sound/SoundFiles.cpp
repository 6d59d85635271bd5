// SPDX-License-Identifier: MIT
#include "SoundFiles.h"

#include <QFile>
#include <QtEndian>

namespace {

// Ours are far smaller; a larger file is not one of them.
constexpr qint64 MaxSoundFileSize = 4 * 1024 * 1024;

} // namespace

namespace SoundFiles {

QString FileName(Sound sound)
{
    switch (sound) {
    case Sound::CardTurn: return QStringLiteral("card-turn.wav");
    case Sound::PairFound: return QStringLiteral("pair-found.wav");
    case Sound::PairMissed: return QStringLiteral("pair-missed.wav");
    case Sound::PlayerChange: return QStringLiteral("player-change.wav");
    case Sound::Hint: return QStringLiteral("hint.wav");
    case Sound::GameWon: return QStringLiteral("game-won.wav");
    case Sound::ComputerWon: return QStringLiteral("computer-won.wav");
    }
    return {};
}

std::optional<QByteArray> StreamSamples(const QByteArray& file)
{
    // The RIFF header takes 12 bytes: "RIFF", a size that is not looked at here, and "WAVE".
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    bool format = false;
    // Walks the chunks, each an id of 4 bytes, a length of 4 and the body; fewer than 8 bytes left
    // end the search.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // The body starts within the file, so the difference is not negative and the unsigned
        // comparison holds.
        if (size > static_cast<quint64>(file.size() - body))
            return std::nullopt;
        if (id == "fmt ") {
            const char* fields = file.constData() + body;
            // The length is tested first, as the last field read ends at byte 16 of the body.
            // Format 1 is plain PCM.
            format = size >= 16 && qFromLittleEndian<quint16>(fields) == 1 &&
                     qFromLittleEndian<quint16>(fields + 2) == Channels &&
                     qFromLittleEndian<quint32>(fields + 4) == Rate &&
                     qFromLittleEndian<quint16>(fields + 14) == Bits;
        } else if (id == "data") {
            // The format has to come before the samples; data met first is refused.
            if (!format || size == 0)
                return std::nullopt;
            return file.mid(body, size);
        }
        // Chunks are padded to an even length: one at 12 with 5 bytes has its body at 20, and the
        // next starts at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<QByteArray> Read(const QString& folder, Sound sound)
{
    QFile file(folder + u'/' + FileName(sound));
    // The size is checked before anything is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSoundFileSize)
        return std::nullopt;
    return StreamSamples(file.readAll());
}

} // namespace SoundFiles
