// SPDX-License-Identifier: MIT
#include "CheckMenuItemAccessible.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWindow>

// Presents one action of a menu as a checkable item without children, working out its answers from
// the menu and the action at the time of the query. Both are held by guarded pointers that turn
// null once the object is destroyed, so the methods test what they are about to use. State and
// place combine the two objects, as the action knows whether it is checked or enabled and the menu
// knows where it lies and which entry is active. A press or a toggle ends in a trigger of the
// action.
CheckMenuItemAccessible::CheckMenuItemAccessible(QMenu* menu, QAction* action)
    : menu_(menu), action_(action)
{
}

bool CheckMenuItemAccessible::isValid() const
{
    return menu_ && action_;
}

QObject* CheckMenuItemAccessible::object() const
{
    return action_;
}

QWindow* CheckMenuItemAccessible::window() const
{
    // The window handle is also null while the menu has no native window of its own.
    return menu_ ? menu_->windowHandle() : nullptr;
}

QAccessibleInterface* CheckMenuItemAccessible::parent() const
{
    return menu_ ? QAccessible::queryAccessibleInterface(menu_) : nullptr;
}

QAccessibleInterface* CheckMenuItemAccessible::child(int) const
{
    return nullptr;
}

int CheckMenuItemAccessible::childCount() const
{
    return 0;
}

int CheckMenuItemAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* CheckMenuItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QRect CheckMenuItemAccessible::rect() const
{
    if (!isValid())
        return {};
    // The geometry is in the menu's coordinates, so only its corner is mapped to the screen and
    // the size stays.
    const QRect local = menu_->actionGeometry(action_);
    return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CheckMenuItemAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State CheckMenuItemAccessible::state() const
{
    QAccessible::State state;
    // Once either object is gone the state has no flag set, as the lines below read both.
    if (!isValid())
        return state;
    state.focusable = true;
    state.checkable = true;
    state.checked = action_->isChecked();
    state.disabled = !action_->isEnabled();
    // An action that is visible in itself still cannot be seen while its menu is closed.
    state.invisible = !action_->isVisible() || !menu_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.hotTracked = state.focused;
    return state;
}

QString CheckMenuItemAccessible::text(QAccessible::Text t) const
{
    if (!action_)
        return {};
    switch (t) {
    case QAccessible::Name: {
        // The accelerator's mark is not read; a doubled one is a plain "&".
        QString name = action_->text();
        // The order matters: doubled marks are set aside first, or the removal would take them
        // too. "A && &B" loses its single mark and ends as "A & B".
        name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        name.remove(u'&');
        return name.replace(u'\x01', u'&');
    }
    case QAccessible::Description:
        // The toolkit's bridge tells a screen reader that the entry is checked, but not that
        // it could be: the state off is said in words.
        return action_->isChecked() ? QString()
                                    : QCoreApplication::translate("CheckMenuItem", "nezaškrtnuto");
    case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
    default: return {};
    }
}

void CheckMenuItemAccessible::setText(QAccessible::Text, const QString&) {}

void* CheckMenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the pointer becomes void*, since the action interface is a second base
    // and may lie at another address than the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList CheckMenuItemAccessible::actionNames() const
{
    return {pressAction(), toggleAction()};
}

void CheckMenuItemAccessible::doAction(const QString& actionName)
{
    // Press and toggle are one operation here: a trigger flips the check mark and runs what is
    // connected to the action.
    if (isValid() && action_->isEnabled() &&
        (actionName == pressAction() || actionName == toggleAction()))
        action_->trigger();
}

QStringList CheckMenuItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (!action_ || (actionName != pressAction() && actionName != toggleAction()))
        return {};
    return {action_->shortcut().toString(QKeySequence::NativeText)};
}
