// SPDX-License-Identifier: MIT
#include "PluginSoundService.h"

#include "services/SoundEngine.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <utility>

// Loads the sound plugin on first need and passes each sound to the engine it opens. The
// constructor only stores the paths; Play calls Load itself, so calling Load earlier just moves
// the delay.
PluginSoundService::PluginSoundService(QString pluginPath, QString soundFolder)
    : pluginPath_(std::move(pluginPath)), soundFolder_(std::move(soundFolder))
{
}

PluginSoundService::~PluginSoundService() = default;

void PluginSoundService::Load()
{
    if (loaded_)
        return;
    // Set before the attempt, so a failed load is neither repeated nor reported again at every
    // sound.
    loaded_ = true;
    // The plugin stays loaded for the rest of the run: the engine's code lives in it.
    QPluginLoader plugin(pluginPath_);
    // instance() is null when loading fails, and the cast is null for a plugin of another kind.
    if (auto* engine = qobject_cast<SoundEngine*>(plugin.instance())) {
        engine_ = engine->Open(soundFolder_);
        return;
    }
    qWarning("%s", qPrintable(QCoreApplication::translate(
                                  "PluginSoundService",
                                  "Kartix: zvukový modul nelze načíst (%1), hra bude bez zvuků.")
                                  .arg(plugin.errorString())));
}

void PluginSoundService::Play(Sound sound)
{
    Load();
    if (engine_)
        engine_->Play(sound);
}
