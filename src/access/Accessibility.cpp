// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "announcer/AnnouncementAccessible.h"
#include "announcer/AnnouncementWidget.h"
#include "board/BoardAccessible.h"
#include "board/CardAccessible.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"
#include "controls/CheckMenuItemAccessible.h"
#include "controls/ComboAccessible.h"
#include "controls/HistoryText.h"
#include "controls/HistoryTextAccessible.h"
#include "controls/StatusPanel.h"
#include "controls/StatusPanelAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {

// A menu asks for its entries' interfaces by their actions; an entry that can be checked is
// told as one, the others keep the toolkit's.
QAccessibleInterface* CheckMenuItem(QAction* action)
{
    if (!action->isCheckable())
        return nullptr;
    const QList<QObject*> owners = action->associatedObjects();
    for (QObject* owner : owners) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new CheckMenuItemAccessible(menu, action);
    }
    return nullptr;
}

// Qt asks with each class of the object in turn, from its own to QObject: a subclass of a box
// that has an interface here gets the box's.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1StringView("CardImage"))
        return new CardAccessible(static_cast<CardImage*>(object));
    if (className == QLatin1StringView("TPanel"))
        return new BoardAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1StringView("AnnouncementWidget"))
        return new AnnouncementAccessible(static_cast<AnnouncementWidget*>(object));
    if (className == QLatin1StringView("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1StringView("HistoryText"))
        return new HistoryTextAccessible(static_cast<HistoryText*>(object));
    if (className == QLatin1StringView("StatusPanel"))
        return new StatusPanelAccessible(static_cast<StatusPanel*>(object));
    if (className == QLatin1StringView("QAction"))
        return CheckMenuItem(static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(&Factory);
}
