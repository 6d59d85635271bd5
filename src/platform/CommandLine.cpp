// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace {

QtMessageHandler quietPrevious = nullptr;

void DropAllButErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        quietPrevious(type, context, message);
}

} // namespace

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

bool AsksToHost(int argc, const char* const* argv)
{
    // Whatever follows "--" is no option.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--host") == 0)
            return true;
    }
    return false;
}

QString ProgramDescription()
{
    return QCoreApplication::translate(
        "main", "Pexeso: hledání dvojic stejných obrázků pro jednoho až čtyři hráče.");
}

bool FindsNoDisplay(int argc, const char* const* argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    // Qt takes "-platform name" and "--platform name" from anywhere on the command line.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    return true;
}

QuietDiagnostics::QuietDiagnostics() : previous_(qInstallMessageHandler(DropAllButErrors))
{
    quietPrevious = previous_;
}

QuietDiagnostics::~QuietDiagnostics()
{
    qInstallMessageHandler(previous_);
    quietPrevious = nullptr;
}
