// SPDX-License-Identifier: MIT
#include "QtHelpViewer.h"
#include "support/Fakes.h"
#include "support/ScreenScale.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The help compiled by the build from data/help.
const char* const HelpFile = KARTIX_HELP_FILE;

} // namespace

// Two calls must leave one window, and that one stands free: it has no parent and is not modal, so
// it does not block the other windows.
TEST(QtHelpViewer, ShowsTheHelpInOneReusedWindowAndNothingForAFileThatIsNoHelp)
{
    const auto helpWindows = [] {
        // Finds the window by its object name. Hidden ones do not count, so only what the player
        // could see is judged.
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"HelpWindow" && widget->isVisible())
                found.append(widget);
        return found;
    };
    const QTemporaryDir notAHelpFile;
    RecordingDesktop desktop;
    QtHelpViewer viewer(desktop);
    // A directory: the path exists but cannot be read as a help file.
    viewer.ShowHelp(notAHelpFile.path());
    EXPECT_TRUE(helpWindows().isEmpty());

    viewer.ShowHelp(QString::fromUtf8(HelpFile));
    viewer.ShowHelp(QString::fromUtf8(HelpFile));
    ASSERT_EQ(helpWindows().size(), 1);
    EXPECT_EQ(helpWindows().front()->parentWidget(), nullptr);
    EXPECT_FALSE(helpWindows().front()->isModal());
}

TEST(QtHelpViewer, TheHelpOpensWithinTheScreenOnSmallAndLargeScreens)
{
    // The test screen of 800 x 600 pixels, scaled as a desktop at 200 % and at 50 % shows it.
    for (const qreal factor : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(factor);
        // Set before the viewer exists and, being declared first, destroyed after it. At factor 2
        // the 800 x 600 pixels are 400 x 300 units, at 0.5 they are 1600 x 1200.
        const ScreenScale scale(factor);
        RecordingDesktop desktop;
        QtHelpViewer viewer(desktop);
        viewer.ShowHelp(QString::fromUtf8(HelpFile));
        QWidget* help = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"HelpWindow" && widget->isVisible())
                help = widget;
        ASSERT_NE(help, nullptr);
        // The frame counts too: title bar and borders have to fit, not just the contents.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(available.contains(help->frameGeometry()))
            << help->frameGeometry().bottom() << " of " << available.bottom();
    }
}
