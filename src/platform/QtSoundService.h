// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

class QSoundEffect;

// Plays the game's sounds with Qt Multimedia from the WAV files in one folder. Nothing is
// loaded until the first sound is wanted or Load() is called, so the start of the program does
// not wait for the sound system. Without an audio output, or with a file that is missing or
// broken, the affected sounds are skipped and one line on standard error says why.
class QtSoundService : public SoundService {
public:
    explicit QtSoundService(QString folder);
    ~QtSoundService() override;
    QtSoundService(const QtSoundService&) = delete;
    QtSoundService& operator=(const QtSoundService&) = delete;

    // The file of each sound, in the folder.
    static QString FileName(Sound sound);
    // Whether the bytes are a whole 16-bit PCM WAV file: Qt Multimedia waits forever for the
    // rest of a file shorter than its header says, and then hangs when the effect is freed.
    static bool IsCompleteWav(const QByteArray& file);

    void Load();
    void Play(Sound sound) override;

private:
    static constexpr std::size_t SoundCount = static_cast<std::size_t>(Sound::ComputerWon) + 1;

    void ReportFile(const QString& path);
    void Report(const QString& line);

    QString folder_;
    bool loaded_ = false;
    bool reported_ = false;
    std::array<std::unique_ptr<QSoundEffect>, SoundCount> effects_;
};
