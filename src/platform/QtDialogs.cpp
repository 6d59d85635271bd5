// SPDX-License-Identifier: MIT
#include "QtDialogs.h"

#include "AppIcon.h"

#include <QDialog>
#include <QMessageBox>

// A box may come before the game has given its windows the icon, while its main window is
// being made.
bool QtDialogs::Question(QWidget* owner, const QString& text, const QString& caption)
{
    UseKartixIcon();
    return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::Error(QWidget* owner, const QString& text, const QString& caption)
{
    UseKartixIcon();
    QMessageBox::critical(owner, caption, text);
}

void QtDialogs::Warning(QWidget* owner, const QString& text, const QString& caption)
{
    UseKartixIcon();
    QMessageBox::warning(owner, caption, text);
}

ModalResult QtDialogs::ShowModal(QDialog& dialog)
{
    UseKartixIcon();
    return static_cast<ModalResult>(dialog.exec());
}
