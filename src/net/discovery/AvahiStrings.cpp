// SPDX-License-Identifier: MIT
#include "AvahiStrings.h"

#include <cstddef>
#include <cstdint>

// Copies strings into Avahi's linked list and back by pointer and length, so a NUL inside a string
// does not cut it short.
AvahiStrings::AvahiStrings(const QList<QByteArray>& strings)
{
    // Each string goes in at the head, so the last goes first.
    for (auto string = strings.crbegin(); string != strings.crend(); ++string)
        list_ = avahi_string_list_add_arbitrary(
            list_, reinterpret_cast<const uint8_t*>(string->constData()),
            static_cast<size_t>(string->size()));
}

AvahiStrings::~AvahiStrings()
{
    // Without strings the list is still null, which Avahi takes as an empty list.
    avahi_string_list_free(list_);
}

// The result is a copy that outlives Avahi's list.
QList<QByteArray> AvahiStrings::Read(const AvahiStringList* list)
{
    QList<QByteArray> strings;
    for (; list; list = list->next)
        strings.append(QByteArray(reinterpret_cast<const char*>(list->text),
                                  static_cast<qsizetype>(list->size)));
    return strings;
}
