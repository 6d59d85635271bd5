// SPDX-License-Identifier: MIT
#include "RegionalFormats.h"

#include "core/DateTime.h"

#include <QStringView>

#include <cmath>
#include <langinfo.h>

namespace {

struct Fields {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool pm = false;
    bool twelveHour = false;
};

// One conversion of a pattern: "%-d" gives flag '-' and conversion 'd'.
struct Conversion {
    QChar flag;
    QChar code;
};

// Conversions that stand for a whole pattern of their own.
QString Expansion(QChar code)
{
    switch (code.unicode()) {
    case 'D': return QStringLiteral("%m/%d/%y");
    case 'F': return QStringLiteral("%Y-%m-%d");
    case 'T': return QStringLiteral("%H:%M:%S");
    case 'R': return QStringLiteral("%H:%M");
    case 'r': return QStringLiteral("%I:%M:%S %p");
    default: return {};
    }
}

// Splits a pattern into literal text and conversions, expanding the composite ones.
template <typename OnLiteral, typename OnConversion>
void WalkPattern(const QString& pattern, OnLiteral onLiteral, OnConversion onConversion)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%' || i + 1 >= pattern.size()) {
            onLiteral(pattern[i]);
            continue;
        }
        QChar flag;
        ++i;
        if (QStringView(u"-_0^#").contains(pattern[i]) && i + 1 < pattern.size())
            flag = pattern[i++];
        if ((pattern[i] == u'E' || pattern[i] == u'O') && i + 1 < pattern.size())
            ++i;
        const QChar code = pattern[i];
        if (code == u'%')
            onLiteral(code);
        else if (const QString expansion = Expansion(code); !expansion.isEmpty())
            WalkPattern(expansion, onLiteral, onConversion);
        else
            onConversion(Conversion{flag, code});
    }
}

QString Number(int value, int width, QChar defaultPad, QChar flag)
{
    if (flag == u'-')
        return QString::number(value);
    const QChar pad = flag == u'_' ? QChar(u' ') : flag == u'0' ? QChar(u'0') : defaultPad;
    return QStringLiteral("%1").arg(value, width, 10, pad);
}

QString Format(const QString& pattern, const Fields& f)
{
    const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
    QString out;
    WalkPattern(
        pattern, [&](QChar c) { out += c; },
        [&](Conversion c) {
            switch (c.code.unicode()) {
            case 'd': out += Number(f.day, 2, u'0', c.flag); break;
            case 'e': out += Number(f.day, 2, u' ', c.flag); break;
            case 'm': out += Number(f.month, 2, u'0', c.flag); break;
            case 'y':
            case 'Y': out += Number(f.year, 4, u'0', c.flag); break;
            case 'H': out += Number(f.hour, 2, u'0', c.flag); break;
            case 'k': out += Number(f.hour, 2, u' ', c.flag); break;
            case 'I': out += Number(hour12, 2, u'0', c.flag); break;
            case 'l': out += Number(hour12, 2, u' ', c.flag); break;
            case 'M': out += Number(f.minute, 2, u'0', c.flag); break;
            case 'S': out += Number(f.second, 2, u'0', c.flag); break;
            case 'p': out += f.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); break;
            case 'P': out += f.hour < 12 ? QStringLiteral("am") : QStringLiteral("pm"); break;
            default: out += u'%' + QString(c.code); break;
            }
        });
    return out;
}

class Parser {
public:
    explicit Parser(QStringView text) : text_(text) {}

    bool Parse(const QString& pattern, Fields& f)
    {
        bool ok = true;
        WalkPattern(
            pattern, [&](QChar c) { ok = ok && Literal(c); },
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
        if (c.isSpace()) {
            SkipBlanks();
            return true;
        }
        if (AtEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    bool Digits(int maxDigits, int& value, int* count = nullptr)
    {
        SkipBlanks();
        int n = 0;
        value = 0;
        while (n < maxDigits && pos_ < text_.size() && text_[pos_].isDigit()) {
            value = value * 10 + text_[pos_].digitValue();
            ++pos_;
            ++n;
        }
        if (count)
            *count = n;
        return n > 0;
    }
    bool Year(int& year)
    {
        int digits = 0;
        if (!Digits(4, year, &digits))
            return false;
        if (digits <= 2)
            year += year < 50 ? 2000 : 1900;
        return true;
    }
    bool Meridiem(Fields& f)
    {
        SkipBlanks();
        const QStringView rest = text_.mid(pos_);
        for (const bool pm : {false, true}) {
            if (rest.startsWith(pm ? u"PM" : u"AM", Qt::CaseInsensitive)) {
                pos_ += 2;
                f.pm = pm;
                return true;
            }
        }
        return false;
    }
    bool Field(Conversion c, Fields& f)
    {
        switch (c.code.unicode()) {
        case 'd':
        case 'e': return Digits(2, f.day);
        case 'm': return Digits(2, f.month);
        case 'y':
        case 'Y': return Year(f.year);
        case 'H':
        case 'k': return Digits(2, f.hour);
        case 'I':
        case 'l': f.twelveHour = true; return Digits(2, f.hour);
        case 'M': return Digits(2, f.minute);
        case 'S': return Digits(2, f.second);
        case 'p':
        case 'P': return Meridiem(f);
        default: return false;
        }
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

Fields FieldsOf(double dateTime)
{
    const QDate date = DateOf(dateTime);
    const QTime time = QTime::fromMSecsSinceStartOfDay(MSecsOfDay(dateTime));
    return Fields{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

} // namespace

RegionalFormats::RegionalFormats(QString shortDate, QString longTime)
    : shortDate_(std::move(shortDate)), longTime_(std::move(longTime))
{
}

RegionalFormats RegionalFormats::FromLocale()
{
    return RegionalFormats(QString::fromLocal8Bit(nl_langinfo(D_FMT)),
                           QString::fromLocal8Bit(nl_langinfo(T_FMT)));
}

QString RegionalFormats::DateTimeToText(double dateTime) const
{
    const Fields f = FieldsOf(dateTime);
    QString text = Format(shortDate_, f);
    if (f.hour != 0 || f.minute != 0 || f.second != 0)
        text += u' ' + Format(longTime_, f);
    return text;
}

QString RegionalFormats::TimeToText(double dateTime) const
{
    return Format(longTime_, FieldsOf(std::fabs(dateTime)));
}

std::optional<double> RegionalFormats::TextToDateTime(const QString& text) const
{
    Fields f;
    Parser parser(text);
    parser.SkipBlanks();
    if (!parser.Parse(shortDate_, f))
        return std::nullopt;
    parser.SkipBlanks();
    if (!parser.AtEnd()) {
        if (!parser.Parse(longTime_, f))
            return std::nullopt;
        parser.SkipBlanks();
        if (!parser.AtEnd())
            return std::nullopt;
    }
    if (f.twelveHour) {
        if (f.hour < 1 || f.hour > 12)
            return std::nullopt;
        f.hour = f.hour % 12 + (f.pm ? 12 : 0);
    }
    const QDate date(f.year, f.month, f.day);
    if (!date.isValid() || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    return EncodeDateTime(date, QTime(f.hour, f.minute, f.second));
}
