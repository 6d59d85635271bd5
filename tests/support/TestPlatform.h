// SPDX-License-Identifier: MIT
#pragma once

#include "ErrorReporter.h"
#include "Fakes.h"
#include "KartixApplication.h"
#include "ManualTimerService.h"
#include "Platform.h"
#include "RecordingSounds.h"
#include "core/RegionalFormats.h"
#include "net/FakeNetworkLinks.h"

// A fresh world of test services for one test. While it lives, errors that event handlers let
// through go to its error box.
struct TestPlatform {
    ManualTimerService timers;
    ScriptedRandom random;
    FixedDateTime clock;
    RegionalFormats formats{QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S")};
    ScriptedDialogs dialogs;
    FixedAppPaths paths;
    RecordingDesktop desktop;
    RecordingHelpViewer help;
    // Holds a reference to the timers above for its times. Members are built in the order declared
    // and destroyed in reverse, so what is passed to another member must stay above it.
    RecordingSounds sounds{timers};
    RecordingAnnouncer announcer;
    FakeNetworkLinks links;
    ErrorReporter errors{dialogs};
    Platform platform{timers,  random, clock,  formats,   dialogs, paths,
                      desktop, help,   sounds, announcer, links};

    // The application object must exist by now. Its current reporter is kept for the destructor to
    // put back, so nested platforms must end in reverse order.
    TestPlatform() : previousErrors_(KartixApplication::Instance()->Errors())
    {
        // The guard captures this object, and the application keeps a pointer to its reporter, so
        // the object must stay where it is.
        timers.setGuard([this](const std::function<void()>& handler) { errors.Run(handler); });
        KartixApplication::Instance()->SetErrors(&errors);
    }
    ~TestPlatform() { KartixApplication::Instance()->SetErrors(previousErrors_); }
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

private:
    const ErrorReporter* previousErrors_;
};
