// SPDX-License-Identifier: MIT
#include "QtAnnouncer.h"
#include "support/AccessibleEventLog.h"
#include "support/ManualTimerService.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class QtAnnouncer_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QAccessibleInterface* Shown() const
    {
        return announcer.Widget() ? QAccessible::queryAccessibleInterface(announcer.Widget())
                                  : nullptr;
    }
    int Shows() const { return events->Count(announcer.Widget(), QAccessible::ObjectShow); }

    QWidget window;
    ManualTimerService timers;
    QtAnnouncer announcer{timers};
    std::optional<AccessibleEventLog> events;
};

} // namespace

TEST_F(QtAnnouncer_, MessageIsAShownNotificationAndLaterOnesWaitToBeSaidTogether)
{
    events.emplace();
    ASSERT_TRUE(announcer.Listening());
    const QString first = QStringLiteral("pes, řádek 1, sloupec 2.");
    announcer.Announce(first);
    QAccessibleInterface* note = Shown();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(announcer.Widget()->parentWidget(), &window) << "in the active window";
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_EQ(note->text(QAccessible::Name), first);
    EXPECT_FALSE(note->state().invisible);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(events->Count(announcer.Widget(), QAccessible::NameChanged), 0)
        << "the name is set while hidden";

    announcer.Announce(QStringLiteral("Neshoda."));
    announcer.Announce(QStringLiteral("Na tahu: Eva."));
    EXPECT_EQ(note->text(QAccessible::Name), first) << "the first is not cut off";
    timers.advance(QtAnnouncer::SpeakingTime(first) - 1);
    EXPECT_EQ(Shows(), 1);
    timers.advance(1);
    EXPECT_EQ(Shows(), 2);
    EXPECT_EQ(Shown()->text(QAccessible::Name), QStringLiteral("Neshoda. Na tahu: Eva."));

    timers.advance(QtAnnouncer::SpeakingTime(QStringLiteral("Neshoda. Na tahu: Eva.")));
    announcer.Announce(QStringLiteral("Dvojice."));
    EXPECT_EQ(Shows(), 3) << "said at once when all was said";
    EXPECT_GT(QtAnnouncer::SpeakingTime(first), QtAnnouncer::SpeakingTime(QStringLiteral("Ne.")));
}

TEST_F(QtAnnouncer_, NothingIsMadeOrShownWhileNoAssistiveTechnologyListens)
{
    ASSERT_FALSE(QAccessible::isActive());
    EXPECT_FALSE(announcer.Listening());
    announcer.Announce(QStringLiteral("pes"));
    EXPECT_EQ(announcer.Widget(), nullptr);
    EXPECT_EQ(timers.enabledCount(), 0);
}
