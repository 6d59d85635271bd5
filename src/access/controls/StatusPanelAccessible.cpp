// SPDX-License-Identifier: MIT
#include "StatusPanelAccessible.h"

#include "controls/StatusPanel.h"

// Answers a query for the name with the panel's current text, bypassing the accessible name set on
// the widget at its construction.
StatusPanelAccessible::StatusPanelAccessible(StatusPanel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText)
{
}

QString StatusPanelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<const StatusPanel*>(widget())->text();
    return QAccessibleWidget::text(t);
}
