// SPDX-License-Identifier: MIT
#include "EventSoundPlugin.h"

#include "EventSoundService.h"
#include "PulseOutput.h"

// Builds the sound service around a PulseAudio output and checks its files before handing it over.
std::unique_ptr<SoundService> EventSoundPlugin::Open(const QString& folder, TimerService& timers)
{
    auto sounds =
        std::make_unique<EventSoundService>(folder, std::make_unique<PulseOutput>(), timers);
    sounds->Load();
    return sounds;
}
