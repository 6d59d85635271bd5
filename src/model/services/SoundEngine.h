// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"
#include "services/Timer.h"

#include <QString>
#include <QtPlugin>

#include <memory>

// The sound plugin's entry: it plays the WAV files of one folder. The program loads the plugin
// off its GUI thread once its window is up, so that neither its start nor a machine without
// the sound libraries waits for them. Open() reads the files and may run on any thread; the
// service it returns plays, and takes its timers, on the thread of the timer service.
class SoundEngine {
public:
    virtual ~SoundEngine() = default;
    virtual std::unique_ptr<SoundService> Open(const QString& folder, TimerService& timers) = 0;
};

// Written out again in the plugin's metadata, which moc reads as a literal.
Q_DECLARE_INTERFACE(SoundEngine, "org.example.kartix.SoundEngine/2")
