// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <vector>

// Records the accessibility events that widgets send, while it lives. The offscreen platform
// has no screen reader to switch accessibility on, so the log switches it on itself.
class AccessibleEventLog {
public:
    struct Entry {
        QObject* object;
        QAccessible::Event type;
    };

    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    int Count(const QObject* object, QAccessible::Event type) const;
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;
};
