// SPDX-License-Identifier: MIT
#include "HostOptions.h"

#include "tls/TableCode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

// The help texts below spell these limits out, so both change together. HeadlessTable also keeps
// the state of just four seats in a fixed array.
constexpr int MaxPlayers = 4;
constexpr int MaxLevel = 4;
// Long enough for whoever runs the game to notice what happened, and never longer than a day.
constexpr int MaxHandoverSeconds = 24 * 60 * 60;

// Looks the text up when called, so the translations have to be installed before a HostOptions is
// made. The context has to match the one in the QT_TRANSLATE_NOOP marks, or the text stays
// untranslated.
QString Text(const char* source)
{
    return QCoreApplication::translate("HostOptions", source);
}

// Without a value name the option is a plain switch, like --host and --whole-set. Naming a value
// makes the parser expect one, as in --port 0.
QCommandLineOption Option(const char* name, const char* description,
                          const char* valueName = nullptr)
{
    QCommandLineOption option(QString::fromLatin1(name), Text(description));
    if (valueName)
        option.setValueName(Text(valueName));
    return option;
}

// The position of the value among the values an option takes.
std::optional<int> Code(const QString& value, const QStringList& values)
{
    // The match is exact, case included. Of the sizes 4, 6 and 8, "6" gives 1, while "5" gives -1
    // and so no code.
    const qsizetype index = values.indexOf(value);
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

} // namespace

// Only builds and registers the options; their values can be read once the parser has processed
// the command line. The parser is kept by reference and has to outlive this object.
HostOptions::HostOptions(QCommandLineParser& parser)
    : parser_(parser),
      host_(Option(
          "host", QT_TRANSLATE_NOOP("HostOptions",
                                    "Spustit bez okna stůl, ke kterému se připojují hosté z jiných "
                                    "počítačů; vypisuje kód stolu, port a události stolu."))),
      port_(Option("port",
                   QT_TRANSLATE_NOOP("HostOptions", "Port stolu (výchozí 47474, 0 vybere volný)."),
                   QT_TRANSLATE_NOOP("HostOptions", "port"))),
      players_(Option("players",
                      QT_TRANSLATE_NOOP("HostOptions", "Počet hráčů u stolu, 1 až 4 (výchozí 2)."),
                      QT_TRANSLATE_NOOP("HostOptions", "počet"))),
      computer_(Option(
          "computer",
          QT_TRANSLATE_NOOP("HostOptions",
                            "Kolik z hráčů hraje počítač (výchozí 0); první místa patří hostům, "
                            "poslední počítači."),
          QT_TRANSLATE_NOOP("HostOptions", "počet"))),
      level_(Option(
          "level",
          QT_TRANSLATE_NOOP("HostOptions",
                            "Úroveň počítače, 1 až 4 (výchozí 2), i za hosta, který je pryč."),
          QT_TRANSLATE_NOOP("HostOptions", "úroveň"))),
      size_(Option(
          "size",
          QT_TRANSLATE_NOOP("HostOptions",
                            "Velikost hrací plochy: 4, 6 nebo 8 karet na stranu (výchozí 4)."),
          QT_TRANSLATE_NOOP("HostOptions", "karet"))),
      set_(Option("set",
                  QT_TRANSLATE_NOOP("HostOptions",
                                    "Sada obrázků podle jména své složky (výchozí jako ve hře)."),
                  QT_TRANSLATE_NOOP("HostOptions", "složka"))),
      pairing_(Option(
          "pairing",
          QT_TRANSLATE_NOOP("HostOptions",
                            "Co ukazují dvě karty dvojice: same stejný obrázek (výchozí), word "
                            "obrázek a jeho název, partners dva různé obrázky sady dvojic."),
          QT_TRANSLATE_NOOP("HostOptions", "druh"))),
      wholeSet_(Option(
          "whole-set",
          QT_TRANSLATE_NOOP("HostOptions", "Obrázky každé hry vybírat ze všech obrázků sady."))),
      code_(Option(
          "code",
          QT_TRANSLATE_NOOP(
              "HostOptions",
              "Kód stolu, jinak pro každé spuštění nový. Volbu vidí každý účet počítače "
              "ve výpisu běžících programů; bezpečnější je proměnná prostředí KARTIX_TABLE_CODE."),
          QT_TRANSLATE_NOOP("HostOptions", "kód"))),
      name_(Option(
          "name",
          QT_TRANSLATE_NOOP("HostOptions",
                            "Jméno stolu v seznamu stolů místní sítě (výchozí jméno počítače)."),
          QT_TRANSLATE_NOOP("HostOptions", "jméno"))),
      handover_(Option("handover",
                       QT_TRANSLATE_NOOP(
                           "HostOptions",
                           "Za hráče, který je pryč déle než tolik sekund, hraje počítač, dokud se "
                           "nevrátí (výchozí 60, 0 čeká na něj)."),
                       QT_TRANSLATE_NOOP("HostOptions", "sekundy")))
{
    // The help lists the options in this order. One left out would be unknown to the parser, and
    // using it would end the program with an error. A new option belongs in TableOptionGiven's
    // list as well.
    for (QCommandLineOption* option : {&host_, &port_, &players_, &computer_, &level_, &size_,
                                       &set_, &pairing_, &wholeSet_, &code_, &name_, &handover_})
        parser_.addOption(*option);
}

bool HostOptions::Hosting() const
{
    return parser_.isSet(host_);
}

// Goes by the order of this list, not of the command line: "--size 4 --port 0" yields "--port".
// The --host option is left out, since it is the one that allows the others.
QString HostOptions::TableOptionGiven() const
{
    for (const QCommandLineOption* option : {&port_, &players_, &computer_, &level_, &size_, &set_,
                                             &pairing_, &wholeSet_, &code_, &name_, &handover_}) {
        if (parser_.isSet(*option))
            return QStringLiteral("--") + option->names().front();
    }
    return {};
}

// An option not given yields the fallback, which is not checked against the range. A wrong value
// yields nothing and sets error; otherwise error is left as it was.
std::optional<int> HostOptions::Number(const QCommandLineOption& option, int low, int high,
                                       int fallback, QString& error) const
{
    if (!parser_.isSet(option))
        return fallback;
    bool ok = false;
    const QString value = parser_.value(option);
    // Empty text, trailing letters as in "2x" and numbers too large for an int all clear ok. For
    // --players, "5" converts but fails the range check, so it ends in the same message.
    const int number = value.toInt(&ok);
    if (ok && number >= low && number <= high)
        return number;
    // The typed value is filled in last, so a marker such as %1 inside it is not replaced by
    // another argument.
    error = QCoreApplication::translate("HostOptions",
                                        "Volba --%1 chce celé číslo od %2 do %3, ne „%4“.")
                .arg(option.names().front())
                .arg(low)
                .arg(high)
                .arg(value);
    return std::nullopt;
}

// Stops at the first wrong option, so the user is told of one mistake at a time. The fallbacks are
// the defaults already in setup, which keeps HostSetup their only source.
std::optional<HostSetup> HostOptions::Read(const QString& environmentCode, QString& error) const
{
    HostSetup setup;
    const std::optional<int> port = Number(port_, 0, 65535, HostSetup::DefaultPort, error);
    if (!port)
        return std::nullopt;
    // The range check ends at 65535, so the narrower type holds the value.
    setup.port = static_cast<quint16>(*port);
    // Read before --computer because it sets that option's upper limit. With --players 3 the
    // computer may take 0 to 2 seats, and with --players 1 only 0.
    const std::optional<int> players = Number(players_, 1, MaxPlayers, setup.playerCount, error);
    if (!players)
        return std::nullopt;
    setup.playerCount = *players;
    // At least one seat waits for a guest.
    const std::optional<int> computers = Number(computer_, 0, *players - 1, 0, error);
    if (!computers)
        return std::nullopt;
    setup.computerCount = *computers;
    const std::optional<int> level = Number(level_, 1, MaxLevel, setup.level, error);
    if (!level)
        return std::nullopt;
    setup.level = *level;
    // Zero is accepted and means no handover. The upper limit of 86400 seconds also keeps
    // HeadlessTable's conversion to milliseconds, 86400000, within an int.
    const std::optional<int> handover =
        Number(handover_, 0, MaxHandoverSeconds, setup.handoverSeconds, error);
    if (!handover)
        return std::nullopt;
    setup.handoverSeconds = *handover;

    if (parser_.isSet(size_)) {
        const std::optional<int> size = Code(
            parser_.value(size_), {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")});
        if (!size) {
            error = QCoreApplication::translate("HostOptions",
                                                "Volba --size chce 4, 6 nebo 8, ne „%1“.")
                        .arg(parser_.value(size_));
            return std::nullopt;
        }
        // Stores the position in the list, not the number of cards: "8" becomes 2. Without the
        // option the code stays 0, a side of 4 cards.
        setup.boardSize = *size;
    }
    if (parser_.isSet(pairing_)) {
        // In the order of the pairings' codes.
        const std::optional<int> pairing =
            Code(parser_.value(pairing_),
                 {QStringLiteral("same"), QStringLiteral("word"), QStringLiteral("partners")});
        if (!pairing) {
            error = QCoreApplication::translate(
                        "HostOptions", "Volba --pairing chce same, word nebo partners, ne „%1“.")
                        .arg(parser_.value(pairing_));
            return std::nullopt;
        }
        // The position is cast straight to the enum, "partners" giving 2. Reordering the list or
        // the enum alone would choose another pairing without any error.
        setup.pairing = static_cast<Pairing>(*pairing);
    }
    // An option not given has an empty value, which HostSetup takes as the default set, or as the
    // machine's name for the table. Trimming makes a name of spaces count as empty too.
    setup.pictureSet = parser_.value(set_);
    setup.facesFromWholeSet = parser_.isSet(wholeSet_);
    setup.name = parser_.value(name_).trimmed();

    // Keeps an empty --code apart from a missing one. If the option is given, even empty, the
    // environment is not consulted and an empty code is an error. With neither, setup.code stays
    // empty and HeadlessTable generates one.
    const bool given = parser_.isSet(code_);
    const QString typed = given ? parser_.value(code_) : environmentCode;
    if (!typed.isEmpty() || given) {
        setup.code = TableCode::Normalized(typed);
        // An empty result marks a code that is not valid. The message then names where it came
        // from, the option or the environment variable.
        if (setup.code.isEmpty()) {
            error = QCoreApplication::translate(
                        "HostOptions",
                        "Kód stolu z %1 není platný: má osm znaků, číslice a písmena kromě I, "
                        "L, O a U, například XD9Y-5YPF.")
                        .arg(given ? QStringLiteral("--code") : QString::fromLatin1(CodeVariable));
            return std::nullopt;
        }
    }
    return setup;
}
