// SPDX-License-Identifier: MIT
#include "QtAnnouncer.h"

#include "services/Timer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

// The word the screen reader says before every notification ("oznámení") is heard as well.
constexpr int RoleNameLength = 9;

// The window the player is in, else any that is shown.
QWidget* HostWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && !window->inherits("QMenu"))
            return window;
    }
    return nullptr;
}

// Calls back at every key the player presses.
class KeyWatcher : public QObject {
public:
    explicit KeyWatcher(std::function<void()> pressed) : pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressed_();
        return false;
    }

private:
    std::function<void()> pressed_;
};

// What the screen reader says of a window that gets the focus: the way from the window to the
// focused object, each with its name and role.
QString FocusPath()
{
    QObject* focus = QApplication::focusWidget();
    if (focus == nullptr)
        focus = QApplication::activeWindow();
    QAccessibleInterface* object = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (object != nullptr && object->focusChild() != nullptr)
        object = object->focusChild();
    QStringList path;
    for (; object != nullptr && object->role() != QAccessible::Application;
         object = object->parent())
        path << object->text(QAccessible::Name) + QString(RoleNameLength, u' ');
    return path.join(u' ');
}

} // namespace

QtAnnouncer::QtAnnouncer(TimerService& timers) : speaking_(timers.createTimer())
{
    speaking_->setEnabled(false);
    speaking_->setHandler([this] { ShowPending(); });
    // After the screen reader has told of the window, which cut short what it was saying.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context_,
                     [this] { QTimer::singleShot(0, &context_, [this] { WindowChanged(); }); });
    // A key stops the screen reader's speech: what waited for it is said at once.
    keys_ = std::make_unique<KeyWatcher>([this] {
        if (speaking_->isEnabled())
            ShowPending();
        // What the key itself brings is said after the key's name.
        keyEcho_ = true;
        QTimer::singleShot(0, &context_, [this] { keyEcho_ = false; });
    });
    qApp->installEventFilter(keys_.get());
}

QtAnnouncer::~QtAnnouncer()
{
    delete widget_.data();
}

bool QtAnnouncer::Listening() const
{
    return QAccessible::isActive();
}

int QtAnnouncer::SpeakingTime(const QString& message)
{
    return std::max(MinimumTime, static_cast<int>(message.size() + RoleNameLength) * CharacterTime);
}

void QtAnnouncer::Announce(const QString& message)
{
    if (!Listening() || message.isEmpty())
        return;
    pending_.append(message);
    if (!speaking_->isEnabled())
        ShowPending();
}

bool QtAnnouncer::Speaking() const
{
    return speaking_->isEnabled();
}

void QtAnnouncer::WindowChanged()
{
    if (!Listening() || QApplication::activeWindow() == nullptr)
        return;
    if (speaking_->isEnabled() && !current_.isEmpty()) {
        pending_.prepend(current_);
        ShowPending();
    }
    // The screen reader reads the window first: until then the news is not heard.
    const int said = speaking_->isEnabled() ? speaking_->interval() : 0;
    speaking_->setEnabled(false);
    speaking_->setInterval(said + SpeakingTime(FocusPath()));
    speaking_->setEnabled(true);
}

void QtAnnouncer::ShowPending()
{
    speaking_->setEnabled(false);
    QWidget* host = HostWindow();
    if (pending_.isEmpty() || host == nullptr || !Listening()) {
        pending_.clear();
        current_.clear();
        return;
    }
    const QString message = pending_.join(u' ');
    pending_.clear();
    current_ = message;
    // A new widget in another window: a screen reader keeps a moved object in its old window.
    if (widget_ && widget_->parentWidget() != host)
        delete widget_.data();
    if (!widget_) {
        widget_ = new AnnouncementWidget(host);
        widget_->setObjectName(QStringLiteral("announcement"));
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setGeometry(0, 0, 1, 1);
    }
    widget_->hide();
    widget_->SetMessage(message);
    widget_->show();
    speaking_->setInterval(SpeakingTime(message) + (keyEcho_ ? KeyEchoTime : 0));
    speaking_->setEnabled(true);
}
