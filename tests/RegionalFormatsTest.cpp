// SPDX-License-Identifier: MIT
#include "core/RegionalFormats.h"
#include "core/DateTime.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Turns dates held as day counts in doubles into text by strftime-style patterns and reads the
// text back into numbers. Values are built with At, written by DateTimeToText and read by
// TextToDateTime. Three shared format objects serve the simple tests, while the patterns and names
// of real locales sit in a table that runs through one parameterized round-trip test. Readings are
// compared within 1e-9 of a day, about 0.09 ms, because a time of day is seldom an exact binary
// fraction.
const RegionalFormats czech(QStringLiteral("%-d.%-m.%Y"), QStringLiteral("%H:%M:%S"));
const RegionalFormats posix(QStringLiteral("%m/%d/%y"), QStringLiteral("%H:%M:%S"));
// Both patterns are composites: %D stands for %m/%d/%y and %r for the 12-hour time with its AM or
// PM mark, so they must be expanded before use.
const RegionalFormats english(QStringLiteral("%D"), QStringLiteral("%r"));

// The time defaults to midnight, which gives a whole number; DateTimeToText writes such a value as
// a date alone.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return EncodeDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

TEST(RegionalFormats, DateTimeCountsDaysFromTheEndOf1899)
{
    EXPECT_DOUBLE_EQ(At(1899, 12, 30), 0.0);
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2 and noon adds 0.5.
    EXPECT_DOUBLE_EQ(At(1900, 1, 1, 12), 2.5);
    EXPECT_EQ(DateOf(2.5), QDate(1900, 1, 1));
    EXPECT_EQ(MSecsOfDay(2.5), MSecsPerDay / 2);
    // Below zero the whole part counts days back, but the fraction still runs forward from
    // midnight: -1.25 is 29 December at 06:00, not 28 December at 18:00.
    EXPECT_EQ(DateOf(-1.25), QDate(1899, 12, 29));
    EXPECT_EQ(MSecsOfDay(-1.25), MSecsPerDay / 4);
}

TEST(RegionalFormats, WritesDateAndTimeAndReadsThemBack)
{
    // Midnight rows expect no time in the text. The row for 1949 depends on the whole year being
    // written, since a bare 49 would be read back as 2049. In the 12-hour rows hour 0 is written
    // as 12 AM and hour 13 as 01 PM.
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
        // An empty optional must not be dereferenced, so a failed reading ends the test here.
        ASSERT_TRUE(read.has_value());
        EXPECT_NEAR(*read, c.value, 1e-9);
    }
}

TEST(RegionalFormats, MillisecondsAreDroppedAndDatesOnlyAtMidnightToTheSecond)
{
    // 999 ms after midnight is still 00:00:00 once the milliseconds are dropped, so the time is
    // left out; one millisecond more makes it 00:00:01 and brings the time back.
    const double almostMidnight = At(2026, 1, 1) + 999.0 / MSecsPerDay;
    EXPECT_EQ(czech.DateTimeToText(almostMidnight), QStringLiteral("1.1.2026"));
    EXPECT_EQ(czech.DateTimeToText(At(2026, 1, 1) + 1000.0 / MSecsPerDay),
              QStringLiteral("1.1.2026 00:00:01"));
}

TEST(RegionalFormats, DurationsAreHoursMinutesAndSecondsInTheLongTimeFormatsSeparators)
{
    const double threeMinutes = At(1899, 12, 30, 0, 3, 44);
    const struct {
        const char* longTime;
        double days;
        const char* text;
    } cases[] = {
        {"%H:%M:%S", threeMinutes, "00:03:44"},
        {"%H:%M:%S", -threeMinutes, "00:03:44"},
        // A 12-hour clock reads 12 at midnight and adds AM: a length has neither.
        {"%r", threeMinutes, "00:03:44"},
        {"%I:%M:%S %p", At(1899, 12, 30, 13, 0, 5), "13:00:05"},
        {"%l:%M:%S %p", threeMinutes, "0:03:44"},
        {"%-H:%M:%S", At(1899, 12, 30, 0, 5, 17), "0:05:17"},
        {"%k:%M:%S", At(1899, 12, 30, 9, 5, 17), "9:05:17"},
        {"%H.%M.%S", threeMinutes, "00.03.44"},
        {"%T", threeMinutes, "00:03:44"},
        {"%H:%M:%S %Z", threeMinutes, "00:03:44"},
        {"%p %I시 %M분 %S초", threeMinutes, "00시 03분 44초"},
        {"%H時%M分%S秒", threeMinutes, "00時03分44秒"},
        // Without seconds, or in another order, the format says too little of a length.
        {"%H:%M", threeMinutes, "00:03:44"},
        // A length goes on past a day, and milliseconds are dropped.
        {"%H:%M:%S", 1.0 + At(1899, 12, 30, 1, 2, 3) + 999.0 / MSecsPerDay, "25:02:03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longTime);
        const RegionalFormats formats(QStringLiteral("%d.%m.%Y"), QString::fromUtf8(c.longTime));
        EXPECT_EQ(formats.DurationToText(c.days), QString::fromUtf8(c.text));
    }
}

TEST(RegionalFormats, TwoDigitYearsReadIntoTheNearestCentury)
{
    // Two neighbouring years pin the boundary between the centuries: 49 lands in 2049 and 50 in
    // 1950.
    EXPECT_NEAR(*posix.TextToDateTime("01/02/49"), At(2049, 1, 2), 1e-9);
    EXPECT_NEAR(*posix.TextToDateTime("01/02/50"), At(1950, 1, 2), 1e-9);
}

TEST(RegionalFormats, UnparsableTextsGiveNothing)
{
    // The texts cover no input, no number, a day, month and hour out of range, 29 February outside
    // a leap year, missing seconds, trailing text and a missing year. A partly matching text is
    // refused as a whole.
    for (const char* text : {"", "abc", "32.1.2026", "1.13.2026", "29.2.2025", "1.1.2026 25:00:00",
                             "1.1.2026 10:00", "1.1.2026 10:00:00 x", "1.1"})
        EXPECT_FALSE(czech.TextToDateTime(QString::fromUtf8(text)).has_value()) << text;
    // With a PM mark the hour must lie in 1 to 12, so 13 is refused although the rest matches.
    EXPECT_FALSE(english.TextToDateTime("05/01/2026 13:00:00 PM").has_value());
}

namespace {

// The aggregate is filled by position, so the order here must follow the fields of Names. Day
// lists start with Sunday and month lists with January.
RegionalFormats::Names NamesOf(QStringList abbreviatedDays, QStringList days,
                               QStringList abbreviatedMonths, QStringList months, const char* am,
                               const char* pm)
{
    return RegionalFormats::Names{
        abbreviatedDays,       days,     abbreviatedMonths, months, {}, {}, QString::fromUtf8(am),
        QString::fromUtf8(pm), QString()};
}

// Parts are not trimmed, so the leading space in the Japanese " 1月" stays in the name.
QStringList Split(const char* names)
{
    return QString::fromUtf8(names).split(u';');
}

// Day and month names of a few glibc locales.
const RegionalFormats::Names norwegianNames =
    NamesOf(Split("sø.;ma.;ti.;on.;to.;fr.;lø."),
            Split("søndag;mandag;tirsdag;onsdag;torsdag;fredag;lørdag"),
            Split("jan.;feb.;mars;april;mai;juni;juli;aug.;sep.;okt.;nov.;des."),
            Split("januar;februar;mars;april;mai;juni;juli;august;september;oktober;november;"
                  "desember"),
            "", "");
const RegionalFormats::Names icelandicNames =
    NamesOf(Split("sun;mán;þri;mið;fim;fös;lau"),
            Split("sunnudagur;mánudagur;þriðjudagur;miðvikudagur;fimmtudagur;föstudagur;"
                  "laugardagur"),
            Split("jan;feb;mar;apr;maí;jún;júl;ágú;sep;okt;nóv;des"),
            Split("janúar;febrúar;mars;apríl;maí;júní;júlí;ágúst;september;október;nóvember;"
                  "desember"),
            "fh", "eh");
const RegionalFormats::Names arabicNames = NamesOf(
    Split("ح;ن;ث;ر;خ;ج;س"), Split("الأحد;الاثنين;الثلاثاء;الأربعاء;الخميس;الجمعة;السبت"),
    Split("ينا;فبر;مار;أبر;ماي;يون;يول;أغس;سبت;أكت;نوف;ديس"),
    Split("يناير;فبراير;مارس;أبريل;مايو;يونيو;يوليو;أغسطس;سبتمبر;أكتوبر;نوفمبر;ديسمبر"), "ص", "م");
// The empty AM and PM marks make %p write nothing, which leaves two spaces before the zone in the
// expected text. That case uses a morning time, since nothing in its text would tell 09:07 from
// 21:07.
const RegionalFormats::Names malayNames = NamesOf(
    Split("Ahd;Isn;Sel;Rab;Kha;Jum;Sab"), Split("Ahad;Isnin;Selasa;Rabu;Khamis;Jumaat;Sabtu"),
    Split("Jan;Feb;Mac;Apr;Mei;Jun;Jul;Ogos;Sep;Okt;Nov;Dis"),
    Split("Januari;Februari;Mac;April;Mei;Jun;Julai;Ogos;September;Oktober;November;"
          "Disember"),
    "", "");
const RegionalFormats::Names japaneseNames = NamesOf(
    Split("日;月;火;水;木;金;土"), Split("日曜日;月曜日;火曜日;水曜日;木曜日;金曜日;土曜日"),
    Split(" 1月; 2月; 3月; 4月; 5月; 6月; 7月; 8月; 9月;10月;11月;12月"),
    Split("1月;2月;3月;4月;5月;6月;7月;8月;9月;10月;11月;12月"), "午前", "午後");

struct GlibcCase {
    const char* locale;
    // A %y is written as the whole year unless %C stands in the pattern too: %d/%m/%y gives
    // 05/12/2026, while the composites case keeps 12/05/26 beside its separate 20.
    const char* shortDate;
    // Not seen in the text of the cases whose value is midnight. A %x in it expands to the short
    // date, so the composites case shows its date twice.
    const char* longTime;
    // Null selects the names of the C locale. Only the address is kept, so the names must be
    // objects that live as long as the tests.
    const RegionalFormats::Names* names;
    // Where the time pattern has no seconds, as with %R, the value must have none either, or
    // reading back would miss it.
    double value;
    // {z} stands for the local offset from UTC at that time, {Z} for the zone's abbreviation.
    const char* text;
};

QString Expected(const GlibcCase& c)
{
    // Offset and abbreviation depend on the time zone of the machine and on the date, so they are
    // taken from the value's own local time.
    const QDateTime local(DateOf(c.value), QTime::fromMSecsSinceStartOfDay(MSecsOfDay(c.value)));
    const int minutes = local.offsetFromUtc() / 60;
    // The sign is written apart from the digits because integer division would lose it below one
    // hour: -30 minutes has 0 hours but must give -0030. An offset of -210 minutes gives -0330.
    const QString offset = QStringLiteral("%1%2%3")
                               .arg(minutes < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                               .arg(std::abs(minutes) / 60, 2, 10, QChar(u'0'))
                               .arg(std::abs(minutes) % 60, 2, 10, QChar(u'0'));
    return QString::fromUtf8(c.text)
        .replace(QStringLiteral("{z}"), offset)
        .replace(QStringLiteral("{Z}"), local.timeZoneAbbreviation());
}

class GlibcFormat : public ::testing::TestWithParam<GlibcCase> {};

} // namespace

TEST_P(GlibcFormat, WritesEveryConversionAndReadsItBack)
{
    const GlibcCase& c = GetParam();
    const RegionalFormats formats(QString::fromUtf8(c.shortDate), QString::fromUtf8(c.longTime),
                                  c.names ? *c.names : RegionalFormats::Names::C());
    const QString text = formats.DateTimeToText(c.value);
    // A mismatch does not stop the test, so the text that was really written is still read back
    // below.
    EXPECT_EQ(text, Expected(c)) << c.locale;
    const std::optional<double> read = formats.TextToDateTime(text);
    ASSERT_TRUE(read.has_value()) << c.locale << ": " << text.toStdString();
    EXPECT_NEAR(*read, c.value, 1e-9) << c.locale;
}

// The formats as glibc's locale sources give them (D_FMT, T_FMT), 5 December 2026 a Saturday.
INSTANTIATE_TEST_SUITE_P(
    RegionalFormats, GlibcFormat,
    ::testing::Values(
        GlibcCase{"nb_NO", "%d. %b %Y", "kl. %H.%M %z", &norwegianNames, At(2026, 12, 5, 21, 7),
                  "05. des. 2026 kl. 21.07 {z}"},
        GlibcCase{"en_IN", "%d/%m/%y", "%I:%M:%S %p %Z", nullptr, At(2026, 12, 5, 21, 7, 9),
                  "05/12/2026 09:07:09 PM {Z}"},
        GlibcCase{"is_IS", "%a %e.%b %Y", "%T", &icelandicNames, At(2026, 12, 5, 9, 7, 9),
                  "lau  5.des 2026 09:07:09"},
        GlibcCase{"ar_EG", "%d %b, %Y", "%Z %I:%M:%S %p", &arabicNames, At(2026, 2, 5, 0, 7, 9),
                  "05 فبر, 2026 {Z} 12:07:09 ص"},
        GlibcCase{"ms_MY", "%A %d %b %Y", "%I:%M:%S %p %Z", &malayNames, At(2026, 8, 1, 9, 7, 9),
                  "Sabtu 01 Ogos 2026 09:07:09  {Z}"},
        GlibcCase{"ja_JP", "%Y年%m月%d日", "%H時%M分%S秒", &japaneseNames,
                  At(2026, 12, 5, 21, 7, 9), "2026年12月05日 21時07分09秒"},
        GlibcCase{"ja_JP %r", "%Y年%m月%d日", "%p%I時%M分%S秒", &japaneseNames,
                  At(2026, 12, 5, 21, 7, 9), "2026年12月05日 午後09時07分09秒"},
        GlibcCase{"ko_KR", "%Y년 %m월 %d일", "%H시 %M분 %S초", nullptr, At(2026, 12, 5, 21, 7, 9),
                  "2026년 12월 05일 21시 07분 09초"},
        GlibcCase{"zh_CN", "%Y年%m月%d日", "%H时%M分%S秒", nullptr, At(2026, 12, 5, 21, 7, 9),
                  "2026年12月05日 21时07分09秒"},
        GlibcCase{"en_US", "%m/%d/%Y", "%r", nullptr, At(2026, 12, 5, 12, 0, 1),
                  "12/05/2026 12:00:01 PM"},
        GlibcCase{"mfe_MU 12-hour", "%d/%m/%y", "%l:%M:%S %P %Z", nullptr,
                  At(2026, 12, 5, 21, 7, 9), "05/12/2026  9:07:09 pm {Z}"},
        GlibcCase{"bg_BG", "%e.%m.%Y", "%k:%M:%S", nullptr, At(2026, 12, 5, 9, 7, 9),
                  " 5.12.2026  9:07:09"},
        GlibcCase{"fa_IR", "%Oy/%Om/%Od", "%OH:%OM:%OS", nullptr, At(2026, 12, 5, 21, 7, 9),
                  "2026/12/05 21:07:09"},
        GlibcCase{"shn_MM", "%OC%Oy %b %Od %A", "%T", nullptr, At(2026, 12, 5),
                  "2026 Dec 05 Saturday"},
        GlibcCase{"eu_ES", "%a, %Y.eko %bren %da", "%T", nullptr, At(2026, 12, 5),
                  "Sat, 2026.eko Decren 05a"},
        GlibcCase{"lo_LA", "%d/%m/%Ey", "%H:%M:%S", nullptr, At(2026, 12, 5), "05/12/2026"},
        GlibcCase{"nan_TW@latin", "%F", "%R", nullptr, At(2026, 12, 5, 21, 7), "2026-12-05 21:07"},
        GlibcCase{"composites", "%D|%h %B|%C|%^a|%%|%t|", "%x %T", nullptr,
                  At(2026, 12, 5, 21, 7, 9),
                  "12/05/26|Dec December|20|SAT|%|\t| 12/05/26|Dec December|20|SAT|%|\t| "
                  "21:07:09"}));

TEST(RegionalFormats, NamesAreReadInTheUserLocaleAndInCRegardlessOfCase)
{
    const RegionalFormats norwegian(QStringLiteral("%d. %b %Y"), QStringLiteral("kl. %H.%M"),
                                    norwegianNames);
    // The texts use the Norwegian short name, the full name in capitals and both English names.
    // They have no time part, which is read as midnight, and one has a day of a single digit.
    for (const char* text :
         {"05. des. 2026", "05. DESEMBER 2026", "05. Dec 2026", "5. december 2026"})
        EXPECT_NEAR(norwegian.TextToDateTime(QString::fromUtf8(text)).value_or(-1), At(2026, 12, 5),
                    1e-9)
            << text;
    // A conversion left standing in the text is no month name.
    EXPECT_FALSE(norwegian.TextToDateTime("05. %b 2026 kl. 21.07").has_value());

    const RegionalFormats icelandic(QStringLiteral("%d.%m.%Y"), QStringLiteral("%I:%M %p"),
                                    icelandicNames);
    EXPECT_NEAR(*icelandic.TextToDateTime("05.12.2026 09:07 eh"), At(2026, 12, 5, 21, 7), 1e-9);
    EXPECT_NEAR(*icelandic.TextToDateTime("05.12.2026 09:07 PM"), At(2026, 12, 5, 21, 7), 1e-9);
    EXPECT_FALSE(icelandic.TextToDateTime("05.12.2026 09:07 xx").has_value());
}

TEST(RegionalFormats, AnOffsetFromUtcInTheTextShiftsTheTime)
{
    const RegionalFormats norwegian(QStringLiteral("%d. %b %Y"), QStringLiteral("kl. %H.%M %z"),
                                    norwegianNames);
    // The three texts name 20:07, 19:07 and 21:07 UTC. Comparing them with one another keeps the
    // machine's own zone out of the result, and a failed reading counts as 0, which spoils the
    // difference of one hour.
    const double plusOne = norwegian.TextToDateTime("05. des. 2026 kl. 21.07 +0100").value_or(0);
    const double plusTwo = norwegian.TextToDateTime("05. des. 2026 kl. 21.07 +02:00").value_or(0);
    const double utc = norwegian.TextToDateTime("05. des. 2026 kl. 21.07 Z").value_or(0);
    EXPECT_NEAR(plusOne - plusTwo, 1.0 / 24, 1e-9);
    EXPECT_NEAR(utc - plusOne, 1.0 / 24, 1e-9);
    EXPECT_FALSE(norwegian.TextToDateTime("05. des. 2026 kl. 21.07 +1").has_value());
}

TEST(RegionalFormats, JapaneseTextThatCodePage1250ManglesStillReads)
{
    const RegionalFormats japanese(QString::fromUtf8("%Y年%m月%d日"),
                                   QString::fromUtf8("%H時%M分%S秒"));
    // Each of the six Japanese characters has become a question mark, which is accepted in the
    // place of that character in the pattern.
    EXPECT_NEAR(*japanese.TextToDateTime("2026?12?05? 21?07?09?"), At(2026, 12, 5, 21, 7, 9), 1e-9);
    // A "?" stands only for what code page 1250 cannot hold.
    EXPECT_FALSE(czech.TextToDateTime("7?3?2026").has_value());
}

TEST(RegionalFormats, TheCLocaleGivesTheCFormats)
{
    // The returned pointer may be overwritten by the next setlocale call, so the name is copied
    // before the locale changes.
    const std::string saved = setlocale(LC_TIME, nullptr);
    setlocale(LC_TIME, "C");
    const RegionalFormats c = RegionalFormats::FromLocale();
    // FromLocale has to run before this line; restoring at once keeps the change of the
    // process-wide locale away from later tests.
    setlocale(LC_TIME, saved.c_str());
    EXPECT_EQ(c.ShortDateFormat(), QStringLiteral("%m/%d/%y"));
    EXPECT_EQ(c.LongTimeFormat(), QStringLiteral("%H:%M:%S"));
    EXPECT_EQ(c.DateTimeToText(At(2026, 12, 5, 21, 7, 9)), QStringLiteral("12/05/2026 21:07:09"));
}
