// SPDX-License-Identifier: MIT
#pragma once

#include "services/Dialogs.h"

// Message boxes of Qt and QDialog::exec.
class QtDialogs : public Dialogs {
public:
    // True for Yes alone; Escape or closing the box counts as No.
    bool Question(QWidget* owner, const QString& text, const QString& caption) override;
    void Error(QWidget* owner, const QString& text, const QString& caption) override;
    void Warning(QWidget* owner, const QString& text, const QString& caption) override;
    // Runs a nested event loop, so timers and other events go on meanwhile.
    ModalResult ShowModal(QDialog& dialog) override;
};
