// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so a session ended by a
// signal closes the windows the normal way. One instance at a time.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> onSignal = CloseEveryWindow,
                         QObject* parent = nullptr);
    ~QuitSignals() override;

    // Closes every box and dialog, with or without an owner, and then every other window, and
    // ends the event loops, the nested ones of modal windows included, so that the program
    // returns from its event loop and saves what it keeps.
    static void CloseEveryWindow();

    // Whether a signal has come. One that came while a box of the start was open, before the
    // program's event loop ran, has closed that box, and the program ends before the loop.
    bool Arrived() const { return arrived_; }

private:
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    bool arrived_ = false;
};
