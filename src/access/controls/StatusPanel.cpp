// SPDX-License-Identifier: MIT
#include "StatusPanel.h"

#include <QAccessibleWidget>

namespace {

class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(StatusPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const StatusPanel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* StatusPanelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1StringView("StatusPanel"))
        return new StatusPanelAccessible(static_cast<StatusPanel*>(object));
    return nullptr;
}

} // namespace

StatusPanel::StatusPanel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&StatusPanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // A label with a name of its own announces no change of its text; the name that a screen
    // reader gets is the text all the same.
    setAccessibleName(text);
}
