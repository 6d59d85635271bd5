// SPDX-License-Identifier: MIT
#include "StatusPanel.h"

StatusPanel::StatusPanel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // A label with a name of its own announces no change of its text; the name that a screen
    // reader gets is the text all the same.
    setAccessibleName(text);
}
