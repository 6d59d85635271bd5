// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The user's short date and long time formats, as strftime patterns ("%d.%m.%Y",
// "%H:%M:%S"), with the day and month names of the user's locale. A two-digit year field is
// written and read with four digits, so no date changes century on a round trip through text;
// only next to a century field ("%C%y") does it keep its two digits.
class RegionalFormats {
public:
    // What "%a", "%A", "%b", "%B", "%p" and "%r" stand for in a locale.
    struct Names {
        QStringList abbreviatedDays; // seven, Sunday first
        QStringList days;
        QStringList abbreviatedMonths; // twelve, January first
        QStringList months;
        // The nominative month names of "%Ob" and "%OB"; empty where the locale has none.
        QStringList abbreviatedAlternativeMonths;
        QStringList alternativeMonths;
        QString am;
        QString pm;
        QString twelveHourTime;

        static Names C();
    };

    RegionalFormats(QString shortDate, QString longTime, Names names = Names::C());
    // The formats and names of the process locale (LC_TIME); call after the locale was set.
    static RegionalFormats FromLocale();

    const QString& ShortDateFormat() const { return shortDate_; }
    const QString& LongTimeFormat() const { return longTime_; }

    // The short date, then a blank and the long time unless the time of day is midnight to
    // the second.
    QString DateTimeToText(double dateTime) const;
    // A length of time in days as hours, minutes and seconds, with the separators and the
    // padding of the long time format's fields but never its 12-hour clock or AM/PM: "00:03:44"
    // also where the clock reads "12:03:44 AM". The hours go on past a day; a negative length
    // shows its absolute value; milliseconds are dropped.
    QString DurationToText(double days) const;
    // Reads what DateTimeToText writes: a date alone, or a date and a time. Names are matched
    // in the user's locale and in the C locale, regardless of letter case. A literal that code
    // page 1250 cannot hold also matches the "?" that a file in that code page made of it.
    std::optional<double> TextToDateTime(const QString& text) const;

private:
    QString shortDate_;
    QString longTime_;
    Names names_;
};
