// SPDX-License-Identifier: MIT
#include "PluginSoundService.h"

#include "services/SoundEngine.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <utility>

// Loads the sound plugin on a thread of its own and passes sounds to the engine it yields. Load
// starts Open once; the first Play waits for the result and moves it out of the future into
// engine_, which stays null when loading failed, so that later sounds are dropped.
PluginSoundService::PluginSoundService(QString pluginPath, QString soundFolder,
                                       TimerService& timers)
    : pluginPath_(std::move(pluginPath)), soundFolder_(std::move(soundFolder)), timers_(timers)
{
}

PluginSoundService::~PluginSoundService()
{
    // Open reads this object's members on its thread, so they must outlive it. Once Play has taken
    // the result the future is no longer valid.
    if (loading_.valid())
        loading_.wait();
}

void PluginSoundService::Load()
{
    if (loaded_)
        return;
    // Set before the outcome is known: a failed load is not tried again.
    loaded_ = true;
    loading_ = std::async(std::launch::async, [this] { return Open(); });
}

void PluginSoundService::Play(Sound sound)
{
    Load();
    if (loading_.valid())
        engine_ = loading_.get();
    if (engine_)
        engine_->Play(sound);
}

std::unique_ptr<SoundService> PluginSoundService::Open() const
{
    // The plugin stays loaded for the rest of the run: the engine's code lives in it.
    QPluginLoader plugin(pluginPath_);
    if (auto* engine = qobject_cast<SoundEngine*>(plugin.instance()))
        return engine->Open(soundFolder_, timers_);
    qWarning("%s", qPrintable(QCoreApplication::translate(
                                  "PluginSoundService",
                                  "Kartix: zvukový modul nelze načíst (%1), hra bude bez zvuků.")
                                  .arg(plugin.errorString())));
    return nullptr;
}
