// SPDX-License-Identifier: MIT
#include "WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

bool WaitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer hang(120000);
    while (!done() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, as the last events may have met the condition just when time ran out.
    return done();
}
