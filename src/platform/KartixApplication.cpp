// SPDX-License-Identifier: MIT
#include "KartixApplication.h"

#include "ErrorReporter.h"

#include <exception>

// Catches what handlers throw: notify does so around a whole event, Guard right at the handler.
// Both use the reporter from SetErrors, and without one errors pass through.
KartixApplication::KartixApplication(int& argc, char** argv) : QApplication(argc, argv) {}

KartixApplication* KartixApplication::Instance()
{
    return qobject_cast<KartixApplication*>(QCoreApplication::instance());
}

void KartixApplication::Guard(const std::function<void()>& handler)
{
    const KartixApplication* app = Instance();
    // The handler must run in either case; only the catching depends on a reporter.
    if (app != nullptr && app->errors_ != nullptr)
        app->errors_->Run(handler);
    else
        handler();
}

bool KartixApplication::notify(QObject* receiver, QEvent* event)
{
    if (errors_ == nullptr)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        errors_->Report(error);
        // Counts the event as handled, although its handler broke off.
        return true;
    }
}
