// SPDX-License-Identifier: MIT
#include "QtAnnouncer.h"

#include "services/Timer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

// The word the screen reader says before every notification ("oznámení") is heard as well.
constexpr int RoleNameLength = 9;

// Beside the control that has the focus in the window the player is in, where that is a
// plain box that takes no child into a layout of its own (a splitter would); else in that
// window, else in any window that is shown.
QWidget* HostWindow()
{
    if (QWidget* active = QApplication::activeWindow()) {
        const QWidget* focus = QApplication::focusWidget();
        QWidget* box = focus && focus->window() == active ? focus->parentWidget() : nullptr;
        const bool plain = box && (box->metaObject() == &QGroupBox::staticMetaObject ||
                                   box->metaObject() == &QFrame::staticMetaObject);
        return plain ? box : active;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && !window->inherits("QMenu"))
            return window;
    }
    return nullptr;
}

// Calls back at every key the player presses, and when a menu closes: the window under it
// may never have lost the focus.
class KeyWatcher : public QObject {
public:
    KeyWatcher(std::function<void()> pressed, std::function<void()> menuClosed)
        : pressed_(std::move(pressed)), menuClosed_(std::move(menuClosed))
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressed_();
        else if (event->type() == QEvent::Hide && object->isWidgetType() &&
                 static_cast<QWidget*>(object)->windowType() == Qt::Popup)
            menuClosed_();
        return false;
    }

private:
    std::function<void()> pressed_;
    std::function<void()> menuClosed_;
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
    speaking_->setHandler([this] { PartSaid(); });
    // After the screen reader has told of the window, which cut short what it was saying.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context_,
                     [this] { QTimer::singleShot(0, &context_, [this] { WindowChanged(); }); });
    keys_ = std::make_unique<KeyWatcher>(
        [this] { KeyPressed(); },
        [this] { QTimer::singleShot(0, &context_, [this] { WindowChanged(); }); });
    qApp->installEventFilter(keys_.get());
}

QtAnnouncer::~QtAnnouncer()
{
    delete frame_.data();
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
    // What is told while the news is held is of that moment: the next key makes it old.
    if (held_) {
        Reply(message);
        return;
    }
    pending_.append({message, Kind::News});
    if (!speaking_->isEnabled())
        ShowPending();
}

void QtAnnouncer::Reply(const QString& message)
{
    if (!Listening() || message.isEmpty())
        return;
    replies_.append(message);
    if (!speaking_->isEnabled())
        ShowPending();
}

void QtAnnouncer::HoldNews(bool hold)
{
    if (hold == held_.has_value())
        return;
    if (hold) {
        held_ = std::exchange(pending_, {});
        return;
    }
    pending_ += *std::exchange(held_, std::nullopt);
    if (!speaking_->isEnabled())
        ShowPending();
}

bool QtAnnouncer::Speaking() const
{
    return speaking_->isEnabled() || !pending_.isEmpty() || !replies_.isEmpty();
}

void QtAnnouncer::CutOff()
{
    speaking_->setEnabled(false);
    QList<Part> unheard;
    // A part cut once its first words were heard: its picture or its outcome comes first.
    for (qsizetype i = halfHeard_ ? 1 : 0; i < saying_.size(); ++i) {
        if (saying_[i].kind == Kind::News)
            unheard << saying_[i];
    }
    saying_.clear();
    replies_.clear();
    pending_ = unheard + pending_;
}

// A key stops the screen reader's speech; what the key itself brings is said after the key's
// name, and the news that the key cut short after that.
void QtAnnouncer::KeyPressed()
{
    // The filter sees a key again at each object it goes on to.
    if (!Listening() || keyEcho_)
        return;
    CutOff();
    keyEcho_ = true;
    QTimer::singleShot(0, &context_, [this] {
        if (!speaking_->isEnabled())
            ShowPending();
        keyEcho_ = false;
    });
}

void QtAnnouncer::WindowChanged()
{
    if (!Listening() || QApplication::activeWindow() == nullptr)
        return;
    // Shown in the window that now has the focus, after the screen reader had read it: nothing
    // was cut.
    const bool menu = QApplication::activePopupWidget() != nullptr;
    if (!menu && speaking_->isEnabled() && !saying_.isEmpty() && widget_ && widget_->isVisible() &&
        widget_->window() == QApplication::activeWindow())
        return;
    CutOff();
    if (menu)
        return;
    // The screen reader reads the window first: until then the news is not heard.
    halfHeard_ = true;
    speaking_->setInterval(SpeakingTime(FocusPath()));
    speaking_->setEnabled(true);
}

void QtAnnouncer::SayPart(int before, int time)
{
    // Up to the first comma or full stop: "liška", "Dvojice: liška", "Na tahu: Eva".
    const QString& text = saying_.front().text;
    qsizetype words = text.indexOf(QRegularExpression(QStringLiteral("[,.;]( |$)")));
    if (words < 0)
        words = text.size();
    const int heard = std::min(time - 1, before + static_cast<int>(words) * CharacterTime);
    halfHeard_ = false;
    secondHalf_ = time - heard;
    speaking_->setInterval(heard);
    speaking_->setEnabled(true);
}

void QtAnnouncer::PartSaid()
{
    if (!halfHeard_ && !saying_.isEmpty()) {
        halfHeard_ = true;
        speaking_->setEnabled(false);
        speaking_->setInterval(secondHalf_);
        speaking_->setEnabled(true);
        return;
    }
    if (!saying_.isEmpty())
        saying_.removeFirst();
    if (saying_.isEmpty()) {
        ShowPending();
        return;
    }
    // The blank before it as well.
    speaking_->setEnabled(false);
    SayPart(CharacterTime, static_cast<int>(saying_.front().text.size() + 1) * CharacterTime);
}

void QtAnnouncer::ShowPending()
{
    speaking_->setEnabled(false);
    saying_.clear();
    QWidget* host = HostWindow();
    if (host == nullptr || !Listening()) {
        pending_.clear();
        replies_.clear();
        return;
    }
    if ((pending_.isEmpty() && replies_.isEmpty()) || QApplication::activePopupWidget() != nullptr)
        return;
    for (const QString& reply : std::as_const(replies_))
        saying_.append({reply, Kind::Reply});
    saying_ += pending_;
    QStringList texts;
    for (const Part& part : std::as_const(saying_))
        texts << part.text;
    const QString message = texts.join(u' ');
    replies_.clear();
    pending_.clear();
    // A new widget in another window: a screen reader keeps a moved object in its old window.
    if (frame_ && frame_->parentWidget() != host)
        delete frame_.data();
    if (!widget_) {
        // In a frame of its own: a screen reader tells a notification with the names of the
        // boxes and the dialog it is in up to the nearest frame, before each value said.
        frame_ = new QFrame(host);
        frame_->setObjectName(QStringLiteral("announcementFrame"));
        frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame_->setFocusPolicy(Qt::NoFocus);
        frame_->setGeometry(0, 0, 1, 1);
        frame_->show();
        widget_ = new AnnouncementWidget(frame_);
        widget_->setObjectName(QStringLiteral("announcement"));
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setGeometry(0, 0, 1, 1);
    }
    widget_->hide();
    widget_->SetMessage(message);
    widget_->show();
    const int echo = keyEcho_ ? KeyEchoTime : 0;
    SayPart(echo + RoleNameLength * CharacterTime, SpeakingTime(saying_.front().text) + echo);
}
