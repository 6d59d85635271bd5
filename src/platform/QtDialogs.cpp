// SPDX-License-Identifier: MIT
#include "QtDialogs.h"

#include <QDialog>
#include <QMessageBox>

// Maps each kind of message to a static QMessageBox function, which runs its own event loop until
// the box is closed. Qt takes the caption before the text, the reverse of the order here.
bool QtDialogs::Question(QWidget* owner, const QString& text, const QString& caption)
{
    return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::Error(QWidget* owner, const QString& text, const QString& caption)
{
    QMessageBox::critical(owner, caption, text);
}

void QtDialogs::Warning(QWidget* owner, const QString& text, const QString& caption)
{
    QMessageBox::warning(owner, caption, text);
}

ModalResult QtDialogs::ShowModal(QDialog& dialog)
{
    // accept() arrives here as 1 and reject() as 0; other outcomes are the number given to done().
    return static_cast<ModalResult>(dialog.exec());
}
