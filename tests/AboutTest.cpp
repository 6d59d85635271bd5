// SPDX-License-Identifier: MIT
#include "AboutU.h"
#include "URLLabel.h"
#include "support/Child.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the about dialog: its texts and sizes, the placing of its controls, the clickable
// address, and what the keys and closing do. Each test gets a fresh dialog on a TestPlatform,
// whose desktop records the addresses opened and whose dialogs take scripted steps and record the
// windows shown. Controls are fetched by name through Child, so the names used here have to match
// those the dialog gives them.
const QString Address = QStringLiteral("https://kartix.example.org");

class About : public ::testing::Test {
protected:
    // Declared before about, which is built with env.desktop: members are constructed in this
    // order and destroyed in reverse, so the desktop outlives the dialog.
    TestPlatform env;
    TAbout about{env.desktop};
};

} // namespace

TEST_F(About, ShowsProductVersionMakerAndAddressInAFixedWindow)
{
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O aplikaci..."));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(about.minimumSize(), QSize(286, 201));
    EXPECT_EQ(about.maximumSize(), QSize(286, 201));
    EXPECT_EQ(Child<QWidget>(about, "Shape1")->geometry(), QRect(0, 0, 286, 65));
    EXPECT_EQ(Child<QWidget>(about, "Shape1")->palette().color(QPalette::Window),
              QColor(Qt::white));
    EXPECT_NE(Child<QWidget>(about, "Bevel1"), nullptr);

    QLabel* name = Child<QLabel>(about, "Label1");
    EXPECT_EQ(name->text(), QStringLiteral("Kartix"));
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(Child<QLabel>(about, "Label2")->text(), QStringLiteral("verze 1.1"));
    EXPECT_EQ(Child<QLabel>(about, "Label3")->text(), QStringLiteral("© 2026 Tým Kartix"));

    auto* address = Child<TURLLabel>(about, "URLLabel1");
    EXPECT_EQ(address->text(), Address);
    // The text shown and the command run are separate, so a change to just one of them is caught
    // here.
    EXPECT_EQ(address->RunCommand, Address);
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Compares the whole set of styles, so an added bold or italic fails as well as a missing
    // underline.
    EXPECT_EQ(FontStyles(address->font()), TFontStyles(TFontStyle::Underline));
    EXPECT_EQ(address->MouseMoveColor, QColor(Qt::blue));
    EXPECT_EQ(address->MouseMoveStyle, TFontStyles(TFontStyle::Underline));

    EXPECT_EQ(Child<QPushButton>(about, "Button1")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(Child<QLabel>(about, "lbObrazky")->text(),
              QStringLiteral("Obrázky: Noto Emoji © Google, Apache 2.0"));
}

TEST_F(About, EveryTextFitsItsControlAndTheControlsFitTheWindow)
{
    // Showing polishes the widgets, so the size hints below follow the final fonts and style.
    about.show();
    const QRect client = about.rect();
    for (const char* name : {"Label1", "Label2", "Label3", "URLLabel1", "Button1", "lbObrazky"}) {
        SCOPED_TRACE(name);
        QWidget* widget = Child<QWidget>(about, name);
        EXPECT_TRUE(client.contains(widget->geometry()));
        // The size hint is the room the control asks for its text; a smaller control could cut it
        // off.
        EXPECT_GE(widget->width(), widget->sizeHint().width());
        EXPECT_GE(widget->height(), widget->sizeHint().height());
    }
    // The band holds the name and the version; the rest lies below it.
    EXPECT_LE(Child<QWidget>(about, "Label2")->geometry().bottom(), 64);
    // The band is 65 high and starts at 0, so its last pixel row is 64 and 65 is the first row
    // below it. QRect::bottom gives that last row, not the one after it.
    EXPECT_GE(Child<QWidget>(about, "Label3")->y(), 65);
    // The credit lies between the address and the button.
    EXPECT_LT(Child<QWidget>(about, "URLLabel1")->geometry().bottom(),
              Child<QWidget>(about, "lbObrazky")->y());
    EXPECT_LT(Child<QWidget>(about, "lbObrazky")->geometry().bottom(),
              Child<QWidget>(about, "Button1")->y());
}

TEST_F(About, ClickingTheAddressOpensItAndKeepsTheDialogOpen)
{
    about.show();
    QTest::mouseClick(Child<QWidget>(about, "URLLabel1"), Qt::LeftButton);
    // Compares the whole list, so opening the address twice for one click would fail too.
    EXPECT_EQ(env.desktop.urls, QStringList{Address});
    EXPECT_TRUE(about.isVisible());
}

TEST_F(About, TheAddressKeepsItsLookUnderTheMouseAndOnlyThePointerChanges)
{
    about.show();
    auto* address = Child<TURLLabel>(about, "URLLabel1");
    // Sent straight to the label, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(30, 110), QPointF(30, 110));
    QApplication::sendEvent(address, &enter);
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(FontStyles(address->font()), TFontStyles(TFontStyle::Underline));
    EXPECT_EQ(address->cursor().shape(), Qt::PointingHandCursor);

    // The label has to return to its resting look on leaving, so colour, style and pointer are all
    // checked again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(address, &leave);
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(FontStyles(address->font()), TFontStyles(TFontStyle::Underline));
    EXPECT_EQ(address->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(About, EnterAndSpacePressOkAndEscDoesNothing)
{
    struct Case {
        Qt::Key key;
        bool closes;
    };
    for (const Case c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, true},
                         Case{Qt::Key_Space, true}, Case{Qt::Key_Escape, false}}) {
        SCOPED_TRACE(c.key);
        // Queued beforehand, because the key has to be pressed while ShowModal is running.
        // Capturing c by reference works since the step is run within the same pass of the loop.
        env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
            dialog.activateWindow();
            // A widget has the keyboard focus only in an active window. Without this wait
            // focusWidget could be null, and the key would have no target.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            // The button, the only control that takes the focus, has it.
            ASSERT_EQ(QApplication::focusWidget(), Child<QWidget>(about, "Button1"));
            QTest::keyClick(QApplication::focusWidget(), c.key);
            EXPECT_EQ(dialog.isVisible(), !c.closes);
        });
        const ModalResult result = env.dialogs.ShowModal(about);
        // Esc leaves the window open, so no button sets a result and Cancel is expected.
        EXPECT_EQ(result, c.closes ? ModalResult::OK : ModalResult::Cancel);
    }
    // One entry per key. The same dialog object is shown each time, so closing it must leave it
    // fit to be shown again.
    EXPECT_EQ(env.dialogs.shown, QStringList(4, QStringLiteral("About")));
}

TEST_F(About, TheCloseBoxClosesTheDialog)
{
    about.show();
    // close returns false when the widget refuses the close event, so this also checks that
    // nothing holds the dialog open.
    EXPECT_TRUE(about.close());
    EXPECT_FALSE(about.isVisible());
}
