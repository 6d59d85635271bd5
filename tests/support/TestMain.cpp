// SPDX-License-Identifier: MIT
#include "Accessibility.h"
#include "KartixApplication.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs this binary outside ctest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KartixApplication app(argc, argv);
    InstallAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
