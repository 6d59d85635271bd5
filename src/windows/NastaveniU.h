// SPDX-License-Identifier: MIT
#pragma once

#include "picturesets/PictureSet.h"

#include <QDialog>
#include <QList>

#include <optional>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSlider;
class QTabBar;
class THraciPlocha;
class TIntList;

// The dialog "Nastavení hry": number of players, board size and picture set of a new game, and
// the name, role and computer level of every player, edited in place in the board's players.
// The three game parameters live only in the drop-down lists, which the main window reads.
class TNastaveni : public QDialog {
    Q_OBJECT
public:
    TNastaveni(const TIntList& setFolders, Dialogs& dialogs, QWidget* parent = nullptr);

    void SetBoard(THraciPlocha* board) { Board = board; }
    // During a game only the players can be edited.
    void SetGameInProgress(bool value) { GameInProgress = value; }

    int PlayerCountIndex() const;
    void SetPlayerCountIndex(int index);
    int BoardSizeIndex() const;
    void SetBoardSizeIndex(int index);
    int PictureSetIndex() const;
    std::optional<PictureSetEntry> SelectedPictureSet() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void FormCreate(const TIntList& setFolders);
    void FormShow();
    void SyncPlayerTabs();
    void ShowPlayer(int index);
    void StorePlayer(int index);
    bool PictureSetChosen();
    void SelectTab(int index);
    void TabChanged(int index);

    void cbPocetHracuChange();
    void tcHraciChanging();
    void tcHraciChange();
    void rbUzivatelClick();
    void tbUrovenPocitaceChange();
    void BitBtn1Click();

    Dialogs& dialogs_;
    THraciPlocha* Board = nullptr;
    bool GameInProgress = false;
    QList<PictureSetEntry> pictureSets_;
    // The selected tab as the handlers know it. A tab bar reports a change only after it, so
    // while it does this is still the tab being left.
    int selectedTab_ = 0;

    QComboBox* cbPocetHracu = nullptr;
    QComboBox* cbVelikostHracihoPole = nullptr;
    QComboBox* cbPictureSets = nullptr;
    QTabBar* tcHraci = nullptr;
    QLineEdit* leJmenoHrace = nullptr;
    QRadioButton* rbUzivatel = nullptr;
    QRadioButton* rbPocitac = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* tbUrovenPocitace = nullptr;
    QLabel* lbUrovenPocitaceCaption = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};
