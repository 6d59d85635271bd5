// SPDX-License-Identifier: MIT
#pragma once

#include "SoundMixer.h"
#include "services/Sounds.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QAudioSink;
class QIODevice;

// Plays the game's sounds with Qt Multimedia from the WAV files in one folder, through one
// audio stream that it keeps open and mixes into: a sound starts with what the player sees,
// within the stream's short buffer, where Qt's QSoundEffect (Qt 6.4 on PulseAudio) dropped
// every other sound and delayed the rest. The stream pauses while nothing plays, so the
// sound system can sleep. Nothing is loaded until the first sound is wanted or Load() is
// called. Without an audio output, or with a file that is missing or broken, the affected
// sounds are skipped and one line on standard error says why.
class QtSoundService : public SoundService {
public:
    explicit QtSoundService(QString folder);
    ~QtSoundService() override;
    QtSoundService(const QtSoundService&) = delete;
    QtSoundService& operator=(const QtSoundService&) = delete;

    // The file of each sound, in the folder.
    static QString FileName(Sound sound);
    // The samples of a whole WAV file in the stream's format (16-bit PCM, mono, 44.1 kHz);
    // nothing for any other file, and for one shorter than its header says.
    static std::optional<QByteArray> StreamSamples(const QByteArray& file);

    void Load();
    void Play(Sound sound) override;

private:
    void Feed();
    void ReportFile(const QString& path);
    void Report(const QString& line);

    QString folder_;
    bool loaded_ = false;
    bool reported_ = false;
    SoundMixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    QTimer feeder_;
    int idleFeeds_ = 0;
};
