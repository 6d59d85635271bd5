// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"

#include <QString>

#include <memory>

// Plays the game's sounds through the sound plugin, which it loads when the first sound is
// wanted or Load() is called, never while the program starts. Without the plugin the game
// plays on silently, and one line on standard error says why.
class PluginSoundService : public SoundService {
public:
    PluginSoundService(QString pluginPath, QString soundFolder);
    ~PluginSoundService() override;
    PluginSoundService(const PluginSoundService&) = delete;
    PluginSoundService& operator=(const PluginSoundService&) = delete;

    void Load();
    void Play(Sound sound) override;

private:
    QString pluginPath_;
    QString soundFolder_;
    bool loaded_ = false;
    std::unique_ptr<SoundService> engine_;
};
