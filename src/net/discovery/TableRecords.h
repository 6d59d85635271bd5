// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What a table's DNS-SD service says of it and how a guest reads that back: the service is
// named as the table, and its TXT strings carry the protocol version, the seats and the free
// seats. Plain functions, so that a hostile or older record is tested without a daemon.
namespace TableRecords {

inline constexpr char ServiceType[] = "_kartix._tcp";
// More than any table has; a record that claims more is not a table's.
inline constexpr int MaxSeats = 16;

// The table's name as a service name: DNS allows a label of 63 bytes, which a long name with
// diacritics exceeds, so it is cut between characters.
QByteArray ServiceName(const QString& name);

QList<QByteArray> Txt(int freeSeats, int seats);

// The table a resolved service offers; nullopt for a record that is not a table this guest can
// join, among them a table of another protocol version: its host would refuse this guest.
std::optional<TableOffer> Offer(const QString& name, const QString& host, quint16 port,
                                const QList<QByteArray>& txt);

// The address as a socket can connect to it: an IPv6 link-local one needs its interface.
QString Host(const QString& address, const QString& interfaceName);

// One offer per table, sorted by name: a table is found once per interface and address family,
// and an IPv4 address is the one more networks route.
QList<TableOffer> Distinct(const QList<TableOffer>& found);

} // namespace TableRecords
