// SPDX-License-Identifier: MIT
#pragma once

#include "services/SoundEngine.h"

#include <QObject>

// The plugin that holds the sound system's client library, so that only this module links it.
class EventSoundPlugin : public QObject, public SoundEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.kartix.SoundEngine/2")
    Q_INTERFACES(SoundEngine)

public:
    std::unique_ptr<SoundService> Open(const QString& folder, TimerService& timers) override;
};
