// SPDX-License-Identifier: MIT
#include "AnnouncementAccessible.h"

#include "announcer/AnnouncementWidget.h"

// Takes the name from the widget at each query, keeping no copy of the message.
AnnouncementAccessible::AnnouncementAccessible(AnnouncementWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Notification)
{
}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    // The cast holds because the constructor takes no other widget type.
    return static_cast<const AnnouncementWidget*>(widget())->Message();
}
