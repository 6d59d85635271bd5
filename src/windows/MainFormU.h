// SPDX-License-Identifier: MIT
#pragma once

#include "GameSessionView.h"
#include "cards/Pairing.h"
#include "players/IntList.h"
#include "settings/SetupStore.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class BoardView;
class Connection;
class GuestBoard;
class GuestPictures;
class GameSession;
class QAction;
class QLabel;
class QProgressBar;
class TAbout;
class TCoJeNoveho;
class THraciPlocha;
class TKonecHry;
class TNastaveni;
class TPanel;
class TSitovaHra;
class StatusPanel;
class TableDoor;
class TableGuest;
class GameRecords;
class TStatistiky;
class TVysledky;
class TVysledkyHry;
struct Platform;

// The main window: the card panel, the menu, the status bar, the keys for a player who
// listens, its place on the screen, and the dialogs, each made when it is first needed.
// The games themselves are its game session's; the window shows what the session reports and
// hands it the player's commands.
class TMainForm : public QMainWindow, private GameSessionView {
    Q_OBJECT
public:
    explicit TMainForm(Platform& platform, QWidget* parent = nullptr);
    ~TMainForm() override;

    THraciPlocha& Board() const;
    BoardView& View() const;
    TVysledkyHry& History() const;
    GameRecords& Records() const;
    const TIntList& SetFolders() const { return setFolders_; }
    QString StatusText(int panel) const;
    QAction* Action(const char* name) const;
    // The dialogs, made on first use: made with the window, they held up its first paint. The
    // options dialog reads the names of the set folders then.
    TNastaveni& Nastaveni();
    TKonecHry& KonecHry();
    TAbout& About();
    TCoJeNoveho& CoJeNoveho();
    TVysledky& Vysledky();
    TStatistiky& Statistiky();
    TSitovaHra& SitovaHra();
    // The table of another machine that this one plays at, if any.
    GuestBoard* Guest() const { return guestBoard_.get(); }
    // Plays at a table elsewhere over the link, as the named player: the board shows that
    // table until the link ends.
    void JoinTable(std::unique_ptr<Connection> link, const QString& name);
    // Whether a computer waits with its next card until the news of the game has been said
    // (the menu's check box).
    bool ComputerWaitsForSpeech() const;
    // Where the window was when it was last closed, if that is still on a screen; else
    // centred on the screen.
    void PlaceOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the game session shows.
    void ShowStatus(StatusField field, const QString& text) override;
    void EnableGameMenus(bool enabled) override;
    bool PlayAgain(const QString& duration, const QStringList& rankingLines) override;
    QWidget* MessageParent() override { return this; }
    void ShowPictureProgress(int loaded, int total) override;
    void HidePictureProgress() override;

    void FormCreate();
    void FormDestroy();
    void CreateMenu();
    // Until the first deal the empty panel tells how to begin.
    void ShowFirstGameHint();
    void CreateStatusBar();
    void CreateSpeechKeys();
    void OpenMenuBar();
    void ShowComputerWaits();
    QAction* AddAction(QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut, void (TMainForm::*handler)());
    // The last setup confirmed, as the previous run kept it.
    void ApplyKeptSetup();

    void mmNovaHraClick();
    void mmHratPoSitiClick();
    // Opens the door for guests with the table's code, then the options of the first game.
    void HostTable(const QString& code, quint16 port);
    void mmUkoncitStulClick();
    // The table hosted here has ended: the door closes and the window plays alone.
    void TableClosed();
    // Leaves the table elsewhere; its board goes from the panel.
    void LeaveTable();
    void GuestGameOver(const QStringList& ranking);
    // Before a game at a table elsewhere ends here: true when none runs or the player agrees.
    bool ConfirmLeavingTable(const QString& question);
    static QString NewGameQuestion();
    static QString LeaveTableQuestion();
    // The round trip to the table's host, in a panel of the status bar made with the first.
    void ShowLatency(int ms);
    void mmPrerusitHruClick();
    void mmNastaveniClick();
    void mmNahodnaNapovedaClick();
    void mmPauzaClick();
    void mmVysledkyHryClick();
    void mmStatistikyClick();
    void mmZvukyClick();
    void mmCelaObrazovkaClick();
    void mmKonecClick();
    void mmNapovedaClick();
    void mmCoJeNovehoClick();
    void mmOAplikaciClick();

    Platform& platform_;
    SetupStore setupStore_;
    // The player hears once a run that the setup cannot be kept; the game goes on without it.
    bool setupProblemTold_ = false;
    TPanel* panel_;
    std::array<QLabel*, 4> statusPanels_{};
    QProgressBar* pictureProgress_ = nullptr;
    TIntList setFolders_;
    std::unique_ptr<GameSession> session_;
    // The set of the last game, which the options dialog selects when it is made.
    QString keptPictureSet_;
    // The ways to play kept from an earlier run, which the options dialog offers first.
    KeptGame keptWays_;
    // The window's place as the same reading of the setup kept it, for PlaceOnScreen.
    std::optional<KeptWindow> keptWindow_;
    TNastaveni* nastaveni_ = nullptr;
    TKonecHry* konecHry_ = nullptr;
    TAbout* about_ = nullptr;
    TCoJeNoveho* coJeNoveho_ = nullptr;
    TVysledky* vysledky_ = nullptr;
    TStatistiky* statistiky_ = nullptr;
    TSitovaHra* sitovaHra_ = nullptr;
    std::unique_ptr<TableDoor> tableDoor_;
    std::unique_ptr<TableGuest> guest_;
    // Shows the guest's table: freed before it.
    std::unique_ptr<GuestBoard> guestBoard_;
    // The host's sets that this machine has: kept between tables, so that each is read once.
    std::unique_ptr<GuestPictures> guestPictures_;
    StatusPanel* latencyPanel_ = nullptr;
    double guestGameStart_ = 0;
};
