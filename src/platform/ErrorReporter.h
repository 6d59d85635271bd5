// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <functional>

class Dialogs;

// The standard error box: an error that no handler caught ends that handler, is shown to the
// user and the event loop goes on. KartixApplication reports the errors of every event here;
// Run is for handlers called from outside the event loop.
class ErrorReporter {
public:
    explicit ErrorReporter(Dialogs& dialogs) : dialogs_(dialogs) {}

    void Run(const std::function<void()>& handler) const;
    void Report(const std::exception& error) const;

private:
    Dialogs& dialogs_;
};

// The message as the error box shows it: a full stop is appended when the last character has
// a higher code than the full stop.
QString ErrorBoxText(const QString& message);
