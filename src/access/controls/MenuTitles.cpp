// SPDX-License-Identifier: MIT
#include "MenuTitles.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

void TellMenuTitles(QMenuBar& bar)
{
    QObject::connect(&bar, &QMenuBar::hovered, &bar, [&bar](QAction* action) {
        // Once the menu has opened and the window under it has told of its focus.
        QTimer::singleShot(0, &bar, [&bar, title = QPointer<QAction>(action)] {
            if (!title || bar.activeAction() != title || !QAccessible::isActive())
                return;
            QAccessibleEvent event(&bar, QAccessible::Focus);
            event.setChild(static_cast<int>(bar.actions().indexOf(title)));
            QAccessible::updateAccessibility(&event);
        });
    });
}
