// SPDX-License-Identifier: MIT
#include "AboutU.h"
#include "URLLabel.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Address = QStringLiteral("https://kartix.example.org");

class About : public ::testing::Test {
protected:
    template <typename Widget> Widget* Child(const char* name)
    {
        auto* widget = about.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    TestPlatform world;
    TAbout about{world.desktop};
};

} // namespace

TEST_F(About, ShowsProductVersionMakerAndAddressInAFixedWindow)
{
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O aplikaci..."));
    EXPECT_EQ(about.minimumSize(), QSize(286, 181));
    EXPECT_EQ(about.maximumSize(), QSize(286, 181));
    EXPECT_EQ(Child<QWidget>("Shape1")->geometry(), QRect(0, 0, 286, 65));
    EXPECT_EQ(Child<QWidget>("Shape1")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_NE(Child<QWidget>("Bevel1"), nullptr);

    QLabel* name = Child<QLabel>("Label1");
    EXPECT_EQ(name->text(), QStringLiteral("Kartix"));
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(Child<QLabel>("Label2")->text(), QStringLiteral("verze 1.1"));
    EXPECT_EQ(Child<QLabel>("Label3")->text(), QStringLiteral("© 2026 Tým Kartix"));

    auto* address = Child<TURLLabel>("URLLabel1");
    EXPECT_EQ(address->text(), Address);
    EXPECT_EQ(address->RunCommand, Address);
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(FontStyles(address->font()), TFontStyles(TFontStyle::Underline));
    EXPECT_EQ(address->MouseMoveColor, QColor(Qt::blue));
    EXPECT_EQ(address->MouseMoveStyle, TFontStyles(TFontStyle::Underline));

    EXPECT_EQ(Child<QPushButton>("Button1")->text(), QStringLiteral("&OK"));
}

TEST_F(About, EveryTextFitsItsControlAndTheControlsFitTheWindow)
{
    about.show();
    const QRect client = about.rect();
    for (const char* name : {"Label1", "Label2", "Label3", "URLLabel1", "Button1"}) {
        SCOPED_TRACE(name);
        QWidget* widget = Child<QWidget>(name);
        EXPECT_TRUE(client.contains(widget->geometry()));
        EXPECT_GE(widget->width(), widget->sizeHint().width());
        EXPECT_GE(widget->height(), widget->sizeHint().height());
    }
    // The band holds the name and the version; the rest lies below it.
    EXPECT_LE(Child<QWidget>("Label2")->geometry().bottom(), 64);
    EXPECT_GE(Child<QWidget>("Label3")->y(), 65);
    EXPECT_LT(Child<QWidget>("URLLabel1")->geometry().bottom(), Child<QWidget>("Button1")->y());
}

TEST_F(About, ClickingTheAddressOpensItAndKeepsTheDialogOpen)
{
    about.show();
    QTest::mouseClick(Child<QWidget>("URLLabel1"), Qt::LeftButton);
    EXPECT_EQ(world.desktop.urls, QStringList{Address});
    EXPECT_TRUE(about.isVisible());
}

TEST_F(About, TheAddressKeepsItsLookUnderTheMouseAndOnlyThePointerChanges)
{
    about.show();
    auto* address = Child<TURLLabel>("URLLabel1");
    QEnterEvent enter(QPointF(2, 2), QPointF(30, 110), QPointF(30, 110));
    QApplication::sendEvent(address, &enter);
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(FontStyles(address->font()), TFontStyles(TFontStyle::Underline));
    EXPECT_EQ(address->cursor().shape(), Qt::PointingHandCursor);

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
        world.dialogs.modalSteps.push_back([&](QDialog& dialog) {
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            // The button, the only control that takes the focus, has it.
            ASSERT_EQ(QApplication::focusWidget(), Child<QWidget>("Button1"));
            QTest::keyClick(QApplication::focusWidget(), c.key);
            EXPECT_EQ(dialog.isVisible(), !c.closes);
        });
        const ModalResult result = world.dialogs.ShowModal(about);
        EXPECT_EQ(result, c.closes ? ModalResult::OK : ModalResult::Cancel);
    }
    EXPECT_EQ(world.dialogs.shown, QStringList(4, QStringLiteral("About")));
}

TEST_F(About, TheCloseBoxClosesTheDialog)
{
    about.show();
    EXPECT_TRUE(about.close());
    EXPECT_FALSE(about.isVisible());
}
