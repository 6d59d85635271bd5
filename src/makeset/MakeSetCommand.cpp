// SPDX-License-Identifier: MIT
#include "MakeSetCommand.h"

#include "KartixVersion.h"
#include "SetMaker.h"
#include "SetPictures.h"
#include "core/KartixError.h"
#include "photos/PictureReader.h"
#include "services/AppPaths.h"
#include "sets/CardBack.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Makes a picture set from a terminal command. Parse turns the arguments into an Options value,
// and RunMakeSetCommand either answers help or version from it or passes it on to MakeSet, which
// checks the request, prepares the card back and has a SetMaker build the set. Parse and MakeSet
// report trouble by raising KartixError and print nothing; RunMakeSetCommand catches it and turns
// it into a message and an exit code. The result goes to one stream, errors and skipped files to
// the other.
const QString Program = QStringLiteral("kartix-makeset");

// What Parse found. An empty back stands for the generated one and an empty output for the user's
// set folder, so neither needs a flag of its own.
struct Options {
    bool help = false;
    bool version = false;
    bool pairs = false;
    QString name;
    // Tells a name that was not given from one given as empty: the first is reported as missing,
    // the second goes on to SetMaker::CheckName.
    bool hasName = false;
    QString back;
    QString output;
    QStringList inputs;
};

QString HelpText(const AppPaths& paths)
{
    // Each arg() call fills the lowest marker still left, in all its places: first %1, then both
    // %2 of the picture size, then %3. The order of the three calls therefore matters.
    return QCoreApplication::translate(
               "MakeSetCommand",
               "Použití: %1 --name NÁZEV [--back SOUBOR] [--output SLOŽKA] SOUBOR-NEBO-SLOŽKA…\n"
               "Bez argumentů otevře okno.\n"
               "\n"
               "Vytvoří obrázkovou sadu pro hru Kartix z 32 obrázků (JPEG, PNG, BMP, GIF a "
               "další),\n"
               "vzatých podle jména; je-li jich víc, použije prvních 32. Každý obrázek ořízne "
               "na čtverec\n"
               "kolem středu a zmenší na %2 × %2 bodů.\n"
               "\n"
               "Volby:\n"
               "  --name NÁZEV      název sady, pod kterým ji hra nabídne\n"
               "  --back SOUBOR     obrázek rubu karet (jinak se rub vytvoří)\n"
               "  --output SLOŽKA   kam sadu uložit (jinak %3)\n"
               "  --pairs           sada dvojic dvou různých obrázků: obrázky se berou po "
               "dvou,\n"
               "                    první a druhý tvoří první dvojici, třetí a čtvrtý druhou…\n"
               "  -h, --help        vypíše tuto nápovědu\n"
               "  --version         vypíše verzi\n")
        .arg(Program)
        .arg(SetPictures::PictureSize)
        .arg(QDir::toNativeSeparators(paths.UserSetsFolder()));
}

// Reads the arguments; raises KartixError for an unknown option or a missing value.
Options Parse(const QStringList& arguments)
{
    Options options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" and whatever follows "--" count as pictures, so "-- -a.jpg" names a file
        // whose name begins with a dash.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QStringLiteral("-")) {
            options.inputs << argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            options.help = true;
            continue;
        }
        if (argument == QStringLiteral("--version")) {
            options.version = true;
            continue;
        }
        if (argument == QStringLiteral("--pairs")) {
            options.pairs = true;
            continue;
        }
        // Only the first equals sign splits, so "--name=a=b" gives the option "--name" and the
        // value "a=b".
        const qsizetype equals = argument.indexOf(u'=');
        const QString option = equals < 0 ? argument : argument.left(equals);
        QString* target = option == QStringLiteral("--name")     ? &options.name
                          : option == QStringLiteral("--back")   ? &options.back
                          : option == QStringLiteral("--output") ? &options.output
                                                                 : nullptr;
        // A switch written with a value ends here too: "--pairs=1" did not match "--pairs" above,
        // and its left part is none of the three options that take a value.
        if (!target)
            throw KartixError(
                QCoreApplication::translate("MakeSetCommand", "Neznámá volba „%1“.").arg(option));
        // "--name=" gives an empty value and is not a missing one. Without an equals sign the next
        // argument is consumed whatever it looks like, and ++i keeps the loop from reading it
        // again as an option or a picture.
        if (equals >= 0) {
            *target = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            *target = arguments[++i];
        } else {
            throw KartixError(
                QCoreApplication::translate("MakeSetCommand", "Za volbou „%1“ chybí hodnota.")
                    .arg(option));
        }
        // An empty path names no folder; taking the default for it would put the set where
        // the user did not ask.
        if (target == &options.output && options.output.isEmpty())
            throw KartixError(QCoreApplication::translate(
                                  "MakeSetCommand",
                                  "Za volbou „%1“ je prázdná cesta: zadejte složku, kam sadu "
                                  "uložit, nebo volbu vynechejte.")
                                  .arg(option));
        if (target == &options.name)
            options.hasName = true;
    }
    // An option given twice keeps its last value, while inputs gather in the order they were
    // written.
    return options;
}

// Makes the set and returns its folder; the files that could not be read are left in skipped by
// SetMaker::Create. Raises KartixError when the request or the back is unusable.
QString MakeSet(const Options& options, const AppPaths& paths, QStringList& skipped)
{
    // The name and the inputs are checked before any picture is read, so a mistake in the command
    // is reported at once.
    if (!options.hasName)
        throw KartixError(QCoreApplication::translate(
            "MakeSetCommand", "Chybí název sady: zadejte jej volbou --name."));
    if (options.inputs.isEmpty())
        throw KartixError(QCoreApplication::translate(
            "MakeSetCommand", "Chybí obrázky: zadejte soubory nebo složky s nimi."));
    SetMaker::CheckName(options.name);

    QImage back = GeneratedCardBack(SetPictures::PictureSize);
    if (!options.back.isEmpty()) {
        const PictureReader::Result read =
            PictureReader::Read(options.back, SetPictures::PictureSize);
        // A null picture is how the reader reports failure, with the cause in reason. A back asked
        // for by name is not quietly replaced by the generated one.
        if (read.picture.isNull())
            throw KartixError(
                QCoreApplication::translate("MakeSetCommand", "Obrázek rubu „%1“ nelze načíst: %2.")
                    .arg(QDir::toNativeSeparators(options.back), read.reason));
        back = read.picture;
    }
    const QStringList files = SetPictures::Files(options.inputs);
    const QString output = options.output.isEmpty() ? paths.UserSetsFolder() : options.output;
    // A relative --output is resolved against the current directory here.
    SetMaker maker(QDir(output).absolutePath());
    maker.SetPairs(options.pairs);
    return maker.Create(options.name, back, files, &skipped);
}

} // namespace

int RunMakeSetCommand(const QStringList& arguments, const AppPaths& paths, QTextStream& out,
                      QTextStream& err)
{
    Options options;
    try {
        // Parse goes through all the arguments before help is looked at, so an unknown option next
        // to --help is still an error. Only errors from this stage get the hint about --help.
        options = Parse(arguments);
    } catch (const KartixError& error) {
        err << Program << ": " << error.Message() << '\n'
            << QCoreApplication::translate("MakeSetCommand", "Nápovědu vypíše %1 --help.\n")
                   .arg(Program);
        return 1;
    }
    if (options.help) {
        out << HelpText(paths);
        return 0;
    }
    if (options.version) {
        out << Program << ' ' << KartixVersion << '\n';
        return 0;
    }
    try {
        // Skipped pictures are only warnings: they are listed on err and the exit code stays 0.
        QStringList skipped;
        const QString folder = MakeSet(options, paths, skipped);
        for (const QString& file : skipped)
            err << Program << ": "
                << QCoreApplication::translate("MakeSetCommand", "Přeskočeno, nelze načíst: %1")
                       .arg(file)
                << '\n';
        // Both values go in with one arg() call, so a set name that itself contains "%2" is not
        // filled with the folder.
        out << QCoreApplication::translate("MakeSetCommand",
                                           "Sada „%1“ je hotová ve složce %2\n"
                                           "Hra Kartix ji nabídne při příštím spuštění.\n")
                   .arg(options.name, QDir::toNativeSeparators(folder));
        return 0;
    } catch (const KartixError& error) {
        err << Program << ": " << error.Message() << '\n';
        return 1;
    }
}
