// SPDX-License-Identifier: MIT
#include "QtSoundPlugin.h"

#include "QtSoundService.h"

// Loads the sounds at once, so the first Play() finds them ready.
std::unique_ptr<SoundService> QtSoundPlugin::Open(const QString& folder)
{
    auto sounds = std::make_unique<QtSoundService>(folder);
    sounds->Load();
    return sounds;
}
