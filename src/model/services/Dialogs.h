// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QDialog;
class QWidget;

// Results of a window shown modally.
enum class ModalResult { None = 0, OK = 1, Cancel = 2, Retry = 4 };

// Message boxes and modal showing of windows, each owned by the window that asks.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A question with a question icon and Yes/No; true for Yes.
    virtual bool Question(QWidget* owner, const QString& text, const QString& caption) = 0;
    virtual void Error(QWidget* owner, const QString& text, const QString& caption) = 0;
    virtual void Warning(QWidget* owner, const QString& text, const QString& caption) = 0;
    virtual ModalResult ShowModal(QDialog& dialog) = 0;
};
