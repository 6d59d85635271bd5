// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The user's short date and long time formats, as strftime patterns ("%d.%m.%Y",
// "%H:%M:%S"). A two-digit year field is written and read with four digits, so no date changes
// century on a round trip through text.
class RegionalFormats {
public:
    RegionalFormats(QString shortDate, QString longTime);
    // The formats of the process locale (LC_TIME); call after the locale was set.
    static RegionalFormats FromLocale();

    const QString& ShortDateFormat() const { return shortDate_; }
    const QString& LongTimeFormat() const { return longTime_; }

    // The short date, then a blank and the long time unless the time of day is midnight to
    // the second.
    QString DateTimeToText(double dateTime) const;
    // The time of day of the value in the long time format, milliseconds dropped; a negative
    // value shows the time of its absolute value.
    QString TimeToText(double dateTime) const;
    // Reads what DateTimeToText writes: a date alone, or a date and a time.
    std::optional<double> TextToDateTime(const QString& text) const;

private:
    QString shortDate_;
    QString longTime_;
};
