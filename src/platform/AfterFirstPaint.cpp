// SPDX-License-Identifier: MIT
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Watches the window's first exposure. The widgets paint while the exposure is delivered, so
// work queued from here runs once the window's picture is on the screen.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWidget& window, std::function<void()> work)
        : QObject(window.windowHandle()), window_(window), work_(std::move(work))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, &window_, std::move(work_));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> work_;
};

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work)
{
    QWindow* handle = window.windowHandle();
    Q_ASSERT(handle);
    // An exposed window has painted already.
    if (handle->isExposed())
        QTimer::singleShot(0, &window, std::move(work));
    else
        handle->installEventFilter(new ExposureWatch(window, std::move(work)));
}
