// SPDX-License-Identifier: MIT
#include "TPanel.h"

#include "board/BoardAccessible.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    // Before the panel is first shown, which fixes its accessible interface.
    InstallBoardAccessibility();
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    OnResize();
}
