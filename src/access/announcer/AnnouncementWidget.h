// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// An invisible notification in the active window. Screen readers say a notification as soon
// as it is shown, whatever has the focus; its name is the message.
class AnnouncementWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString Message() const { return message_; }
    // Set while the widget is hidden: a name that changes in sight is announced as a change.
    void SetMessage(const QString& message) { message_ = message; }

private:
    QString message_;
};
