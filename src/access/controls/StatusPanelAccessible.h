// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class StatusPanel;

// A panel of the status bar as screen readers see it: static text named by what it shows.
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(StatusPanel* panel);

    QString text(QAccessible::Text t) const override;
};
