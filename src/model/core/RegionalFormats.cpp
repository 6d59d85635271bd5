// SPDX-License-Identifier: MIT
#include "RegionalFormats.h"

#include "core/Cp1250.h"
#include "core/DateTime.h"

#include <QDateTime>
#include <QList>
#include <QStringView>

#include <array>
#include <cmath>
#include <langinfo.h>

namespace {

// Turns date-times into text and back by strftime-like patterns, and writes lengths of time in the
// shape of the long time pattern. WalkPattern is the common core: it expands composite conversions
// and hands literals and single conversions to callbacks, with which Format appends text, Parser
// consumes it and DurationToText collects a layout. One Fields object carries the values between
// patterns and the date-time number. When reading, the date and time patterns fill it in turn, and
// only then are the century, the 12-hour clock and the UTC offset applied, since their parts may
// come in any order.
struct Fields {
    // The defaults are day zero of the date-time count at midnight, so a text without a time reads
    // as midnight.
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Only what parsing finds out along the way.
    bool pm = false;
    bool twelveHour = false;
    // How many digits the year was read with. The default of 4 keeps the century rule away from a
    // pattern that has no year.
    int yearDigits = 4;
    std::optional<int> century;
    // Seconds east of UTC; without a value the text is taken as local time.
    std::optional<int> utcOffset;
};

// One conversion of a pattern: "%-d" gives flag '-' and code 'd', "%Ob" modifier 'O'.
struct Conversion {
    QChar flag;
    QChar modifier;
    QChar code;
};

// What the composite conversions stand for, which for "%x", "%X" and "%r" is the locale's.
struct Context {
    // These are references into a RegionalFormats object, so a context serves only while that
    // object lives.
    const QString& shortDate;
    const QString& longTime;
    const RegionalFormats::Names& names;
};

// Deep enough for "%X" -> "%r" -> "%I:%M:%S %p"; a pattern that refers to itself stops here.
constexpr int MaxExpansionDepth = 4;

// An empty result means that the code is not composite, and WalkPattern then passes it on as a
// single conversion.
QString Expansion(const Context& context, QChar code)
{
    switch (code.unicode()) {
    case 'D': return QStringLiteral("%m/%d/%y");
    case 'F': return QStringLiteral("%Y-%m-%d");
    case 'T': return QStringLiteral("%H:%M:%S");
    case 'R': return QStringLiteral("%H:%M");
    case 'r':
        return context.names.twelveHourTime.isEmpty() ? QStringLiteral("%I:%M:%S %p")
                                                      : context.names.twelveHourTime;
    case 'x': return context.shortDate;
    case 'X': return context.longTime;
    default: return {};
    }
}

// Splits a pattern into literal text and conversions, expanding the composite ones.
template <typename OnLiteral, typename OnConversion>
void WalkPattern(const Context& context, const QString& pattern, OnLiteral onLiteral,
                 OnConversion onConversion, int depth = 0)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A "%" at the very end has no code after it and stands for itself.
        if (pattern[i] != u'%' || i + 1 >= pattern.size()) {
            onLiteral(pattern[i]);
            continue;
        }
        Conversion c;
        ++i;
        // One flag and then one modifier are taken, each only if another character follows, so
        // reading the code below stays inside the pattern.
        if (QStringView(u"-_0^#").contains(pattern[i]) && i + 1 < pattern.size())
            c.flag = pattern[i++];
        if ((pattern[i] == u'E' || pattern[i] == u'O') && i + 1 < pattern.size())
            c.modifier = pattern[i++];
        c.code = pattern[i];
        // At the depth limit a composite code is no longer expanded and reaches the callback as it
        // is: Format then writes it out, and Parser refuses it.
        const QString expansion =
            depth < MaxExpansionDepth ? Expansion(context, c.code) : QString();
        if (c.code == u'%')
            onLiteral(c.code);
        else if (c.code == u'n')
            onLiteral(u'\n');
        else if (c.code == u't')
            onLiteral(u'\t');
        else if (!expansion.isEmpty())
            WalkPattern(context, expansion, onLiteral, onConversion, depth + 1);
        else
            onConversion(c);
    }
}

// Walks the expanded pattern, so a "%C" that comes in through "%x" is found too.
bool HasCentury(const Context& context, const QString& pattern)
{
    bool found = false;
    WalkPattern(
        context, pattern, [](QChar) {}, [&](Conversion c) { found |= c.code == u'C'; });
    return found;
}

QString Number(int value, int width, QChar defaultPad, QChar flag)
{
    if (flag == u'-')
        return QString::number(value);
    // With width 2 and value 5, no flag gives the default padding, "_" gives " 5" and "0" gives
    // "05"; the "-" flag has already returned a plain "5".
    const QChar pad = flag == u'_' ? QChar(u' ') : flag == u'0' ? QChar(u'0') : defaultPad;
    return QStringLiteral("%1").arg(value, width, 10, pad);
}

QString Name(const QStringList& names, const QStringList& alternatives, qsizetype index,
             Conversion c)
{
    // A missing or empty alternative name falls back to the ordinary one, so "%OB" still works in
    // a locale that has no such forms.
    const bool alternative =
        c.modifier == u'O' && index < alternatives.size() && !alternatives[index].isEmpty();
    const QString name = alternative            ? alternatives[index]
                         : index < names.size() ? names[index]
                                                : QString();
    return c.flag == u'^' ? name.toUpper() : name;
}

// "+0100": the offset of the local time zone from UTC at that time.
QString UtcOffset(const QDateTime& local)
{
    // The sign is taken off before dividing, so an offset of -12600 seconds becomes 210 minutes
    // and is written "-0330".
    const int minutes = std::abs(local.offsetFromUtc()) / 60;
    return (local.offsetFromUtc() < 0 ? u'-' : u'+') + QStringLiteral("%1%2")
                                                           .arg(minutes / 60, 2, 10, QChar(u'0'))
                                                           .arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString Format(const Context& context, const QString& pattern, const Fields& f)
{
    const RegionalFormats::Names& names = context.names;
    const QDate date(f.year, f.month, f.day);
    const auto local = [&] { return QDateTime(date, QTime(f.hour, f.minute, f.second)); };
    // "%y" is cut to two digits only when "%C" supplies the century. Otherwise 2024 is written in
    // full, so that reading it back needs no guess.
    const bool twoDigitYear = HasCentury(context, pattern);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
    QString out;
    WalkPattern(
        context, pattern, [&](QChar c) { out += c; },
        [&](Conversion c) {
            switch (c.code.unicode()) {
            // Qt numbers Monday to Sunday 1 to 7 while the name lists start with Sunday, so the
            // remainder turns 7 into 0.
            case 'a': out += Name(names.abbreviatedDays, {}, date.dayOfWeek() % 7, c); break;
            case 'A': out += Name(names.days, {}, date.dayOfWeek() % 7, c); break;
            case 'b':
            case 'h':
                out += Name(names.abbreviatedMonths, names.abbreviatedAlternativeMonths,
                            f.month - 1, c);
                break;
            case 'B': out += Name(names.months, names.alternativeMonths, f.month - 1, c); break;
            case 'C': out += Number(f.year / 100, 2, u'0', c.flag); break;
            case 'd': out += Number(f.day, 2, u'0', c.flag); break;
            case 'e': out += Number(f.day, 2, u' ', c.flag); break;
            case 'm': out += Number(f.month, 2, u'0', c.flag); break;
            case 'y':
                out += twoDigitYear ? Number(f.year % 100, 2, u'0', c.flag)
                                    : Number(f.year, 4, u'0', c.flag);
                break;
            case 'Y': out += Number(f.year, 4, u'0', c.flag); break;
            case 'H': out += Number(f.hour, 2, u'0', c.flag); break;
            case 'k': out += Number(f.hour, 2, u' ', c.flag); break;
            case 'I': out += Number(hour12, 2, u'0', c.flag); break;
            case 'l': out += Number(hour12, 2, u' ', c.flag); break;
            case 'M': out += Number(f.minute, 2, u'0', c.flag); break;
            case 'S': out += Number(f.second, 2, u'0', c.flag); break;
            case 'p': out += f.hour < 12 ? names.am : names.pm; break;
            case 'P': out += (f.hour < 12 ? names.am : names.pm).toLower(); break;
            case 'z': out += UtcOffset(local()); break;
            case 'Z': out += local().timeZoneAbbreviation(); break;
            default: out += u'%' + QString(c.code); break;
            }
        });
    return out;
}

// Lets the parser tell whether a "?" in the text may be what a saved file kept of a pattern
// character.
bool FitsCp1250(QChar c)
{
    return FitCp1250(QString(c)) == QString(c);
}

// Reads text from left to right without ever going back. The position outlives a call of Parse, so
// the time pattern continues where the date pattern stopped. It holds only a view of the text,
// which must outlive it.
class Parser {
public:
    Parser(const Context& context, QStringView text) : context_(context), text_(text) {}

    bool Parse(const QString& pattern, Fields& f)
    {
        // The walk cannot be stopped midway, so after the first mismatch the remaining steps are
        // skipped by the short circuit. Fields read before the mismatch stay changed.
        bool ok = true;
        WalkPattern(
            context_, pattern, [&](QChar c) { ok = ok && Literal(c); },
            [&](Conversion c) { ok = ok && Field(c, f); });
        return ok;
    }
    void SkipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }

private:
    bool Literal(QChar c)
    {
        // A blank in the pattern matches any run of blanks, even none.
        if (c.isSpace()) {
            SkipBlanks();
            return true;
        }
        // A pattern character that code page 1250 cannot hold comes back from a file as "?", so
        // that mark is accepted in its place, but not for a character the code page has.
        if (AtEnd() || (text_[pos_] != c && (text_[pos_] != u'?' || FitsCp1250(c))))
            return false;
        ++pos_;
        return true;
    }
    // Any decimal digits, those of other scripts too.
    bool Digits(int maxDigits, int& value, int* count = nullptr)
    {
        SkipBlanks();
        int n = 0;
        value = 0;
        // The limit divides digits that run together: "%H%M" reads "1230" as 12 and 30. With at
        // most four digits the value cannot overflow.
        while (n < maxDigits && pos_ < text_.size() && text_[pos_].isDigit()) {
            value = value * 10 + text_[pos_].digitValue();
            ++pos_;
            ++n;
        }
        if (count)
            *count = n;
        return n > 0;
    }
    // The longest of the names that the text goes on with; its position in its list.
    bool OneOf(std::initializer_list<const QStringList*> lists, int& index)
    {
        SkipBlanks();
        const QStringView rest = text_.mid(pos_);
        qsizetype longest = 0;
        for (const QStringList* list : lists) {
            for (qsizetype i = 0; i < list->size(); ++i) {
                const QString& name = (*list)[i];
                // Taking the longest match keeps "Mar" from leaving "ch" of "March" unread. An
                // empty name never matches, and of names equally long the first wins.
                if (name.size() > longest && rest.startsWith(name, Qt::CaseInsensitive)) {
                    longest = name.size();
                    index = static_cast<int>(i);
                }
            }
        }
        pos_ += longest;
        return longest > 0;
    }
    // The weekday has to be a known name but is then dropped; it is not compared with the date.
    // English names are accepted besides the locale's.
    bool Day()
    {
        const RegionalFormats::Names& user = context_.names;
        static const RegionalFormats::Names c = RegionalFormats::Names::C();
        int ignored = 0;
        return OneOf({&user.abbreviatedDays, &user.days, &c.abbreviatedDays, &c.days}, ignored);
    }
    bool Month(Fields& f)
    {
        const RegionalFormats::Names& user = context_.names;
        static const RegionalFormats::Names c = RegionalFormats::Names::C();
        int index = 0;
        if (!OneOf({&user.abbreviatedMonths, &user.months, &user.abbreviatedAlternativeMonths,
                    &user.alternativeMonths, &c.abbreviatedMonths, &c.months},
                   index))
            return false;
        // Every list passed above starts with January, so a position in any of them gives the
        // month.
        f.month = index + 1;
        return true;
    }
    // A locale without 12-hour markers writes none, which then reads as the morning.
    bool Meridiem(Fields& f)
    {
        const RegionalFormats::Names& user = context_.names;
        // The order matters: positions 0 and 1 mean morning, 2 and 3 afternoon. "AM" and "PM" are
        // understood in every locale.
        const QStringList markers{user.am, QStringLiteral("AM"), user.pm, QStringLiteral("PM")};
        int index = 0;
        if (OneOf({&markers}, index)) {
            f.pm = index >= 2;
            return true;
        }
        return user.am.isEmpty() || user.pm.isEmpty();
    }
    // "Z", or a sign, two digits of hours and optionally two of minutes, with or without ":".
    bool UtcOffset(Fields& f)
    {
        SkipBlanks();
        if (AtEnd())
            return false;
        if (text_[pos_] == u'Z') {
            ++pos_;
            f.utcOffset = 0;
            return true;
        }
        if (text_[pos_] != u'+' && text_[pos_] != u'-')
            return false;
        const int sign = text_[pos_++] == u'-' ? -1 : 1;
        int hours = 0;
        int minutes = 0;
        int digits = 0;
        // Exactly two digits are required, so "+1" is refused rather than taken as one hour.
        if (!Digits(2, hours, &digits) || digits != 2 || hours > 23)
            return false;
        if (pos_ < text_.size() && text_[pos_] == u':')
            ++pos_;
        // The minutes are looked for only if a digit comes next, so "+01" alone is complete, while
        // "+013" fails.
        if (pos_ < text_.size() && text_[pos_].isDigit() &&
            (!Digits(2, minutes, &digits) || digits != 2 || minutes > 59))
            return false;
        // "+0530" gives 19800 seconds and "-0330" gives -12600.
        f.utcOffset = sign * (hours * 3600 + minutes * 60);
        return true;
    }
    // A zone abbreviation ("CET", "+03"), which says too little to be used; it may be empty.
    bool ZoneName()
    {
        SkipBlanks();
        while (pos_ < text_.size() && text_[pos_].isLetter())
            ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == u'+' || text_[pos_] == u'-')) {
            ++pos_;
            while (pos_ < text_.size() && text_[pos_].isDigit())
                ++pos_;
        }
        return true;
    }
    bool Field(Conversion c, Fields& f)
    {
        int century = 0;
        switch (c.code.unicode()) {
        case 'a':
        case 'A': return Day();
        case 'b':
        case 'B':
        case 'h': return Month(f);
        case 'C':
            if (!Digits(2, century))
                return false;
            f.century = century;
            return true;
        case 'd':
        case 'e': return Digits(2, f.day);
        case 'm': return Digits(2, f.month);
        case 'y':
        // Up to four digits are taken for "%y" too, because Format writes the full year there when
        // the pattern has no century. The digit count tells TextToDateTime later whether a century
        // must be added.
        case 'Y': return Digits(4, f.year, &f.yearDigits);
        case 'H':
        case 'k': return Digits(2, f.hour);
        case 'I':
        // The range and the shift to 24 hours are left to TextToDateTime, since the marker may be
        // read before or after the hour.
        case 'l': f.twelveHour = true; return Digits(2, f.hour);
        case 'M': return Digits(2, f.minute);
        case 'S': return Digits(2, f.second);
        case 'p':
        case 'P': return Meridiem(f);
        case 'z': return UtcOffset(f);
        case 'Z': return ZoneName();
        // Any other conversion makes the whole text unreadable, as there is no telling how much of
        // it to pass over.
        default: return false;
        }
    }

    const Context& context_;
    QStringView text_;
    qsizetype pos_ = 0;
};

Fields FieldsOf(double dateTime)
{
    const QDate date = DateOf(dateTime);
    const QTime time = QTime::fromMSecsSinceStartOfDay(MSecsOfDay(dateTime));
    Fields f;
    f.year = date.year();
    f.month = date.month();
    f.day = date.day();
    f.hour = time.hour();
    f.minute = time.minute();
    f.second = time.second();
    return f;
}

QStringList LocaleTexts(nl_item first, int count)
{
    QStringList texts;
    // Relies on the constants of one kind being consecutive. Each text is converted to a QString
    // at once, since later nl_langinfo calls may overwrite the C library's buffer.
    for (int i = 0; i < count; ++i)
        texts << QString::fromLocal8Bit(nl_langinfo(static_cast<nl_item>(first + i)));
    return texts;
}

} // namespace

RegionalFormats::Names RegionalFormats::Names::C()
{
    // The values follow the order of the members of Names. The two empty lists are the alternative
    // month names, for which Name falls back to the ordinary ones.
    return Names{
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {},
        {},
        QStringLiteral("AM"),
        QStringLiteral("PM"),
        QStringLiteral("%I:%M:%S %p")};
}

RegionalFormats::RegionalFormats(QString shortDate, QString longTime, Names names)
    : shortDate_(std::move(shortDate)), longTime_(std::move(longTime)), names_(std::move(names))
{
}

// Takes a copy of what the C library's current locale says, so setlocale must have run before; a
// later change of locale does not reach the object.
RegionalFormats RegionalFormats::FromLocale()
{
    Names names{LocaleTexts(ABDAY_1, 7),
                LocaleTexts(DAY_1, 7),
                LocaleTexts(ABMON_1, 12),
                LocaleTexts(MON_1, 12),
                LocaleTexts(_NL_ABALTMON_1, 12),
                LocaleTexts(ALTMON_1, 12),
                QString::fromLocal8Bit(nl_langinfo(AM_STR)),
                QString::fromLocal8Bit(nl_langinfo(PM_STR)),
                QString::fromLocal8Bit(nl_langinfo(T_FMT_AMPM))};
    return RegionalFormats(QString::fromLocal8Bit(nl_langinfo(D_FMT)),
                           QString::fromLocal8Bit(nl_langinfo(T_FMT)), std::move(names));
}

QString RegionalFormats::DateTimeToText(double dateTime) const
{
    const Context context{shortDate_, longTime_, names_};
    const Fields f = FieldsOf(dateTime);
    QString text = Format(context, shortDate_, f);
    // Midnight is written as the date alone, which TextToDateTime reads back as midnight.
    if (f.hour != 0 || f.minute != 0 || f.second != 0)
        text += u' ' + Format(context, longTime_, f);
    return text;
}

QString RegionalFormats::DurationToText(double days) const
{
    // Rounds to milliseconds before cutting to seconds, so that a product just below a whole
    // second does not lose that second. The sign is dropped.
    const qint64 seconds = std::llround(std::fabs(days) * MSecsPerDay) / 1000;
    // Hours are not wrapped into days: 93784 seconds give 26, 3 and 4.
    const std::array<qint64, 3> parts{seconds / 3600, seconds / 60 % 60, seconds % 60};
    // The hours, minutes and seconds of the pattern, each with the literal text before it.
    struct Field {
        QString before;
        int part;
        bool padded;
    };
    QList<Field> fields;
    QString literal;
    // The literal after the seconds ends at what only a clock has ("%p", a time zone).
    bool clockField = false;
    WalkPattern(
        Context{shortDate_, longTime_, names_}, longTime_,
        [&](QChar c) {
            if (!clockField)
                literal += c;
        },
        [&](Conversion c) {
            // All four hour conversions count as the hour, even the 12-hour ones, because the
            // number put in is the length's own and not a clock's.
            const int part = QStringView(u"HkIl").contains(c.code) ? 0
                             : c.code == u'M'                      ? 1
                             : c.code == u'S'                      ? 2
                                                                   : -1;
            if (part < 0) {
                // Something that belongs only to a clock discards the literal gathered before the
                // first field. After a field it stops the gathering until the next field, so
                // "%I:%M:%S %p" keeps nothing but a blank after the seconds.
                clockField = !fields.isEmpty();
                if (fields.isEmpty())
                    literal.clear();
                return;
            }
            // A blank-padded hour is a clock's; a length starts with its first digit.
            const bool blank = c.flag == u'-' || c.flag == u'_' || c.code == u'k' || c.code == u'l';
            // Hands the gathered literal to this field and empties it for the next one. An
            // explicit "0" flag pads even a conversion that is blank-padded by default.
            fields.append({std::exchange(literal, QString()), part, c.flag == u'0' || !blank});
            clockField = false;
        });
    // A pattern that lacks one of the three parts, repeats one or orders them otherwise cannot
    // show a length, so the form 26:03:04 is used instead.
    const bool complete =
        fields.size() == 3 && fields[0].part == 0 && fields[1].part == 1 && fields[2].part == 2;
    if (!complete) {
        const QString colon = QStringLiteral(":");
        fields = {{QString(), 0, true}, {colon, 1, true}, {colon, 2, true}};
        // The tail belongs to the rejected pattern and must not follow the substitute form.
        literal.clear();
    }
    QString text;
    for (const Field& field : std::as_const(fields)) {
        text += field.before;
        text += field.padded ? QStringLiteral("%1").arg(parts[field.part], 2, 10, QChar(u'0'))
                             : QString::number(parts[field.part]);
    }
    // Trimming removes the blank that stood before a marker such as "%p".
    return (text + literal).trimmed();
}

std::optional<double> RegionalFormats::TextToDateTime(const QString& text) const
{
    const Context context{shortDate_, longTime_, names_};
    Fields f;
    Parser parser(context, text);
    parser.SkipBlanks();
    if (!parser.Parse(shortDate_, f))
        return std::nullopt;
    parser.SkipBlanks();
    // The time is optional, but once anything follows the date it must match the time pattern to
    // the end.
    if (!parser.AtEnd()) {
        if (!parser.Parse(longTime_, f))
            return std::nullopt;
        parser.SkipBlanks();
        if (!parser.AtEnd())
            return std::nullopt;
    }
    if (f.yearDigits <= 2)
        f.year += f.century ? *f.century * 100 : f.year < 50 ? 2000 : 1900;
    if (f.twelveHour) {
        if (f.hour < 1 || f.hour > 12)
            return std::nullopt;
        // The remainder makes 12 in the morning 0 and 12 in the afternoon 12, while 3 in the
        // afternoon becomes 15.
        f.hour = f.hour % 12 + (f.pm ? 12 : 0);
    }
    const QDate date(f.year, f.month, f.day);
    // The parser limits only the number of digits, so dates such as 31 February and times such as
    // 25:70 are refused here.
    if (!date.isValid() || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    const QTime time(f.hour, f.minute, f.second);
    if (!f.utcOffset)
        return EncodeDateTime(date, time);
    // The time was that of another zone: the same moment in the local one.
    const QDateTime moment = QDateTime(date, time, Qt::UTC).addSecs(-*f.utcOffset);
    // The offset was subtracted to reach UTC: 12:00 at "+0100" is 11:00 UTC, which is then shown
    // in the local zone and may fall on another day.
    return DateTimeFromQt(moment.toLocalTime());
}
