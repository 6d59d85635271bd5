// SPDX-License-Identifier: MIT
#include "QtDesktop.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The help compiled by the build from data/help.
const char* const HelpFile = KARTIX_HELP_FILE;

} // namespace

TEST(QtDesktop, ShowsTheHelpInOneReusedWindowAndNothingForAFileThatIsNoHelp)
{
    const auto helpWindows = [] {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"HelpWindow" && widget->isVisible())
                found.append(widget);
        return found;
    };
    const QTemporaryDir notAHelpFile;
    QtDesktop desktop;
    desktop.ShowHelp(notAHelpFile.path());
    EXPECT_TRUE(helpWindows().isEmpty());

    desktop.ShowHelp(QString::fromUtf8(HelpFile));
    desktop.ShowHelp(QString::fromUtf8(HelpFile));
    ASSERT_EQ(helpWindows().size(), 1);
    EXPECT_EQ(helpWindows().front()->parentWidget(), nullptr);
    EXPECT_FALSE(helpWindows().front()->isModal());
}
