// SPDX-License-Identifier: MIT
#include "QuitSignals.h"

#include <QCoreApplication>

#include <csignal>
#include <gtest/gtest.h>

// Raises SIGTERM, SIGINT and SIGHUP in turn and pumps the event loop, for at most 100 rounds,
// until the callback has run exactly once.
TEST(QuitSignals, TerminationSignalsReachTheEventLoop)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        int calls = 0;
        QuitSignals quit([&] { ++calls; });
        std::raise(signal);
        for (int round = 0; round < 100 && calls == 0; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1) << "signal " << signal;
    }
}
