// SPDX-License-Identifier: MIT
#include "TableRecords.h"
#include "AvahiStrings.h"
#include "wire/Wire.h"

#include <gtest/gtest.h>

namespace {

QList<QByteArray> Current(const char* seats, const char* freeSeats)
{
    return {"v=" + QByteArray::number(Wire::ProtocolVersion), QByteArray("seats=") + seats,
            QByteArray("free=") + freeSeats};
}

} // namespace

// What a host announces is what a guest reads back, through Avahi's own list of strings too.
TEST(TableRecords, AGuestReadsBackWhatTheHostAnnounces)
{
    const AvahiStrings txt(TableRecords::Txt(2, 4));
    const std::optional<TableOffer> offer =
        TableRecords::Offer(QStringLiteral("Babička"), QStringLiteral("10.0.0.7"), 47474,
                            AvahiStrings::Read(txt.List()));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->name, QStringLiteral("Babička"));
    EXPECT_EQ(offer->host, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(offer->port, 47474);
    EXPECT_EQ(offer->freeSeats, 2);
    EXPECT_EQ(offer->seats, 4);
    EXPECT_EQ(AvahiStrings::Read(txt.List()), TableRecords::Txt(2, 4)) << "in order";
}

// Records a host of another version, another program or a hostile one might send: only a
// table of this protocol with sensible seats is offered. Keys are case-insensitive and the
// first of a repeated key counts; unknown keys are ignored, so a later version may add some.
TEST(TableRecords, OnlyATableOfThisProtocolWithSensibleSeatsIsOffered)
{
    const QByteArray v = "v=" + QByteArray::number(Wire::ProtocolVersion);
    const struct {
        QList<QByteArray> txt;
        bool offered;
        int freeSeats;
    } cases[] = {
        {Current("4", "0"), true, 0},
        {Current("4", "4"), true, 4},
        {{"SEATS=3", "Free=1", "V=" + QByteArray::number(Wire::ProtocolVersion)}, true, 1},
        {Current("4", "2") + QList<QByteArray>{"free=3", "colour=red", "flag"}, true, 2},
        {{"free=1", "free=3", v, "seats=4"}, true, 1},
        {{"seats=4", "free=2"}, false, 0},
        {{"v=" + QByteArray::number(Wire::ProtocolVersion + 1), "seats=4", "free=2"}, false, 0},
        {{"v=0", "seats=4", "free=2"}, false, 0},
        {{"v", "seats=4", "free=2"}, false, 0},
        {Current("4", "5"), false, 0},
        {Current("0", "0"), false, 0},
        {Current("17", "1"), false, 0},
        {Current("4", "-1"), false, 0},
        {Current("4", "+2"), false, 0},
        {Current("4", " 2"), false, 0},
        {Current("4", "2x"), false, 0},
        {Current("4", ""), false, 0},
        {Current("99999999999999999999", "2"), false, 0},
        {{}, false, 0},
    };
    for (const auto& c : cases) {
        const std::optional<TableOffer> offer = TableRecords::Offer(
            QStringLiteral("Babička"), QStringLiteral("10.0.0.7"), 47474, c.txt);
        ASSERT_EQ(offer.has_value(), c.offered) << c.txt.join(' ').constData();
        if (offer) {
            EXPECT_EQ(offer->freeSeats, c.freeSeats) << c.txt.join(' ').constData();
        }
    }
    EXPECT_FALSE(
        TableRecords::Offer(QString(), QStringLiteral("10.0.0.7"), 47474, Current("4", "2")));
    EXPECT_FALSE(
        TableRecords::Offer(QStringLiteral("Babička"), QString(), 47474, Current("4", "2")));
    EXPECT_FALSE(TableRecords::Offer(QStringLiteral("Babička"), QStringLiteral("10.0.0.7"), 0,
                                     Current("4", "2")));
}

// A service's name is one DNS label of at most 63 bytes: a long Czech name is cut between its
// characters, never inside one.
TEST(TableRecords, AServiceNameFitsOneLabelAndStaysWholeCharacters)
{
    EXPECT_EQ(TableRecords::ServiceName(QStringLiteral(" Babička ")), QByteArray("Babička"));
    const QString czech = QString(40, QChar(u'č'));
    const QByteArray cut = TableRecords::ServiceName(czech);
    EXPECT_EQ(cut.size(), 62);
    EXPECT_EQ(QString::fromUtf8(cut), QString(31, QChar(u'č')));
    const QString emoji = QString(14, QLatin1Char('a')) + QString::fromUtf8("😀").repeated(13);
    const QByteArray cutEmoji = TableRecords::ServiceName(emoji);
    EXPECT_LE(cutEmoji.size(), 63);
    EXPECT_EQ(QString::fromUtf8(cutEmoji).toUtf8(), cutEmoji) << "no half of a surrogate pair";
    EXPECT_EQ(cutEmoji.size(), 14 + 12 * 4);
}

// A table is found once per interface and address family; the list shows it once, at an
// address a socket can reach, IPv4 before IPv6, in the order of the names.
TEST(TableRecords, EachTableIsListedOnceAtAReachableAddress)
{
    EXPECT_EQ(TableRecords::Host(QStringLiteral("fe80::1"), QStringLiteral("eth0")),
              QStringLiteral("fe80::1%eth0"));
    EXPECT_EQ(TableRecords::Host(QStringLiteral("2001:db8::1"), QStringLiteral("eth0")),
              QStringLiteral("2001:db8::1"));
    EXPECT_EQ(TableRecords::Host(QStringLiteral("10.0.0.7"), QStringLiteral("eth0")),
              QStringLiteral("10.0.0.7"));

    const QList<TableOffer> tables = TableRecords::Distinct({
        {QStringLiteral("Vnuk"), QStringLiteral("fe80::2%eth0"), 47474, 1, 2},
        {QStringLiteral("Babička"), QStringLiteral("fe80::1%eth0"), 47474, 2, 4},
        {QStringLiteral("Babička"), QStringLiteral("10.0.0.7"), 47474, 2, 4},
        {QStringLiteral("Babička"), QStringLiteral("fe80::1%wlan0"), 47474, 2, 4},
    });
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].name, QStringLiteral("Babička"));
    EXPECT_EQ(tables[0].host, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(tables[1].name, QStringLiteral("Vnuk"));
    EXPECT_EQ(tables[1].host, QStringLiteral("fe80::2%eth0"));
}
