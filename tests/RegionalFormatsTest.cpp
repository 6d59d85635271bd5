// SPDX-License-Identifier: MIT
#include "core/RegionalFormats.h"
#include "core/DateTime.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const RegionalFormats czech(QStringLiteral("%-d.%-m.%Y"), QStringLiteral("%H:%M:%S"));
const RegionalFormats posix(QStringLiteral("%m/%d/%y"), QStringLiteral("%H:%M:%S"));
const RegionalFormats english(QStringLiteral("%D"), QStringLiteral("%r"));

double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return EncodeDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

TEST(RegionalFormats, DateTimeCountsDaysFromTheEndOf1899)
{
    EXPECT_DOUBLE_EQ(At(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(At(1900, 1, 1, 12), 2.5);
    EXPECT_EQ(DateOf(2.5), QDate(1900, 1, 1));
    EXPECT_EQ(MSecsOfDay(2.5), MSecsPerDay / 2);
    EXPECT_EQ(DateOf(-1.25), QDate(1899, 12, 29));
    EXPECT_EQ(MSecsOfDay(-1.25), MSecsPerDay / 4);
}

TEST(RegionalFormats, WritesDateAndTimeAndReadsThemBack)
{
    const struct {
        const RegionalFormats* formats;
        double value;
        const char* text;
    } cases[] = {
        {&czech, At(2026, 3, 7, 9, 5, 3), "7.3.2026 09:05:03"},
        {&czech, At(2026, 12, 15), "15.12.2026"},
        {&czech, At(1899, 12, 30), "30.12.1899"},
        // Two-digit year patterns are written with the whole year.
        {&posix, At(1949, 1, 2, 23, 59, 59), "01/02/1949 23:59:59"},
        {&posix, At(2051, 7, 4), "07/04/2051"},
        {&english, At(2026, 5, 1, 0, 0, 1), "05/01/2026 12:00:01 AM"},
        {&english, At(2026, 5, 1, 13, 30, 0), "05/01/2026 01:30:00 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.formats->DateTimeToText(c.value), QString::fromUtf8(c.text));
        const std::optional<double> read = c.formats->TextToDateTime(QString::fromUtf8(c.text));
        ASSERT_TRUE(read.has_value());
        EXPECT_NEAR(*read, c.value, 1e-9);
    }
}

TEST(RegionalFormats, MillisecondsAreDroppedAndDatesOnlyAtMidnightToTheSecond)
{
    const double almostMidnight = At(2026, 1, 1) + 999.0 / MSecsPerDay;
    EXPECT_EQ(czech.DateTimeToText(almostMidnight), QStringLiteral("1.1.2026"));
    EXPECT_EQ(czech.DateTimeToText(At(2026, 1, 1) + 1000.0 / MSecsPerDay),
              QStringLiteral("1.1.2026 00:00:01"));
}

TEST(RegionalFormats, DurationsShowTheTimeOfDayOfTheAbsoluteValue)
{
    const double duration = At(1899, 12, 30, 1, 2, 3);
    EXPECT_EQ(czech.TimeToText(duration), QStringLiteral("01:02:03"));
    EXPECT_EQ(czech.TimeToText(-duration), QStringLiteral("01:02:03"));
    EXPECT_EQ(czech.TimeToText(1.0 + duration), QStringLiteral("01:02:03"));
    const RegionalFormats noPad(QStringLiteral("%d.%m.%Y"), QStringLiteral("%-H:%M:%S"));
    EXPECT_EQ(noPad.TimeToText(At(1899, 12, 30, 0, 5, 17)), QStringLiteral("0:05:17"));
}

TEST(RegionalFormats, TwoDigitYearsReadIntoTheNearestCentury)
{
    EXPECT_NEAR(*posix.TextToDateTime("01/02/49"), At(2049, 1, 2), 1e-9);
    EXPECT_NEAR(*posix.TextToDateTime("01/02/50"), At(1950, 1, 2), 1e-9);
}

TEST(RegionalFormats, UnparsableTextsGiveNothing)
{
    for (const char* text : {"", "abc", "32.1.2026", "1.13.2026", "29.2.2025", "1.1.2026 25:00:00",
                             "1.1.2026 10:00", "1.1.2026 10:00:00 x", "1.1"})
        EXPECT_FALSE(czech.TextToDateTime(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_FALSE(english.TextToDateTime("05/01/2026 13:00:00 PM").has_value());
}
