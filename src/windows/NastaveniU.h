// SPDX-License-Identifier: MIT
#pragma once

#include "cards/Pairing.h"
#include "sets/PictureSet.h"

#include <QDialog>
#include <QList>

#include <array>
#include <optional>

class Announcer;
class Dialogs;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSlider;
class QTabBar;
class QTabWidget;
class THraciPlocha;
class TIntList;

// The dialog "Nastavení hry": number of players, board size and picture set of a new game, and
// the name, role and computer level of every player, edited in place in the board's players.
// The three game parameters live only in the drop-down lists, which the main window reads.
class TNastaveni : public QDialog {
    Q_OBJECT
public:
    TNastaveni(const TIntList& setFolders, Dialogs& dialogs, Announcer& announcer,
               QWidget* parent = nullptr);

    void SetBoard(THraciPlocha* board) { board_ = board; }
    // During a game only the players can be edited.
    void SetGameInProgress(bool value) { gameInProgress_ = value; }
    // While this machine hosts a table, a player may also be a person at another machine.
    void SetHosting(bool hosting);
    bool Hosting() const { return hosting_; }
    // The players of the chosen number who sit at other machines; none unless hosting.
    QList<int> RemoteSeats() const;

    int PlayerCountIndex() const;
    void SetPlayerCountIndex(int index);
    int BoardSizeIndex() const;
    void SetBoardSizeIndex(int index);
    std::optional<PictureSetEntry> SelectedPictureSet() const;
    // Selects the first set read from a folder of this name; false when there is none.
    bool SelectPictureSet(const QString& folderName);
    // What the two cards of a pair show.
    Pairing PairingChoice() const;
    void SetPairingChoice(Pairing pairing);
    // The ways to play of the tab "Další možnosti": faces drawn from the whole set, and how
    // long a miss is shown (the position of its list: 2 s, 4 s, until the next click or key).
    bool FacesFromWholeSet() const;
    void SetFacesFromWholeSet(bool on);
    int MissLookIndex() const;
    void SetMissLookIndex(int index);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void cbDvojiceChange();
    // Two different pictures only from a set that pairs them; says so when it does not.
    bool PairingPossible();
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
    // The role buttons that can be chosen now, top to bottom.
    QList<QRadioButton*> Roles() const;
    // Checks the role button, then gives it the focus, so that a screen reader tells it
    // chosen as it comes to it.
    void ChooseRole(QRadioButton* role);
    void tbUrovenPocitaceChange();
    void SpeakValue(const QComboBox& box);
    void BitBtn1Click();

    Dialogs& dialogs_;
    Announcer& announcer_;
    THraciPlocha* board_ = nullptr;
    bool gameInProgress_ = false;
    bool hosting_ = false;
    // The size without the seats for other machines.
    QSize aloneSize_;
    // Which players sit at other machines, by position; kept as the tabs are, in place of a
    // role of their own, as a player there is a person all the same.
    std::array<bool, 4> remote_{};
    QList<PictureSetEntry> pictureSets_;
    // The selected tab as the handlers know it. A tab bar reports a change only after it, so
    // while it does this is still the tab being left.
    int selectedTab_ = 0;

    QTabWidget* tcMoznosti_ = nullptr;
    QCheckBox* chkObrazkyZeVsech_ = nullptr;
    QComboBox* cbDobaNeshody_ = nullptr;
    QComboBox* cbPocetHracu_ = nullptr;
    QComboBox* cbVelikostHracihoPole_ = nullptr;
    QComboBox* cbPictureSets_ = nullptr;
    QComboBox* cbDvojice_ = nullptr;
    QLabel* lbDvojiceNapoveda_ = nullptr;
    QTabBar* tcHraci_ = nullptr;
    QLineEdit* leJmenoHrace_ = nullptr;
    QRadioButton* rbUzivatel_ = nullptr;
    QRadioButton* rbPocitac_ = nullptr;
    QRadioButton* rbJinde_ = nullptr;
    QLabel* Label1_ = nullptr;
    QSlider* tbUrovenPocitace_ = nullptr;
    QLabel* lbUrovenPocitaceCaption_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
};
