// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QPlainTextEdit;

// The list of changes in a window of the game: read-only text that the keyboard and screen
// readers walk through line by line, and a button that closes it. It does not block the game.
class TCoJeNoveho : public QDialog {
    Q_OBJECT
public:
    explicit TCoJeNoveho(QWidget* parent = nullptr);

    // Shows the text from its start, in front with the focus on it.
    void ShowText(const QString& text);
    QString Text() const;

private:
    QPlainTextEdit* text_;
};
