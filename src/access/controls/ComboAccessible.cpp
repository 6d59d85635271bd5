// SPDX-License-Identifier: MIT
#include "ComboAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

namespace {

// The caption whose buddy the box is, without its mnemonic mark.
QString Caption(const QWidget* box)
{
    const QWidget* parent = box->parentWidget();
    if (parent == nullptr)
        return {};
    // The search goes through all levels below the parent, and the first label whose buddy is the
    // box gives the caption, wherever it lies.
    const QList<QLabel*> labels = parent->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->buddy() == box) {
            QString caption = label->text();
            // Removes a "&" that no other "&" follows: "&Hra" becomes "Hra", and "A&&B" keeps its
            // first mark and becomes "A&B".
            caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            return caption;
        }
    }
    return {};
}

} // namespace

ComboAccessible::ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
    // Objects connected to this signal are reported as controlled by the box.
    addControllingSignal(QStringLiteral("activated(int)"));
}

QComboBox* ComboAccessible::Box() const
{
    return static_cast<QComboBox*>(widget());
}

QString ComboAccessible::Content() const
{
    // For an editable box this is what stands in its edit field.
    return Box()->currentText();
}

QString ComboAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        // A name set on the widget goes before the caption of its label.
        return name.isEmpty() ? Caption(widget()) : name;
    }
    case QAccessible::Value: return Content();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State ComboAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // The box counts as expanded while the list of its popup can be seen.
    state.expanded = Box()->view() && Box()->view()->isVisible();
    state.editable = Box()->isEditable();
    state.readOnly = !Box()->isEditable();
    return state;
}

void* ComboAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList ComboAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void ComboAccessible::doAction(const QString& actionName)
{
    // Both names open the list; neither closes it.
    if (actionName == showMenuAction() || actionName == pressAction())
        Box()->showPopup();
}

// The value is one short line: every boundary but a character's is the whole of it.
QString ComboAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    const QString value = Content();
    const int size = static_cast<int>(value.size());
    // An offset equal to the size is let through, as the place behind the last character: a
    // character query there gives an empty text with both bounds at the size, and other boundaries
    // still give the whole value.
    if (offset < 0 || offset > size) {
        *startOffset = *endOffset = -1;
        return {};
    }
    if (boundaryType == QAccessible::CharBoundary)
        return CharacterAt(offset, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = size;
    return value;
}
