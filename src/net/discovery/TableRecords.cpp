// SPDX-License-Identifier: MIT
#include "TableRecords.h"

#include "wire/Wire.h"

#include <QHash>

#include <algorithm>

namespace TableRecords {

namespace {

// Turns a table's seat counts into TXT strings and turns a resolved service back into a
// TableOffer, all in functions that keep no state. Txt and Offer share these three keys; Pairs
// lower-cases the keys it reads, so they must stay lower case here. Offer splits the strings with
// Pairs, then checks each number with Number before it builds an offer. Host and Distinct work on
// the results: one completes an address, the other merges and sorts the offers.
const QByteArray VersionKey = QByteArrayLiteral("v");
const QByteArray SeatsKey = QByteArrayLiteral("seats");
const QByteArray FreeKey = QByteArrayLiteral("free");

QByteArray Entry(const QByteArray& key, int value)
{
    return key + '=' + QByteArray::number(value);
}

// Keys are case-insensitive and only the first of a repeated key counts (RFC 6763, 6.4).
QHash<QByteArray, QByteArray> Pairs(const QList<QByteArray>& txt)
{
    QHash<QByteArray, QByteArray> pairs;
    for (const QByteArray& entry : txt) {
        // "free=2" splits at index 4 into "free" and "2". An entry without '=' keeps its key with
        // an empty value, which Number refuses; "=2" has no key and is dropped.
        const qsizetype equals = entry.indexOf('=');
        const QByteArray key = entry.left(equals < 0 ? entry.size() : equals).toLower();
        if (!key.isEmpty() && !pairs.contains(key))
            pairs.insert(key, equals < 0 ? QByteArray() : entry.mid(equals + 1));
    }
    return pairs;
}

std::optional<int> Number(const QHash<QByteArray, QByteArray>& pairs, const QByteArray& key,
                          int min, int max)
{
    // At most six digits, so toInt cannot overflow; a missing key reads as empty and is refused
    // too.
    const QByteArray text = pairs.value(key);
    // toInt alone would take a sign or spaces.
    if (text.isEmpty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

bool IsIpv4(const TableOffer& offer)
{
    return !offer.host.contains(QLatin1Char(':'));
}

} // namespace

QByteArray ServiceName(const QString& name)
{
    constexpr qsizetype MaxLabel = 63;
    QString fitted = name.trimmed();
    // Forty two-byte letters make 80 bytes and are cut to 31 letters, 62 bytes. A surrogate pair
    // goes as a whole.
    while (fitted.toUtf8().size() > MaxLabel)
        fitted.chop(fitted.size() >= 2 && fitted.at(fitted.size() - 1).isLowSurrogate() ? 2 : 1);
    return fitted.toUtf8();
}

QList<QByteArray> Txt(int freeSeats, int seats)
{
    return {Entry(VersionKey, Wire::ProtocolVersion), Entry(SeatsKey, seats),
            Entry(FreeKey, freeSeats)};
}

std::optional<TableOffer> Offer(const QString& name, const QString& host, quint16 port,
                                const QList<QByteArray>& txt)
{
    const QHash<QByteArray, QByteArray> pairs = Pairs(txt);
    const std::optional<int> version = Number(pairs, VersionKey, 0, 999999);
    const std::optional<int> seats = Number(pairs, SeatsKey, 1, MaxSeats);
    // A missing version is nullopt, which also differs from ours. Seats must be known here, as
    // they bound the free seats below: 5 free of 4 is refused.
    if (name.isEmpty() || host.isEmpty() || port == 0 || version != Wire::ProtocolVersion || !seats)
        return std::nullopt;
    const std::optional<int> freeSeats = Number(pairs, FreeKey, 0, *seats);
    if (!freeSeats)
        return std::nullopt;
    return TableOffer{name, host, port, *freeSeats, *seats};
}

QString Host(const QString& address, const QString& interfaceName)
{
    // "fe80::1" on "eth0" becomes "fe80::1%eth0".
    if (!address.startsWith(QLatin1String("fe80:"), Qt::CaseInsensitive) || interfaceName.isEmpty())
        return address;
    return address + QLatin1Char('%') + interfaceName;
}

QList<TableOffer> Distinct(const QList<TableOffer>& found)
{
    QList<TableOffer> tables;
    for (const TableOffer& offer : found) {
        const auto same = std::find_if(tables.begin(), tables.end(), [&offer](const TableOffer& t) {
            return t.name == offer.name;
        });
        // The first offer of a name stays unless it is IPv6 and a later one is IPv4.
        if (same == tables.end())
            tables.append(offer);
        else if (!IsIpv4(*same) && IsIpv4(offer))
            *same = offer;
    }
    std::sort(tables.begin(), tables.end(), [](const TableOffer& a, const TableOffer& b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return tables;
}

} // namespace TableRecords
