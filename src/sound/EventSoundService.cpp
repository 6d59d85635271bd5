// SPDX-License-Identifier: MIT
#include "EventSoundService.h"

#include "SoundFiles.h"

#include <QCoreApplication>

#include <utility>

// Turns requests for single sounds into one stream that the output pulls. Play starts a voice in
// the mixer and opens the output if it is closed; the output then calls Mix for samples, possibly
// on its own thread, so mixing_ guards the voices. Every play that gets through restarts the idle
// timer, whose handler closes the output once the mixer has run out of voices.
EventSoundService::EventSoundService(QString folder, std::unique_ptr<AudioOutput> output,
                                     TimerService& timers)
    : folder_(std::move(folder)), output_(std::move(output)), timers_(timers)
{
}

EventSoundService::~EventSoundService()
{
    // The output's callbacks use this object, and mixer_ and mixing_ are destroyed before output_,
    // so the stream has to end here.
    output_->Close();
}

void EventSoundService::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // Each file is checked here, but its samples are kept only from the sound's first play:
    // a game that is only being looked at holds none of them.
    for (int i = 0; i < SoundCount; ++i) {
        const auto sound = static_cast<Sound>(i);
        if (const std::optional<QByteArray> samples = SoundFiles::Read(folder_, sound))
            playable_[i] = !samples->isEmpty();
        else
            Report(
                QCoreApplication::translate(
                    "QtSoundService", "Kartix: zvuk %1 chybí nebo je poškozený, hra bude bez něj.")
                    .arg(folder_ + u'/' + SoundFiles::FileName(sound)));
    }
}

void EventSoundService::Play(Sound sound)
{
    Load();
    if (!playable_[int(sound)])
        return;
    if (!mixer_.HasSamples(sound)) {
        // Read outside the lock, so that the disk does not hold up the mixing of sounds already
        // playing.
        std::optional<QByteArray> samples = SoundFiles::Read(folder_, sound);
        if (!samples || samples->isEmpty())
            return;
        const std::lock_guard lock(mixing_);
        mixer_.SetSamples(sound, std::move(*samples));
    }
    {
        const std::lock_guard lock(mixing_);
        // Started before the output opens, so that its first request already finds this voice.
        mixer_.Start(sound);
    }
    if (!open_) {
        // Stays true after a failed opening too: the next attempt comes only after CloseIfSilent
        // has run.
        open_ = true;
        output_->Open([this](char* buffer, qint64 bytes) { Mix(buffer, bytes); },
                      [this] {
                          Report(QCoreApplication::translate(
                              "QtSoundService", "Kartix: není k dispozici žádný zvukový "
                                                "výstup, hra bude bez zvuků."));
                      });
    }
    if (!idle_) {
        idle_ = timers_.createTimer();
        idle_->setInterval(IdleCloseMs);
        idle_->setHandler([this] { CloseIfSilent(); });
    }
    idle_->setEnabled(false);
    idle_->setEnabled(true);
}

void EventSoundService::Mix(char* buffer, qint64 bytes)
{
    const std::lock_guard lock(mixing_);
    mixer_.Mix(buffer, bytes);
}

void EventSoundService::CloseIfSilent()
{
    {
        const std::lock_guard lock(mixing_);
        if (!mixer_.IsIdle())
            return;
    }
    // The lock is released by now: Close may wait for a thread that is itself waiting in Mix for
    // mixing_.
    idle_->setEnabled(false);
    output_->Close();
    open_ = false;
}

// Once per run: a broken installation should not fill the terminal.
void EventSoundService::Report(const QString& line)
{
    if (!reported_.exchange(true))
        qWarning("%s", qPrintable(line));
}
