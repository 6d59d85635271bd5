// SPDX-License-Identifier: MIT
#include "QtAnnouncer.h"

#include "services/Timer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace {

// The word the screen reader says before every notification ("oznámení") is heard as well.
constexpr int RoleNameLength = 9;

// Passes messages to a screen reader through a tiny widget whose accessible name is the message.
// Announce queues texts in pending_; ShowPending joins them, shows them in the widget and runs
// speaking_ for the estimated time of speech, during which new texts wait. When the focus moves to
// another window in that time, WindowChanged puts current_ back at the front of the queue and
// shows it again.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return static_cast<const AnnouncementWidget*>(widget())->Message();
    }
};

QAccessibleInterface* AnnouncementFactory(const QString& className, QObject* object)
{
    // Matched by the class name as text, so renaming the widget class needs the same change here.
    // Null leaves other objects to Qt's own factories.
    if (className == QLatin1StringView("AnnouncementWidget"))
        return new AnnouncementAccessible(static_cast<AnnouncementWidget*>(object));
    return nullptr;
}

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

} // namespace

QtAnnouncer::QtAnnouncer(TimerService& timers) : speaking_(timers.createTimer())
{
    // The factory is global to the process, so it is installed once however many announcers are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncementFactory);
        return true;
    }();
    Q_UNUSED(installed);
    speaking_->setEnabled(false);
    speaking_->setHandler([this] { ShowPending(); });
    // After the screen reader has told of the window, which cut short what it was saying.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context_,
                     [this] { QTimer::singleShot(0, &context_, [this] { WindowChanged(); }); });
}

QtAnnouncer::~QtAnnouncer()
{
    // The host window owns the widget and may have destroyed it already; the guarded pointer is
    // then null.
    delete widget_.data();
}

bool QtAnnouncer::Listening() const
{
    return QAccessible::isActive();
}

int QtAnnouncer::SpeakingTime(const QString& message)
{
    // A message of 11 characters counts as 20 with the role name, and a short one still gets
    // MinimumTime.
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

void QtAnnouncer::WindowChanged()
{
    // A stopped timer means the message was said to its end, and without an active window the
    // player has left the game.
    if (!speaking_->isEnabled() || current_.isEmpty() || QApplication::activeWindow() == nullptr)
        return;
    pending_.prepend(current_);
    ShowPending();
}

void QtAnnouncer::ShowPending()
{
    // Stopped first, so that after the early return the next Announce shows its text at once.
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
    // Showing a visible widget does nothing, so it is hidden first to make each message appear
    // anew.
    widget_->hide();
    widget_->SetMessage(message);
    widget_->show();
    speaking_->setInterval(SpeakingTime(message));
    speaking_->setEnabled(true);
}
