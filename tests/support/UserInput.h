// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

// Clicks a radio button on its circle and caption: the rest of its row takes no clicks.
inline void ClickRadio(QRadioButton* button)
{
    ASSERT_TRUE(button->isVisible());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect area =
        button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, area.center());
}

inline void ClickTab(QTabBar* tabs, int index)
{
    ASSERT_TRUE(tabs->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}
