// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Date-times are days since 1899-12-30 midnight, local time, as a double whose fraction is
// the time of day. Before that day the fraction still counts forwards from midnight.
constexpr int MSecsPerDay = 86400000;

double EncodeDateTime(QDate date, QTime time);
double DateTimeFromQt(const QDateTime& dateTime);
QDate DateOf(double dateTime);
// Milliseconds since midnight of the time of day, rounded to the millisecond.
int MSecsOfDay(double dateTime);

class DateTimeSource {
public:
    virtual ~DateTimeSource() = default;
    virtual double Now() const = 0;
};

class SystemDateTime : public DateTimeSource {
public:
    double Now() const override;
};
