// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// The end-of-game dialog "Konec hry": the game's duration and the ranked players. The main
// window fills it; "Hrát znovu" closes it with the result Retry.
class TKonecHry : public QDialog {
    Q_OBJECT
public:
    explicit TKonecHry(QWidget* parent = nullptr);

    QLabel* lbCasHry() const { return lbCasHry_; }
    QTreeWidget* lvVysledky() const { return lvVysledky_; }
    // Puts the ranked players into the list, one row each.
    void SetRanking(const QStringList& rankingLines);
    // Shows the game's duration, which a screen reader then finds with its caption.
    void SetDuration(const QString& duration);
    // Whether "Hrát znovu" is offered: not at a table elsewhere, whose host deals the next game.
    void SetPlayAgainOffered(bool offered);

    // The close box closes with the result Cancel.
    void reject() override;

protected:
    // The list has the focus on its first row, so that the arrows read the ranking at once.
    void showEvent(QShowEvent* event) override;
    // Esc does not close the dialog; it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* durationCaption_;
    QLabel* lbCasHry_;
    QTreeWidget* lvVysledky_;
    QPushButton* again_;
};
