// SPDX-License-Identifier: MIT
#include "announcer/QtAnnouncer.h"
#include "support/AccessibleEventLog.h"
#include "support/ManualTimerService.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Drives the announcer through a shown window, a hand-driven clock and synthetic keys, and reads
// what it says from accessibility events. A test that expects speech must emplace the event log
// first, since without it QAccessible is not active and the announcer shows nothing. Texts given
// to Announce or Reply end up as the name of one notification widget; Shows() counts how often it
// was shown and Shown() reads it. Speaking time moves only with timers.advance, while keys and
// focus changes need the event loop, so the tests alternate between Settle and advance.
class QtAnnouncer_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Asks for the interface anew through the current widget, and gives null as long as the
    // announcer has made none.
    QAccessibleInterface* Shown() const
    {
        return announcer.Widget() ? QAccessible::queryAccessibleInterface(announcer.Widget())
                                  : nullptr;
    }
    // The announcer looks again once the key or the window has been handled.
    static void Settle()
    {
        // One round delivers what is queued, and what that posts in turn may need the next round.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }
    // Dereferences the log, so a test may call this only after events.emplace().
    int Shows() const { return events->Count(announcer.Widget(), QAccessible::ObjectShow); }

    QWidget window;
    ManualTimerService timers;
    // Declared after the timers it is given, so that the clock outlives it.
    QtAnnouncer announcer{timers};
    // Optional so that a test decides when something starts to listen; left empty, QAccessible
    // stays inactive. Declared last, it goes first, while the announcer and the window still
    // exist.
    std::optional<AccessibleEventLog> events;
};

} // namespace

// The first message is shown at once. What comes while it is being said is queued, and is joined
// with spaces into one message when its time is up.
TEST_F(QtAnnouncer_, MessageIsAShownNotificationAndLaterOnesWaitToBeSaidTogether)
{
    events.emplace();
    ASSERT_TRUE(announcer.Listening());
    EXPECT_FALSE(announcer.Speaking());
    const QString first = QStringLiteral("pes, řádek 1, sloupec 2.");
    announcer.Announce(first);
    EXPECT_TRUE(announcer.Speaking());
    QAccessibleInterface* note = Shown();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(announcer.Host(), &window) << "in the active window";
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_EQ(note->text(QAccessible::Name), first);
    EXPECT_FALSE(note->state().invisible);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(events->Count(announcer.Widget(), QAccessible::NameChanged), 0)
        << "the name is set while hidden";

    announcer.Announce(QStringLiteral("Neshoda."));
    announcer.Announce(QStringLiteral("Na tahu: Eva."));
    EXPECT_EQ(note->text(QAccessible::Name), first) << "the first is not cut off";
    // One step before the end there is still one show; the next step brings both queued texts at
    // once, so two shows stand for three messages.
    timers.advance(QtAnnouncer::SpeakingTime(first) - 1);
    EXPECT_EQ(Shows(), 1);
    timers.advance(1);
    EXPECT_EQ(Shows(), 2);
    EXPECT_EQ(Shown()->text(QAccessible::Name), QStringLiteral("Neshoda. Na tahu: Eva."));

    timers.advance(QtAnnouncer::SpeakingTime(QStringLiteral("Neshoda. Na tahu: Eva.")));
    EXPECT_FALSE(announcer.Speaking());
    announcer.Announce(QStringLiteral("Dvojice."));
    EXPECT_EQ(Shows(), 3) << "said at once when all was said";
    // A longer text gets more time, so each wait in these tests is computed from the very text
    // being said.
    EXPECT_GT(QtAnnouncer::SpeakingTime(first), QtAnnouncer::SpeakingTime(QStringLiteral("Ne.")));
}

// Follows the queue through six keys, with the shows counted from 1 to 7. What decides at each key
// is how much of the running message had its time before the key came.
TEST_F(QtAnnouncer_, AKeyCutsTheSpeechAndTheNewsNotYetHeardFollowsTheKeysReply)
{
    events.emplace();
    // The window has the focus and has been read.
    Settle();
    // Lets the time for reading the focused window run out. News would otherwise wait behind it,
    // and the first message below would not be shown at once.
    timers.advance(10'000);
    const QString start = QStringLiteral("Nová hra, 4 x 4, hráči: Eva; Petr.");
    announcer.Announce(start);
    announcer.Announce(QStringLiteral("Začíná Eva."));
    EXPECT_EQ(Shows(), 1);
    // The first part was heard; the key cuts the second short before it was shown.
    timers.advance(QtAnnouncer::SpeakingTime(start));
    // No time passes after this second show, so the key finds "Začíná Eva." begun but not heard.
    ASSERT_EQ(Shows(), 2);
    QTest::keyClick(&window, Qt::Key_Left);
    // The reply does not wait for Settle: it is shown right away and takes the cut news along in
    // the same message.
    announcer.Reply(QStringLiteral("Na tahu je počítač."));
    EXPECT_EQ(Shows(), 3);
    EXPECT_EQ(Shown()->text(QAccessible::Name), QStringLiteral("Na tahu je počítač. Začíná Eva."))
        << "the reply first, then the news the key cut short, and not what was heard";
    QApplication::processEvents();

    // A reply that the next key cuts short is given up; the news is not.
    QTest::keyClick(&window, Qt::Key_Left);
    Settle();
    EXPECT_EQ(Shows(), 4);
    EXPECT_EQ(Shown()->text(QAccessible::Name), QStringLiteral("Začíná Eva."));
    timers.advance(QtAnnouncer::SpeakingTime(QStringLiteral("Začíná Eva.")));
    EXPECT_TRUE(announcer.Speaking()) << "after the key's own name";
    // After a key the wait is longer by KeyEchoTime, because the screen reader says the key first.
    // The text's own time alone does not end the speech; both together do.
    timers.advance(QtAnnouncer::KeyEchoTime);
    EXPECT_FALSE(announcer.Speaking());
    QTest::keyClick(&window, Qt::Key_Left);
    Settle();
    EXPECT_EQ(Shows(), 4) << "what was heard is not said again";

    // Cut once its picture was heard, news counts as heard.
    const QString card = QStringLiteral("pes, řádek 1, sloupec 2.");
    announcer.Announce(card);
    ASSERT_EQ(Shows(), 5);
    // The time of "pes" alone is enough for the card to count as heard, although its row and
    // column were still to come.
    timers.advance(QtAnnouncer::SpeakingTime(QStringLiteral("pes")));
    QTest::keyClick(&window, Qt::Key_Right);
    Settle();
    EXPECT_EQ(Shows(), 5);
    EXPECT_FALSE(announcer.Speaking());

    // The player's own card, cut before its picture could be heard, comes again.
    QTest::keyClick(&window, Qt::Key_Space);
    announcer.Announce(card);
    ASSERT_EQ(Shows(), 6);
    // Settles without moving the clock: Space is handled, but nothing of the card has been heard
    // when Right cuts it. Space itself must not cut the card announced after it, or there would be
    // more than the one further show.
    Settle();
    QTest::keyClick(&window, Qt::Key_Right);
    Settle();
    EXPECT_EQ(Shows(), 7);
    EXPECT_EQ(Shown()->text(QAccessible::Name), card);
}

// An open menu holds news back without losing it: Speaking() stays true, and the cut message and
// the later one come out together once the menu has closed.
TEST_F(QtAnnouncer_, NewsWaitsWhileAMenuIsOpenAndWhatWasHeardIsNotSaidAgainAfterIt)
{
    events.emplace();
    // The window has the focus and has been read.
    Settle();
    timers.advance(10'000);
    const QString heard = QStringLiteral("Neshoda: pes, řádek 1, sloupec 2.");
    announcer.Announce(heard);
    announcer.Announce(QStringLiteral("Na tahu: Eva."));
    timers.advance(QtAnnouncer::SpeakingTime(heard));
    // The first message has had its full time and the second has just begun, so the menu cuts only
    // the second.
    ASSERT_EQ(Shows(), 2);
    QMenu menu;
    menu.addAction(QStringLiteral("Nová hra"));
    menu.popup(window.geometry().center());
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    announcer.Announce(QStringLiteral("Dvojice."));
    // Long after the running message would have ended there is still no new show, so it is the
    // open menu that holds the news.
    timers.advance(10'000);
    EXPECT_EQ(Shows(), 2) << "the menu's entries are read meanwhile";
    EXPECT_TRUE(announcer.Speaking());
    menu.close();
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    timers.advance(10'000);
    // One show for both: "Na tahu: Eva.", begun before the menu, and "Dvojice.", announced while
    // it was open.
    EXPECT_EQ(Shows(), 3);
    EXPECT_EQ(Shown()->text(QAccessible::Name), QStringLiteral("Na tahu: Eva. Dvojice."));
}

// Speaking() is true here before anything was announced, since a window that gets the focus takes
// reading time of its own, measured by its accessible name.
TEST_F(QtAnnouncer_, NewsWaitsWhileTheScreenReaderReadsAWindowThatGotTheFocus)
{
    events.emplace();
    QWidget dialog;
    dialog.setAccessibleName(QStringLiteral("Konec hry"));
    dialog.show();
    dialog.activateWindow();
    // The window system tells of the new focus window, then the announcer looks at it.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
    EXPECT_TRUE(announcer.Speaking()) << "the window is being read";
    announcer.Announce(QStringLiteral("Dvojice."));
    // The text is only queued; no widget is made for it until the window has had its time.
    EXPECT_EQ(announcer.Widget(), nullptr);
    // The wait lasts at least as long as saying the window's name. How much longer it may be is
    // left open here.
    timers.advance(QtAnnouncer::SpeakingTime(dialog.accessibleName()) - 1);
    EXPECT_EQ(announcer.Widget(), nullptr);
    // One long step covers the rest of the window's time and the message's own, so the text is
    // both shown and finished when it is checked.
    timers.advance(10'000);
    ASSERT_NE(announcer.Widget(), nullptr);
    EXPECT_EQ(announcer.Host(), &dialog);
    EXPECT_EQ(Shown()->text(QAccessible::Name), QStringLiteral("Dvojice."));
    EXPECT_FALSE(announcer.Speaking());
}

// A new focus window cuts what is being said in the old one. The pair has had its full time and is
// dropped; the result was shown but not heard, so it is shown again in the dialog.
TEST_F(QtAnnouncer_, AWindowThatOpensOverQueuedNewsSaysOnlyWhatWasNotHeardAfterItsOwnWords)
{
    events.emplace();
    Settle();
    timers.advance(10'000);
    const QString heard = QStringLiteral("Dvojice: pes, řádek 1, sloupec 2. Eva má 5 bodů.");
    const QString result = QStringLiteral("Konec hry. Vítěz: Eva. 1. Eva, 5 bodů. Čas trvání "
                                          "hry: 00:03:44.");
    announcer.Announce(heard);
    announcer.Announce(result);
    timers.advance(QtAnnouncer::SpeakingTime(heard));
    ASSERT_EQ(Shows(), 2);
    QWidget dialog;
    dialog.setAccessibleName(QStringLiteral("Konec hry"));
    dialog.show();
    dialog.activateWindow();
    Settle();
    ASSERT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
    timers.advance(10'000);
    ASSERT_NE(announcer.Widget(), nullptr);
    EXPECT_EQ(announcer.Host(), &dialog);
    EXPECT_EQ(Shown()->text(QAccessible::Name), result) << "the result, and not the pair again";
    // Speaking() stays true while news waits, so false after this one stretch means that no second
    // copy was queued.
    timers.advance(QtAnnouncer::SpeakingTime(result));
    EXPECT_FALSE(announcer.Speaking()) << "said once";
}

// The focus change reaches the announcer after the news is already shown in the window that gets
// the focus. It must then run on undisturbed, so that the time of one saying ends it.
TEST_F(QtAnnouncer_, NewsShownInTheWindowThatGetsTheFocusBackWasNotCutAndIsNotSaidAgain)
{
    events.emplace();
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    Settle();
    timers.advance(10'000);
    // The options dialog closes and the game starts in the main window before the window
    // system has told of the focus.
    ASSERT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
    dialog.hide();
    window.activateWindow();
    // Makes the main window active for the application at once, ahead of the focus change that
    // Settle delivers below, so the news is placed there first.
    QApplication::setActiveWindow(&window);
    const QString start = QStringLiteral("Nová hra, 4 x 4, hráči: Eva; Petr. Začíná Eva.");
    announcer.Announce(start);
    ASSERT_NE(announcer.Widget(), nullptr);
    EXPECT_EQ(announcer.Widget()->window(), &window);
    Settle();
    ASSERT_EQ(QGuiApplication::focusWindow(), window.windowHandle());
    EXPECT_TRUE(announcer.Speaking());
    timers.advance(QtAnnouncer::SpeakingTime(start));
    EXPECT_FALSE(announcer.Speaking()) << "said once";
}

// The event log is not emplaced here, so accessibility stays off. Announce must then leave neither
// a widget nor a running timer behind.
TEST_F(QtAnnouncer_, NothingIsMadeOrShownWhileNoAssistiveTechnologyListens)
{
    ASSERT_FALSE(QAccessible::isActive());
    EXPECT_FALSE(announcer.Listening());
    announcer.Announce(QStringLiteral("pes"));
    EXPECT_EQ(announcer.Widget(), nullptr);
    EXPECT_EQ(timers.enabledCount(), 0);
}

// The notification goes into the parent of the focused field if that is a plain container. A
// QSplitter turns child widgets into panes, so for a field inside one the host is the window
// further up.
TEST_F(QtAnnouncer_, NewsIsShownBesideTheFocusInAPlainBoxAndNeverInASplitter)
{
    events.emplace();
    auto* box = new QGroupBox(QStringLiteral("Parametry hry"), &window);
    auto* inBox = new QLineEdit(box);
    auto* splitter = new QSplitter(&window);
    auto* inSplitter = new QLineEdit(splitter);
    // The second pane; inSplitter became the first by being created with the splitter as its
    // parent.
    splitter->addWidget(new QLineEdit);
    window.show();
    Settle();
    timers.advance(10'000);
    const struct {
        QWidget* focus;
        QWidget* host;
    } cases[] = {{inBox, box}, {inSplitter, &window}};
    for (const auto& c : cases) {
        c.focus->setFocus();
        ASSERT_TRUE(c.focus->hasFocus());
        announcer.Announce(QStringLiteral("2 hráči"));
        ASSERT_NE(announcer.Widget(), nullptr);
        EXPECT_EQ(announcer.Host(), c.host);
        // Lets the message end, so that the next case starts with nothing being said and its news
        // is shown at once.
        timers.advance(10'000);
    }
    EXPECT_EQ(splitter->count(), 2) << "no pane was added";
}

// HoldNews(true) keeps unheard news back without dropping it, while the messages about the pause
// itself still get through. After HoldNews(false) the kept news follows.
TEST_F(QtAnnouncer_, NewsHeldThroughAPauseIsSaidAfterTheGameGoesOnAndThePauseNoMore)
{
    events.emplace();
    Settle();
    timers.advance(10'000);
    const QString miss = QStringLiteral("Neshoda: pes, řádek 1, sloupec 2.");
    const QString paused = QStringLiteral("Pauza");
    const QString goesOn = QStringLiteral("Hra pokračuje");
    announcer.Announce(miss);
    ASSERT_EQ(Shows(), 1);
    // P before the outcome's first words were heard: the key cuts it, the game pauses.
    const auto pause = [&] {
        QTest::keyClick(&window, Qt::Key_P);
        // Held before "Pauza" is announced, so the outcome that the key cut stays behind and
        // "Pauza" is shown alone.
        announcer.HoldNews(true);
        announcer.Announce(paused);
        Settle();
    };
    const auto goOn = [&] {
        QTest::keyClick(&window, Qt::Key_Right);
        // Announced while the hold is still on, so it too is shown alone and the kept news comes
        // after it as a show of its own.
        announcer.Announce(goesOn);
        announcer.HoldNews(false);
        Settle();
    };
    pause();
    EXPECT_EQ(Shows(), 2);
    EXPECT_EQ(Shown()->text(QAccessible::Name), paused) << "nothing of the hidden board";
    timers.advance(60'000);
    EXPECT_EQ(Shows(), 2);
    // Unlike news that waits for a menu to close, news kept by HoldNews does not count as
    // speaking.
    EXPECT_FALSE(announcer.Speaking());
    goOn();
    EXPECT_EQ(Shows(), 3);
    EXPECT_EQ(Shown()->text(QAccessible::Name), goesOn);
    // The key in goOn adds its echo time to that of the message; the miss is shown when both are
    // over.
    timers.advance(QtAnnouncer::SpeakingTime(goesOn) + QtAnnouncer::KeyEchoTime);
    EXPECT_EQ(Shows(), 4);
    EXPECT_EQ(Shown()->text(QAccessible::Name), miss) << "what the pause kept back";
    timers.advance(10'000);

    // Cut by the key that ends the pause, "Pauza" is not said after it.
    pause();
    goOn();
    // Shows 5 and 6 are "Pauza" and "Hra pokračuje". The miss had its full time before this second
    // pause, so nothing is left to follow.
    EXPECT_EQ(Shows(), 6);
    EXPECT_EQ(Shown()->text(QAccessible::Name), goesOn);
    timers.advance(10'000);
    EXPECT_EQ(Shows(), 6);
    EXPECT_FALSE(announcer.Speaking());
}
