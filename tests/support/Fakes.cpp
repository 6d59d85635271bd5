// SPDX-License-Identifier: MIT
#include "Fakes.h"

#include <QDialog>

// Answers message boxes and modal windows from the test's script instead of waiting for a user.
// Each call is recorded before the hook or step runs, and scripts are used up front to back: with
// one answer of true, the first question gets true and the second false.
bool ScriptedDialogs::Question(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({Kind::Question, caption, text});
    if (whileOpen)
        whileOpen(messages.back());
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::Error(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({Kind::Error, caption, text});
    if (whileOpen)
        whileOpen(messages.back());
}

void ScriptedDialogs::Warning(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({Kind::Warning, caption, text});
    if (whileOpen)
        whileOpen(messages.back());
}

ModalResult ScriptedDialogs::ShowModal(QDialog& dialog)
{
    shown.append(dialog.objectName());
    // Clears the result of an earlier showing of the same dialog.
    dialog.setResult(0);
    dialog.show();
    if (!modalSteps.empty()) {
        // Taken off the queue before it runs, so a window opened within the step gets the next
        // one.
        const ModalStep step = modalSteps.front();
        modalSteps.pop_front();
        step(dialog);
    }
    if (dialog.isVisible())
        dialog.done(static_cast<int>(ModalResult::Cancel));
    return static_cast<ModalResult>(dialog.result());
}
