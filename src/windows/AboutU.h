// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class Desktop;

// The About dialog: product, version, maker and the maker's web address, and the credit for the
// bundled pictures, closed with OK or the close box. Esc leaves it open.
class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(Desktop& desktop, QWidget* parent = nullptr);

    static constexpr int ClientWidth = 286;
    // The classic 181 and a line above the button for the credit of the pictures.
    static constexpr int ClientHeight = 201;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
