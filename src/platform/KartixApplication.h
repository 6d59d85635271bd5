// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <functional>

class ErrorReporter;

// The application object. Every event passes its notify: an error that a handler lets through
// ends that handler and goes to the error reporter, and the event loop goes on. The entries the
// game owns (card clicks, menu commands, timers) also Guard their handlers, since an error that
// unwinds through Qt's frames skips Qt's own clean-up.
class KartixApplication : public QApplication {
    Q_OBJECT
public:
    KartixApplication(int& argc, char** argv);

    // The running application object, or none when it is no KartixApplication.
    static KartixApplication* Instance();

    const ErrorReporter* Errors() const { return errors_; }
    // Without a reporter errors pass through as with a plain QApplication.
    void SetErrors(const ErrorReporter* errors) { errors_ = errors; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs game code called from a Qt event handler and reports its error right there, so that
    // the error never unwinds through Qt's own frames, which do not clean up after it.
    static void Guard(const std::function<void()>& handler);

private:
    const ErrorReporter* errors_ = nullptr;
};
