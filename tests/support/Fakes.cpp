// SPDX-License-Identifier: MIT
#include "Fakes.h"

#include <QDialog>

#include <stdexcept>
#include <string>

// Replays answers that a test has queued in place of chance and user input. Random, Question and
// ShowModal note the call, then take the front entry of their queue; when it is empty they fall
// back to the seeded engine, No, or Cancel. Error and Warning only record.
int ScriptedRandom::Random(int n)
{
    requests.push_back(n);
    if (script_.empty())
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_);
    const int value = script_.front();
    script_.pop_front();
    // With n = 4 the values 0 to 3 pass and 4 throws; with n = 0 every scripted value throws.
    if (value < 0 || value >= n)
        throw std::logic_error("scripted random value " + std::to_string(value) +
                               " out of range 0.." + std::to_string(n - 1));
    return value;
}

bool ScriptedDialogs::Question(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({Kind::Question, caption, text});
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::Error(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({Kind::Error, caption, text});
}

void ScriptedDialogs::Warning(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({Kind::Warning, caption, text});
}

ModalResult ScriptedDialogs::ShowModal(QDialog& dialog)
{
    shown.append(dialog.objectName());
    dialog.setResult(0);
    dialog.show();
    if (!modalSteps.empty()) {
        const ModalStep step = modalSteps.front();
        // Removed before it runs, so a step that opens another modal window hands that one the
        // next entry, not itself.
        modalSteps.pop_front();
        step(dialog);
    }
    if (dialog.isVisible())
        dialog.done(static_cast<int>(ModalResult::Cancel));
    return static_cast<ModalResult>(dialog.result());
}
