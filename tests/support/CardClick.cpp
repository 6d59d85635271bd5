// SPDX-License-Identifier: MIT
#include "CardClick.h"

#include "cards/CardView.h"

#include <QTest>

#include <gtest/gtest.h>

// A failed assertion returns from here only, without the click, and the calling test runs on.
void ClickCard(TKarta& card)
{
    const CardView* view = CardView::Of(card);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Image()->isVisible());
    QTest::mouseClick(view->Image(), Qt::LeftButton);
}
