// SPDX-License-Identifier: MIT
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

// What one parse gives, copied out because the parser and the options live only inside Parse. An
// empty setup means that Read refused a value, and error then holds the reason; the other two are
// filled in either way.
struct Parsed {
    std::optional<HostSetup> setup;
    QString error;
    bool hosting = false;
    QString tableOption;
};

// The program name goes in front because QCommandLineParser::parse takes the first entry of its
// list for the name. The environment's code reaches Read as an argument, so no test has to change
// the environment of the process.
Parsed Parse(const QStringList& arguments, const QString& environmentCode = {})
{
    QCommandLineParser parser;
    // This must come before the parse: nothing else here gives the parser its options, and it
    // would refuse --host as unknown.
    const HostOptions options(parser);
    // An ASSERT would not compile in a function that returns a value, so a failure is noted and
    // the work goes on. A wrong value such as "five" gets past this check, and Read is what
    // refuses it.
    EXPECT_TRUE(parser.parse(QStringList{QStringLiteral("kartix")} + arguments))
        << parser.errorText().toStdString();
    Parsed parsed;
    parsed.setup = options.Read(environmentCode, parsed.error);
    parsed.hosting = options.Hosting();
    parsed.tableOption = options.TableOptionGiven();
    return parsed;
}

} // namespace

TEST(HostOptions, WithoutOptionsTwoGuestsPlayOnTheDefaultPortWithANewCode)
{
    const Parsed parsed = Parse({QStringLiteral("--host")});
    // Without this stop the lines below would read through an empty optional.
    ASSERT_TRUE(parsed.setup);
    EXPECT_TRUE(parsed.hosting);
    EXPECT_EQ(parsed.tableOption, QString());
    const HostSetup& setup = *parsed.setup;
    EXPECT_EQ(setup.port, 47474);
    EXPECT_EQ(setup.playerCount, 2);
    EXPECT_EQ(setup.RemoteCount(), 2);
    EXPECT_EQ(setup.level, 2);
    EXPECT_EQ(setup.boardSize, 0);
    EXPECT_EQ(setup.pictureSet, QString());
    EXPECT_EQ(setup.pairing, Pairing::SamePictures);
    EXPECT_FALSE(setup.facesFromWholeSet);
    EXPECT_EQ(setup.code, QString());
    EXPECT_EQ(setup.handoverSeconds, 60);
}

TEST(HostOptions, EveryOptionChoosesItsPartOfTheTable)
{
    // Port 0, handover 0 and three computers among four players are at the edge of their ranges
    // and must be taken. The environment holds another well-formed code, so the check of the code
    // shows which one was used.
    const Parsed parsed = Parse({QStringLiteral("--host"),     QStringLiteral("--port"),
                                 QStringLiteral("0"),          QStringLiteral("--players"),
                                 QStringLiteral("4"),          QStringLiteral("--computer"),
                                 QStringLiteral("3"),          QStringLiteral("--level"),
                                 QStringLiteral("4"),          QStringLiteral("--size"),
                                 QStringLiteral("8"),          QStringLiteral("--set"),
                                 QStringLiteral("fruit"),      QStringLiteral("--pairing"),
                                 QStringLiteral("word"),       QStringLiteral("--whole-set"),
                                 QStringLiteral("--code"),     QStringLiteral("xd9y 5ypo"),
                                 QStringLiteral("--name"),     QStringLiteral(" Babička "),
                                 QStringLiteral("--handover"), QStringLiteral("0")},
                                QStringLiteral("ABCD-EFGH"));
    ASSERT_TRUE(parsed.setup) << parsed.error.toStdString();
    const HostSetup& setup = *parsed.setup;
    EXPECT_EQ(setup.port, 0);
    EXPECT_EQ(setup.playerCount, 4);
    // Four players less three computers leave one guest.
    EXPECT_EQ(setup.RemoteCount(), 1);
    EXPECT_EQ(setup.level, 4);
    // The size is kept as its place among 4, 6 and 8, counted from 0, so 8 gives 2.
    EXPECT_EQ(setup.boardSize, 2);
    EXPECT_EQ(setup.pictureSet, QStringLiteral("fruit"));
    EXPECT_EQ(setup.pairing, Pairing::PictureAndWord);
    EXPECT_TRUE(setup.facesFromWholeSet);
    // The option wins over the environment, and is read as forgivingly as typed.
    EXPECT_EQ(setup.code, QStringLiteral("XD9Y5YP0"));
    EXPECT_EQ(setup.name, QStringLiteral("Babička"));
    EXPECT_EQ(setup.handoverSeconds, 0);
    EXPECT_EQ(parsed.tableOption, QStringLiteral("--port"));
}

TEST(HostOptions, TheCodeMayComeFromTheEnvironment)
{
    const Parsed parsed = Parse({QStringLiteral("--host")}, QStringLiteral("xd9y-5ypf"));
    ASSERT_TRUE(parsed.setup);
    EXPECT_EQ(parsed.setup->code, QStringLiteral("XD9Y5YPF"));
}

TEST(HostOptions, TheGameAloneTakesNoneOfThem)
{
    // A table option is reported by name even without --host, so a caller can tell that it was
    // given.
    const Parsed parsed = Parse({QStringLiteral("--whole-set")});
    EXPECT_FALSE(parsed.hosting);
    EXPECT_EQ(parsed.tableOption, QStringLiteral("--whole-set"));
}

TEST(HostOptions, AWrongValueIsRefusedWithItsReason)
{
    struct Case {
        QStringList arguments;
        QString environmentCode;
        QString error;
    };
    // A good code in the environment leaves the value under test as the only thing to refuse. It
    // also shows that a bad --code is an error and does not fall back to the environment.
    const QString code = QStringLiteral("XD9Y-5YPF");
    // The messages are compared whole, with the range and the value as typed. Of the bad codes,
    // XD9Y-5YP is one character short, while XD9Y-5YPU has the right length but a letter that
    // codes do not use.
    const std::vector<Case> cases{
        {{QStringLiteral("--port"), QStringLiteral("65536")},
         code,
         QStringLiteral("Volba --port chce celé číslo od 0 do 65535, ne „65536“.")},
        {{QStringLiteral("--players"), QStringLiteral("0")},
         code,
         QStringLiteral("Volba --players chce celé číslo od 1 do 4, ne „0“.")},
        {{QStringLiteral("--players"), QStringLiteral("five")},
         code,
         QStringLiteral("Volba --players chce celé číslo od 1 do 4, ne „five“.")},
        // At least one seat is a guest's.
        {{QStringLiteral("--players"), QStringLiteral("3"), QStringLiteral("--computer"),
          QStringLiteral("3")},
         code,
         QStringLiteral("Volba --computer chce celé číslo od 0 do 2, ne „3“.")},
        {{QStringLiteral("--level"), QStringLiteral("5")},
         code,
         QStringLiteral("Volba --level chce celé číslo od 1 do 4, ne „5“.")},
        {{QStringLiteral("--handover"), QStringLiteral("-1")},
         code,
         QStringLiteral("Volba --handover chce celé číslo od 0 do 86400, ne „-1“.")},
        {{QStringLiteral("--size"), QStringLiteral("5")},
         code,
         QStringLiteral("Volba --size chce 4, 6 nebo 8, ne „5“.")},
        {{QStringLiteral("--pairing"), QStringLiteral("pictures")},
         code,
         QStringLiteral("Volba --pairing chce same, word nebo partners, ne „pictures“.")},
        {{QStringLiteral("--code"), QStringLiteral("XD9Y-5YP")},
         code,
         QStringLiteral("Kód stolu z --code není platný: má osm znaků, číslice a písmena kromě "
                        "I, L, O a U, například XD9Y-5YPF.")},
        {{QStringLiteral("--code"), QString()},
         code,
         QStringLiteral("Kód stolu z --code není platný: má osm znaků, číslice a písmena kromě "
                        "I, L, O a U, například XD9Y-5YPF.")},
        {{},
         QStringLiteral("XD9Y-5YPU"),
         QStringLiteral("Kód stolu z KARTIX_TABLE_CODE není platný: má osm znaků, číslice a "
                        "písmena kromě I, L, O a U, například XD9Y-5YPF.")},
    };
    for (const Case& test : cases) {
        // Names the case in a failure. The checks below are EXPECT, so one broken case does not
        // keep the rest from running.
        SCOPED_TRACE(test.arguments.join(u' ').toStdString());
        const Parsed parsed =
            Parse(QStringList{QStringLiteral("--host")} + test.arguments, test.environmentCode);
        EXPECT_FALSE(parsed.setup);
        EXPECT_EQ(parsed.error, test.error);
    }
}
