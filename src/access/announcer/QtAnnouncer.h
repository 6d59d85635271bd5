// SPDX-License-Identifier: MIT
#pragma once

#include "announcer/AnnouncementWidget.h"
#include "services/Announcer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class Timer;
class TimerService;

// Announces through an AnnouncementWidget. A message that comes while the one before is
// still being spoken waits; all that waited are then shown together, so that none is lost or
// cut off by the next. A key the player presses silences the screen reader, so what waited is
// shown at once. A message that a window opening or closing cut off is said again in the
// window that then has the focus.
class QtAnnouncer : public Announcer {
public:
    // The time given to the screen reader per character, at its default rate, and at least.
    static constexpr int CharacterTime = 100;
    static constexpr int MinimumTime = 600;
    // The screen reader says the name of a pressed key first.
    static constexpr int KeyEchoTime = 900;

    explicit QtAnnouncer(TimerService& timers);
    ~QtAnnouncer() override;
    QtAnnouncer(const QtAnnouncer&) = delete;
    QtAnnouncer& operator=(const QtAnnouncer&) = delete;

    bool Listening() const override;
    void Announce(const QString& message) override;
    bool Speaking() const override;

    // How long a message takes to be heard.
    static int SpeakingTime(const QString& message);
    // The widget of the last announcement, if any.
    AnnouncementWidget* Widget() const { return widget_; }

private:
    void ShowPending();
    void WindowChanged();

    std::unique_ptr<Timer> speaking_;
    QStringList pending_;
    // What is being said: a window that opens or closes meanwhile cuts it off.
    QString current_;
    QObject context_;
    std::unique_ptr<QObject> keys_;
    bool keyEcho_ = false;
    QPointer<AnnouncementWidget> widget_;
};
