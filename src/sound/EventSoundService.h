// SPDX-License-Identifier: MIT
#pragma once

#include "AudioOutput.h"
#include "SoundMixer.h"
#include "services/Sounds.h"
#include "services/Timer.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

// Plays the game's sounds from the WAV files in one folder, mixed into one stream of the
// output: a sound starts with what the player sees, over any that still plays. The stream is
// opened by the first sound and closed after a few seconds of silence, so that an idle game
// makes no work for the machine. Without an audio output, or with a file that is missing or
// broken, the affected sounds are skipped and one line on standard error says why.
class EventSoundService : public SoundService {
public:
    // How long the stream stays open after the last sound began; longer than any sound.
    static constexpr int IdleCloseMs = 3000;

    EventSoundService(QString folder, std::unique_ptr<AudioOutput> output, TimerService& timers);
    ~EventSoundService() override;
    EventSoundService(const EventSoundService&) = delete;
    EventSoundService& operator=(const EventSoundService&) = delete;

    // Checks the files; it may run on another thread than the sounds are played from.
    void Load();
    void Play(Sound sound) override;

private:
    void Mix(char* buffer, qint64 bytes);
    void CloseIfSilent();
    void Report(const QString& line);

    QString folder_;
    std::unique_ptr<AudioOutput> output_;
    TimerService& timers_;
    std::unique_ptr<Timer> idle_;
    bool loaded_ = false;
    std::array<bool, SoundCount> playable_{};
    bool open_ = false;
    std::atomic<bool> reported_ = false;
    std::mutex mixing_;
    SoundMixer mixer_;
};
