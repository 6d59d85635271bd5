// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

#include <avahi-common/strlst.h>

// A TXT record's strings as Avahi's list, owned for as long as a call needs it.
class AvahiStrings {
public:
    explicit AvahiStrings(const QList<QByteArray>& strings);
    ~AvahiStrings();
    AvahiStrings(const AvahiStrings&) = delete;
    AvahiStrings& operator=(const AvahiStrings&) = delete;

    AvahiStringList* List() const { return list_; }

    static QList<QByteArray> Read(const AvahiStringList* list);

private:
    AvahiStringList* list_ = nullptr;
};
