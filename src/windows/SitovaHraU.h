// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Hrát po síti": host a table here, which shows the code and the port to tell the guests, or
// join a table elsewhere by its address, port and code with the player's name. A table of the
// local network can be chosen from a list, which fills in its address and port.
class TSitovaHra : public QDialog {
    Q_OBJECT
public:
    static constexpr int DefaultPort = 47474;

    explicit TSitovaHra(QWidget* parent = nullptr);

    // A new table's code for hosting, as it is shown.
    void SetCode(const QString& code);
    bool Hosting() const;
    QString Address() const;
    quint16 Port() const;
    QString Code() const;
    QString PlayerName() const;
    void SetPlayerName(const QString& name);
    // The local network's tables for the list while the dialog is open, which ends them;
    // nullptr where the network cannot be asked hides the list.
    void SetFinder(std::unique_ptr<TableFinder> finder);
    void done(int result) override;

    QRadioButton* rbZalozit() const { return rbZalozit_; }
    QRadioButton* rbPripojit() const { return rbPripojit_; }
    QLineEdit* leAdresa() const { return leAdresa_; }
    QLineEdit* leKod() const { return leKod_; }
    QLineEdit* leJmeno() const { return leJmeno_; }
    QSpinBox* sePort() const { return sePort_; }
    QListWidget* lwStoly() const { return lwStoly_; }
    QLabel* lbKod() const { return lbKod_; }
    QPushButton* btnOk() const { return btnOk_; }

private:
    // Only what the chosen way needs can be edited, and OK waits for what joining needs.
    void UpdateControls();
    void ShowTables();
    void ChooseTable();

    QRadioButton* rbZalozit_;
    QRadioButton* rbPripojit_;
    QLabel* lbKod_;
    QLabel* lbStoly_;
    QListWidget* lwStoly_;
    QSpinBox* sePort_;
    QLineEdit* leAdresa_;
    QLineEdit* leKod_;
    QLineEdit* leJmeno_;
    QPushButton* btnOk_;
    std::unique_ptr<TableFinder> finder_;
};
