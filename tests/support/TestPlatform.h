// SPDX-License-Identifier: MIT
#pragma once

#include "ErrorReporter.h"
#include "Fakes.h"
#include "ManualTimerService.h"
#include "Platform.h"
#include "core/RegionalFormats.h"

// A fresh world of test services for one test.
struct TestPlatform {
    ManualTimerService timers;
    ScriptedRandom random;
    FixedDateTime clock;
    RegionalFormats formats{QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S")};
    ScriptedDialogs dialogs;
    FixedAppPaths paths;
    RecordingDesktop desktop;
    ErrorReporter errors{dialogs};
    Platform platform{timers, random, clock, formats, dialogs, paths, desktop, errors};

    TestPlatform() { timers.setErrorReporter(&errors); }
};
