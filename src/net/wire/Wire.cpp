// SPDX-License-Identifier: MIT
#include "Wire.h"

namespace Wire {

// Builds messages and reads their fields back with checks. A missing key gives an undefined value,
// which fails the type test just as a value of another type does, so the readers answer both with
// nullopt (IsType with false) and a caller cannot tell the two apart.
QCborMap Message(QLatin1StringView type)
{
    QCborMap message;
    message.insert(KeyType, type);
    return message;
}

bool IsType(const QCborMap& message, QLatin1StringView type)
{
    const QCborValue value = message.value(KeyType);
    return value.isString() && value.toString() == type;
}

std::optional<int> Int(const QCborMap& message, QLatin1StringView key, int min, int max)
{
    const QCborValue value = message.value(key);
    // Compared as the 64-bit number before the cast: 4294967297 would otherwise narrow to 1 and
    // pass a range of 0 .. 10.
    if (!value.isInteger() || value.toInteger() < min || value.toInteger() > max)
        return std::nullopt;
    return static_cast<int>(value.toInteger());
}

std::optional<bool> Bool(const QCborMap& message, QLatin1StringView key)
{
    const QCborValue value = message.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<QString> Text(const QCborMap& message, QLatin1StringView key, int maxLength)
{
    const QCborValue value = message.value(key);
    // size() counts UTF-16 units, so a character beyond the first 65536 takes two of maxLength.
    if (!value.isString() || value.toString().size() > maxLength)
        return std::nullopt;
    return value.toString();
}

std::optional<QByteArray> Bytes(const QCborMap& message, QLatin1StringView key, int size)
{
    const QCborValue value = message.value(key);
    if (!value.isByteArray() || value.toByteArray().size() != size)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QList<int>> Ints(const QCborMap& message, QLatin1StringView key, int min, int max,
                               int maxCount)
{
    const QCborValue value = message.value(key);
    if (!value.isArray() || value.toArray().size() > maxCount)
        return std::nullopt;
    QList<int> ints;
    for (const QCborValue& item : value.toArray()) {
        // One bad item refuses the whole list, while an empty array gives an empty list, not
        // nullopt.
        if (!item.isInteger() || item.toInteger() < min || item.toInteger() > max)
            return std::nullopt;
        ints.append(static_cast<int>(item.toInteger()));
    }
    return ints;
}

} // namespace Wire
