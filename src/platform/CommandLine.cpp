// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

bool AsksForHelpOrVersion(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's own options are single-dash words: "-platformpluginpath" is no "-h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Options unknown here may still be Qt's: the answer rests on the known ones alone.
    parser.parse(arguments);
    // Read as a long option, "-?" is no name the help option knows.
    return parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) ||
           parser.unknownOptionNames().contains(QStringLiteral("?")) || parser.isSet(version);
}
