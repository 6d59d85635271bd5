// SPDX-License-Identifier: MIT
#include "DateTime.h"

#include <cmath>

namespace {

// Converts between Qt dates and times and a single double by counting Julian days from a fixed
// epoch. EncodeDateTime builds the number, and DateOf and MSecsOfDay each take one half of what
// Split makes of it.
const qint64 epochJulianDay = QDate(1899, 12, 30).toJulianDay();

// Whole days and milliseconds of the day, carrying a fraction that rounds up to a full day.
std::pair<qint64, int> Split(double dateTime)
{
    qint64 days = static_cast<qint64>(std::trunc(dateTime));
    auto msecs =
        static_cast<qint64>(std::llround(std::fabs(dateTime - std::trunc(dateTime)) * MSecsPerDay));
    if (msecs >= MSecsPerDay) {
        msecs -= MSecsPerDay;
        days += dateTime < 0 ? -1 : 1;
    }
    return {days, static_cast<int>(msecs)};
}

} // namespace

double EncodeDateTime(QDate date, QTime time)
{
    const double days = static_cast<double>(date.toJulianDay() - epochJulianDay);
    const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / MSecsPerDay;
    // Day -1 at 06:00 becomes -1 - 0.25 = -1.25. Adding would give -0.75, which Split reads as day
    // 0 at 18:00.
    return days >= 0 ? days + fraction : days - fraction;
}

double DateTimeFromQt(const QDateTime& dateTime)
{
    return EncodeDateTime(dateTime.date(), dateTime.time());
}

QDate DateOf(double dateTime)
{
    return QDate::fromJulianDay(epochJulianDay + Split(dateTime).first);
}

int MSecsOfDay(double dateTime)
{
    return Split(dateTime).second;
}

double SystemDateTime::Now() const
{
    return DateTimeFromQt(QDateTime::currentDateTime());
}
