// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Checks the questions asked of the raw command line: whether it wants help or the version,
// whether it wants to host a table without a window, and whether Qt would find no display. Each
// test runs a table of argument lists through one function and names the failing case in its
// message. Argv puts the program name in front and stores pointers into the byte arrays it is
// given, so that list must outlive the result.
std::vector<const char*> Argv(const QByteArrayList& arguments)
{
    std::vector<const char*> argv{"kartix"};
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    return argv;
}

bool Asks(const QByteArrayList& arguments)
{
    const std::vector<const char*> argv = Argv(arguments);
    return AsksForHelpOrVersion(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(CommandLine, HelpAndVersionAreToldApartFromQtsOwnOptions)
{
    // An option counts wherever it stands, even after another option and its value, but nothing
    // after "--" does. An unknown option is no request for help.
    const struct {
        QByteArrayList arguments;
        bool asks;
    } cases[] = {
        {{}, false},
        {{"--version"}, true},
        {{"-v"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-?"}, true},
        {{"--help-all"}, true},
        {{"-style", "fusion", "--version"}, true},
        {{"-style", "fusion"}, false},
        // Read letter by letter this would hold an "h" and a "v".
        {{"-platformpluginpath", "/opt/qt/plugins"}, false},
        {{"-qwindowgeometry", "640x480"}, false},
        {{"--", "--version"}, false},
        {{"--no-such-option"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Asks(c.arguments), c.asks) << c.arguments.join(' ').toStdString();
}

TEST(CommandLine, ATableWithoutAWindowIsAskedForOnlyByItsOwnOption)
{
    // The option must match whole: "--hostname" merely begins like it, "-host" has one dash too
    // few, and after "--" it is a plain argument.
    const struct {
        QByteArrayList arguments;
        bool hosts;
    } cases[] = {
        {{"--host"}, true}, {{"--port", "0", "--host", "--players", "3"}, true},
        {{}, false},        {{"--hostname"}, false},
        {{"-host"}, false}, {{"--", "--host"}, false},
    };
    for (const auto& c : cases) {
        const std::vector<const char*> argv = Argv(c.arguments);
        EXPECT_EQ(AsksToHost(static_cast<int>(argv.size()), argv.data()), c.hosts)
            << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, NoDisplayIsFoundOnlyWhereQtsDefaultPlatformHasNone)
{
    const QByteArrayList variables{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    // An empty optional records that a variable was not set, which is different from one that was
    // set to an empty value.
    QList<std::optional<QByteArray>> saved;
    for (const QByteArray& variable : variables)
        saved.append(qEnvironmentVariableIsSet(variable.constData())
                         ? std::optional(qgetenv(variable.constData()))
                         : std::nullopt);
    const struct {
        QByteArray platform, display, wayland;
        QByteArrayList arguments;
        bool none;
    } cases[] = {
        {"", "", "", {}, true},
        {"", "", "", {"--no-such-option"}, true},
        {"", ":0", "", {}, false},
        {"", "", "wayland-0", {}, false},
        {"offscreen", "", "", {}, false},
        {"", "", "", {"-platform", "offscreen"}, false},
        {"", "", "", {"-style", "fusion", "--platform", "vnc"}, false},
        // A platform's name as the value of another option is no choice of the platform.
        {"", "", "", {"-style", "offscreen"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " platform " + c.platform.toStdString());
        // The environment belongs to the whole process, so each case sets all three variables and
        // inherits nothing from the case before.
        qputenv("QT_QPA_PLATFORM", c.platform);
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        std::vector<const char*> argv{"kartix"};
        for (const QByteArray& argument : c.arguments)
            argv.push_back(argument.constData());
        EXPECT_EQ(FindsNoDisplay(static_cast<int>(argv.size()), argv.data()), c.none);
    }
    // Gives later tests the environment they would have had, removing the variables that did not
    // exist. A failed EXPECT does not leave the test, so this part still runs after one.
    for (qsizetype i = 0; i < variables.size(); ++i) {
        if (saved[i])
            qputenv(variables[i].constData(), *saved[i]);
        else
            qunsetenv(variables[i].constData());
    }
}
