// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The program name goes in first, so the listed arguments start at index 1, as they do in main.
// The pointers borrow from the caller's byte arrays, which outlive the call. No null entry follows
// the last argument, so only the count marks the end.
bool Asks(const QByteArrayList& arguments)
{
    std::vector<const char*> argv{"kartix"};
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    return AsksForHelpOrVersion(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(CommandLine, HelpAndVersionAreToldApartFromQtsOwnOptions)
{
    // After "--" the rest are plain operands, so a "--version" there asks for nothing.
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
