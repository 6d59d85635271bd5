// SPDX-License-Identifier: MIT
#pragma once

#include "announcer/AnnouncementWidget.h"
#include "services/Announcer.h"

#include <QFrame>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class Timer;
class TimerService;

// Announces through an AnnouncementWidget. A message that comes while the one before is
// still being spoken waits; all that waited are then shown together, the replies first, so
// that none is cut off by the next. The time each part of what is shown takes to be said is
// counted, so that what a key or a window change cuts short is known: the news not yet heard
// is said again after the key's or the window's own words, the news already heard never is;
// a part whose first words were heard counts as heard, for they are its news.
// While a menu is open its entries are read, and the news waits until it closes.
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
    void Reply(const QString& message) override;
    void HoldNews(bool hold) override;
    bool Speaking() const override;

    // How long a message takes to be heard.
    static int SpeakingTime(const QString& message);
    // The widget of the last announcement, if any, and the window or box it is shown in.
    AnnouncementWidget* Widget() const { return widget_; }
    QWidget* Host() const { return frame_ ? frame_->parentWidget() : nullptr; }

private:
    enum class Kind { Reply, News };
    struct Part {
        QString text;
        Kind kind;
    };

    void ShowPending();
    // Times the first part of what is being said: until its first words were heard, which
    // come after the given time, and then the rest.
    void SayPart(int before, int time);
    void PartSaid();
    // The screen reader stopped: what was not heard of the news waits again, replies go.
    void CutOff();
    void KeyPressed();
    void WindowChanged();

    std::unique_ptr<Timer> speaking_;
    QStringList replies_;
    QList<Part> pending_;
    // Kept back while news is held.
    std::optional<QList<Part>> held_;
    // What is being said, the part in progress first.
    QList<Part> saying_;
    bool halfHeard_ = false;
    int secondHalf_ = 0;
    QObject context_;
    std::unique_ptr<QObject> keys_;
    bool keyEcho_ = false;
    QPointer<QFrame> frame_;
    QPointer<AnnouncementWidget> widget_;
};
