// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;

// The end-of-game dialog "Konec hry": the game's duration and the ranked players. The main
// window fills it; "Hrát znovu" closes it with the result Retry.
class TKonecHry : public QDialog {
    Q_OBJECT
public:
    explicit TKonecHry(QWidget* parent = nullptr);

    QLabel* lbCasHry() const { return lbCasHry_; }
    QTreeWidget* lvVysledky() const { return lvVysledky_; }

    // The close box closes with the result Cancel.
    void reject() override;

protected:
    // Esc does not close the dialog; it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lbCasHry_;
    QTreeWidget* lvVysledky_;
};
