// SPDX-License-Identifier: MIT
#pragma once

#include "SoundCues.h"
#include "players/IntList.h"
#include "settings/SetupStore.h"

#include <QMainWindow>

#include <chrono>
#include <memory>

class BoardAccess;
class BoardView;
class QAction;
class QLabel;
class TAbout;
class THrac;
class THraciPlocha;
class TKarta;
class TKonecHry;
class TNastaveni;
class TPanel;
class TPictureSet;
class TVysledky;
class TVysledkyHry;
class Timer;
struct Platform;

// The main window and the control of games: it owns the board, the picture set, the history
// and the list of picture-set folders, starts and stops games, shows the game state in its
// status bar and records finished games. Its creation also creates the four dialogs.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int GameTimerInterval = 1000;
    // A picture set that loads longer than this shows its progress.
    static constexpr qint64 SilentLoadTime = 500;

    explicit TMainForm(Platform& platform, QWidget* parent = nullptr);
    ~TMainForm() override;

    THraciPlocha& Board() const { return *board_; }
    BoardView& View() const { return *view_; }
    TVysledkyHry& History() const { return *history_; }
    const TIntList& SetFolders() const { return setFolders_; }
    QString StatusText(int panel) const;
    QAction* Action(const char* name) const;
    // Whether a computer waits with its next card until the news of the game has been said
    // (the menu's check box).
    bool ComputerWaitsForSpeech() const;
    void SetComputerWaitsForSpeech(bool waits);
    // Where the window was when it was last closed, if that is still on a screen; else
    // centred on the screen.
    void PlaceOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StartGame();
    void StopSession();
    void UpdateStatus();
    void EnableGameMenus(bool enabled);

    void FormCreate();
    void FormDestroy();
    // Saves the history and tells the user when even keeping the games aside failed.
    void SaveHistory(std::chrono::milliseconds lockWait);
    // Tells the user where the history went when it could not be read and was moved aside.
    void ReportMovedHistory();
    void CreateMenu();
    void CreateStatusBar();
    void CreateSpeechKeys();
    void OpenMenuBar();
    QAction* AddAction(QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut, void (TMainForm::*handler)());
    QString ElapsedTime() const;
    // The texts of the status bar's panels.
    static QString GameTimeText(const QString& time);
    static QString CardsLeftText(const QString& count);
    static QString ScoresText(const QString& scores);
    static QString ActivePlayerText(const QString& number, const QString& name,
                                    const QString& role);
    void LoadPictureSet(const QString& folder);
    // The last setup confirmed, as the previous run kept it.
    void ApplyKeptSetup();
    void KeepGame();

    void trGameTimerTimer();
    void BoardGameOver();
    void BoardPairFound(TKarta& first, TKarta& second);
    void BoardPlayerChange(THrac& player);

    void mmNovaHraClick();
    void mmPrerusitHruClick();
    void mmNastaveniClick();
    void mmNahodnaNapovedaClick();
    void mmVysledkyHryClick();
    void mmZvukyClick();
    void mmCelaObrazovkaClick();
    void mmKonecClick();
    void mmNapovedaClick();
    void mmCoJeNovehoClick();
    void mmOAplikaciClick();

    Platform& platform_;
    SetupStore setupStore_;
    SoundCues cues_;
    TPanel* panel_;
    // A child of the panel, freed before the board it speaks of.
    BoardAccess* access_ = nullptr;
    std::array<QLabel*, 4> statusPanels_{};
    std::unique_ptr<Timer> gameTimer_;
    std::unique_ptr<THraciPlocha> board_;
    // Shows the board: freed before it.
    std::unique_ptr<BoardView> view_;
    std::unique_ptr<TVysledkyHry> history_;
    std::unique_ptr<TPictureSet> pictures_;
    double gameStartTime_ = 0;
    bool historySaveFailed_ = false;
    TIntList setFolders_;
    TNastaveni* nastaveni_ = nullptr;
    TKonecHry* konecHry_ = nullptr;
    TAbout* about_ = nullptr;
    TVysledky* vysledky_ = nullptr;
};
