// SPDX-License-Identifier: MIT
#include "AccessibleEventLog.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace {

// Collects Qt's accessibility updates in the log that is alive. Qt's update handler is a plain
// function with no context argument, so the constructor publishes the object through this pointer
// and the destructor clears it. One log at a time can therefore receive events.
AccessibleEventLog* current = nullptr;

void Record(QAccessibleEvent* event)
{
    if (current)
        current->entries.push_back({event->object(), event->type()});
}

QPlatformAccessibility* Platform()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

} // namespace

AccessibleEventLog::AccessibleEventLog()
{
    current = this;
    QAccessible::installUpdateHandler(&Record);
    if (QPlatformAccessibility* platform = Platform())
        platform->setActive(true);
    EXPECT_TRUE(QAccessible::isActive());
}

AccessibleEventLog::~AccessibleEventLog()
{
    if (QPlatformAccessibility* platform = Platform())
        platform->setActive(false);
    // A null handler hands delivery back to Qt's own path.
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

int AccessibleEventLog::Count(const QObject* object, QAccessible::Event type) const
{
    int count = 0;
    // Objects are compared by address and not dereferenced, so entries may outlast the objects
    // they name.
    for (const Entry& entry : entries)
        count += entry.object == object && entry.type == type;
    return count;
}
