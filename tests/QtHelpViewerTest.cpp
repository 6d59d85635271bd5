// SPDX-License-Identifier: MIT
#include "QtHelpViewer.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The help compiled by the build from data/help.
const char* const HelpFile = KARTIX_HELP_FILE;

} // namespace

TEST(QtHelpViewer, ShowsTheHelpInOneReusedWindowAndNothingForAFileThatIsNoHelp)
{
    const auto helpWindows = [] {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"HelpWindow" && widget->isVisible())
                found.append(widget);
        return found;
    };
    const QTemporaryDir notAHelpFile;
    RecordingDesktop desktop;
    QtHelpViewer viewer(desktop);
    viewer.ShowHelp(notAHelpFile.path());
    EXPECT_TRUE(helpWindows().isEmpty());

    viewer.ShowHelp(QString::fromUtf8(HelpFile));
    viewer.ShowHelp(QString::fromUtf8(HelpFile));
    ASSERT_EQ(helpWindows().size(), 1);
    EXPECT_EQ(helpWindows().front()->parentWidget(), nullptr);
    EXPECT_FALSE(helpWindows().front()->isModal());
}
