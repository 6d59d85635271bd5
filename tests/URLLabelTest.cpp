// SPDX-License-Identifier: MIT
#include "URLLabel.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A parent that counts the mouse presses its children pass on.
class PressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Events are sent straight to the label, so the tests do not depend on where the real mouse
// pointer is.
class URLLabel : public ::testing::Test {
protected:
    URLLabel()
    {
        label->setText(QStringLiteral("odkaz"));
        label->setGeometry(10, 10, 80, 20);
        parent.resize(100, 40);
        parent.show();
    }
    void Enter()
    {
        // The label sits at (10, 10) in its parent, so the local point (5, 5) is (15, 15) in the
        // window.
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(label, &enter);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }
    QColor FontColor() const { return label->palette().color(QPalette::WindowText); }

    // Declared before the parent so that it is destroyed after it, and so outlives the label that
    // uses it.
    RecordingDesktop desktop;
    PressRecorder parent;
    // Owned and deleted by the parent, which must therefore be declared first.
    TURLLabel* label = new TURLLabel(desktop, &parent);
};

} // namespace

TEST_F(URLLabel, StartsWithNoCommandAndABlackPlainLookForTheMouse)
{
    EXPECT_TRUE(label->RunCommand.isEmpty());
    EXPECT_EQ(label->MouseMoveColor, QColor(Qt::black));
    EXPECT_EQ(label->MouseMoveStyle, TFontStyles());
}

TEST_F(URLLabel, MouseOverShowsItsOwnColourStyleAndHandAndLeavingRestoresTheLabel)
{
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->MouseMoveColor = Qt::green;
    // Bold is left out on purpose: the hover style replaces the label's bold instead of adding to
    // it.
    label->MouseMoveStyle = TFontStyle::Italic | TFontStyle::Underline;

    Enter();
    EXPECT_EQ(FontColor(), QColor(Qt::green));
    EXPECT_EQ(FontStyles(label->font()), TFontStyle::Italic | TFontStyle::Underline);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);

    Leave();
    EXPECT_EQ(FontColor(), QColor(Qt::red));
    EXPECT_EQ(FontStyles(label->font()), TFontStyles(TFontStyle::Bold));
    // The label's own cursor must be unset, not just set to an arrow; otherwise it would stop
    // following its parent's cursor.
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(URLLabel, FontStylesReadAndWriteEveryStyleOfAFont)
{
    const TFontStyles all =
        TFontStyle::Bold | TFontStyle::Italic | TFontStyle::Underline | TFontStyle::StrikeOut;
    for (const TFontStyles styles : {TFontStyles(), TFontStyles(TFontStyle::StrikeOut),
                                     TFontStyle::Bold | TFontStyle::Italic, all}) {
        QFont font;
        // Starting with every style on makes the second call prove that it also clears the styles
        // left out.
        SetFontStyles(font, all);
        SetFontStyles(font, styles);
        EXPECT_EQ(FontStyles(font), styles);
    }
}

TEST_F(URLLabel, LeftPressHandsTheCommandToTheDesktopAndGoesNoFurther)
{
    struct Case {
        QString command;
        Qt::MouseButton button;
        QStringList opened;
        int parentPresses;
    };
    const QString address = QStringLiteral("https://kartix.example.org");
    // A left press with an empty command opens nothing, yet the label still keeps it from the
    // parent. A right press opens nothing and reaches the parent once.
    const Case cases[] = {
        {address, Qt::LeftButton, {address}, 0},
        {QString(), Qt::LeftButton, {}, 0},
        {address, Qt::RightButton, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString() + " button " + std::to_string(c.button));
        // Label, desktop and parent are shared by the cases, so both records are reset before each
        // press.
        desktop.urls.clear();
        parent.presses = 0;
        label->RunCommand = c.command;
        QTest::mousePress(label, c.button);
        QTest::mouseRelease(label, c.button);
        EXPECT_EQ(desktop.urls, c.opened);
        EXPECT_EQ(parent.presses, c.parentPresses);
    }
}
