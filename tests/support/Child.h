// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <gtest/gtest.h>

// The child of the given object name and type, as the windows name their controls; a missing
// one fails the test with its name.
template <typename Widget> Widget* Child(const QObject& parent, const char* name)
{
    auto* child = parent.findChild<Widget*>(QLatin1StringView(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
