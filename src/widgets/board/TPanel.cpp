// SPDX-License-Identifier: MIT
#include "TPanel.h"

// Lets QFrame handle each resize first and then runs OnResize.
TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    OnResize();
}
