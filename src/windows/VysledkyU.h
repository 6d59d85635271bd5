// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class Dialogs;
class QPlainTextEdit;
class RegionalFormats;
class TVysledkyHry;

// The window "Výsledky her": the recorded games as text, newest first, and clearing them.
class TVysledky : public QDialog {
    Q_OBJECT
public:
    TVysledky(const RegionalFormats& formats, Dialogs& dialogs, QWidget* parent = nullptr);

    void SetHistory(TVysledkyHry* history) { history_ = history; }
    void FillMemo();

    // Esc and the close box press "OK".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnVymazatClick();

    const RegionalFormats& formats_;
    Dialogs& dialogs_;
    TVysledkyHry* history_ = nullptr;
    QPlainTextEdit* memo_;
};
