// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class AnnouncementWidget;

// An announcement as screen readers see it: a notification named by its message.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementWidget* widget);

    QString text(QAccessible::Text t) const override;
};
