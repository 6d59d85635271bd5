// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"
#include "services/Timer.h"

#include <QString>

#include <future>
#include <memory>

// Plays the game's sounds through the sound plugin, which Load() begins to load on a thread
// of its own, never while the program starts; a sound wanted before then loads it, and one
// wanted while it loads waits for it. Without the plugin the game plays on silently, and one
// line on standard error says why.
class PluginSoundService : public SoundService {
public:
    PluginSoundService(QString pluginPath, QString soundFolder, TimerService& timers);
    ~PluginSoundService() override;
    PluginSoundService(const PluginSoundService&) = delete;
    PluginSoundService& operator=(const PluginSoundService&) = delete;

    void Load();
    void Play(Sound sound) override;

private:
    std::unique_ptr<SoundService> Open() const;

    QString pluginPath_;
    QString soundFolder_;
    TimerService& timers_;
    std::future<std::unique_ptr<SoundService>> loading_;
    bool loaded_ = false;
    std::unique_ptr<SoundService> engine_;
};
