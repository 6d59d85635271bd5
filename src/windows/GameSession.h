// SPDX-License-Identifier: MIT
#pragma once

#include "GameOptions.h"
#include "SoundCues.h"
#include "core/EventSlot.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class BoardAccess;
class BoardView;
class GameRecords;
class GameSessionView;
class PauseCover;
class SetupStore;
class TableHost;
class TableAnnouncement;
class TableSeats;
class THrac;
class THraci;
class THraciPlocha;
class TKarta;
class TPanel;
class TPictureSet;
class RecordsFile;
class TVysledkyHry;
class Timer;
struct KeptGame;
struct Platform;

// The games played in the main window. It owns the board on the window's card panel, the
// picture set and the history; it starts and stops games, runs the game clock and turns what
// happens on the board into the status texts, the sounds and the news for screen readers, and
// the end of a game into a ranking and a record in the history. What is to be seen goes to its
// view.
class GameSession {
public:
    static constexpr int GameTimerInterval = 1000;
    // A picture set that loads longer than this shows its progress.
    static constexpr qint64 SilentLoadTime = 500;

    // Loads the history, and tells the player of one that had to be moved aside.
    GameSession(Platform& platform, const SetupStore& setupStore, TPanel& panel,
                GameSessionView& view);
    // Saves the history.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    THraciPlocha& Board() const { return *board_; }
    BoardView& View() const { return *boardView_; }
    TVysledkyHry& History() const { return *history_; }
    // The records of every game played, kept beside the history and built from it at first;
    // read at their first use, so that many games never hold up the start.
    GameRecords& Records();
    // Forgets the records of the games played so far and saves that; false when the save
    // failed, which the user was told.
    bool ClearRecords();
    bool GameRunning() const;

    // At a table hosted here the game waits for its guests first.
    void StartGame(const GameOptions& options);
    void StopSession();
    // Stops the game in progress for a new one: the status bar keeps its last texts.
    void AbandonGame();
    // The players' names, roles and levels were edited during the game: they are kept, and a
    // player on turn who has just become a computer starts to play.
    void PlayersEdited();
    // The random hint, or the news that it is not allowed now.
    void RandomHint();
    // Stops the game and its clock, or carries on; only during a game.
    void Pause();
    void Resume();
    bool Paused() const;
    // The players and the board size of the game confirmed last in an earlier run.
    void ApplyKeptGame(const KeptGame& game);
    // From now on the games are played at a table that guests at other machines join: a new
    // game first waits on the seats for them, and a click here never plays for a guest.
    TableHost& HostTable();
    TableHost* Host() const { return host_.get(); }
    // The table's seats as its host sees them, while this machine hosts one.
    TableSeats* Seats() const { return seats_; }
    // What the guests type to join, as the seats show it; the local network hears of the
    // table on that port while it waits for guests.
    void SetTableDoor(const QString& code, quint16 port);
    // Whether the table waits for its guests before a game.
    bool TableWaiting() const { return tableWaiting_; }
    // Deals the game the table waits for; false, dealing nothing, while a guest's seat is free.
    bool BeginTableGame();
    // Tells the guests that the table ends and plays here alone again; a game in progress
    // stops.
    void CloseTable();
    EventSlot<> OnTableClosed;

    void SetSoundsEnabled(bool enabled) { cues_.SetEnabled(enabled); }
    // Whether a computer waits with its next card until the news of the game has been said:
    // as the player chose, else whenever a screen reader listens. Nothing is said while none
    // listens, so a player who sees the board never waits.
    bool ComputerWaitsForSpeech() const;
    void SetComputerWaitsForSpeech(std::optional<bool> waits) { computerWaitsForSpeech_ = waits; }

    // For a player who cannot see the board: the state of the game, and the last turn again.
    void SpeakStatus();
    void RepeatLastTurn();
    // A game that this machine played at a table elsewhere and that ended there: in the
    // history and the records as one of its own, saved at once. Returns the sentences that
    // tell the records it set.
    QStringList RecordTableGame(int boardSize, const THraci& players, double start, double end,
                                const QString& setName);

    // The texts of the status bar's panels.
    static QString GameTimeText(const QString& time);
    static QString CardsLeftText(const QString& count);
    static QString ScoresText(const QString& scores);
    static QString ActivePlayerText(const QString& number, const QString& name,
                                    const QString& role);
    static QString RoleText(bool computer);

private:
    // The board on the panel, what screen readers get of it, and its events bound.
    void CreateBoard();
    // The board's events, from the board or from the table that has taken them.
    template <typename Events> void BindEvents(Events& events);
    void UpdateStatus();
    // Deals the game of the options last started.
    void Deal();
    // The table shows the seats of the options last started and takes their guests.
    void WaitForGuests();
    void TableSeatChanged(int seat);
    // Tells the local network of the table and how many of its seats are free.
    void AnnounceTable();
    QString ElapsedTime() const;
    // Ends a pause without telling the player, as stopping the game does.
    void EndPause();
    // The time played since the start, without the pauses, in days.
    double TimePlayed() const;
    void LoadPictureSet(const QString& folder, const QList<int>& faces);
    // Saves the history and tells the user when even keeping the games aside failed.
    void SaveHistory(std::chrono::milliseconds lockWait);
    // Tells the user where the history or its pending files went when they could not be read
    // and were moved aside.
    void ReportMovedHistory();
    // Tells the user once at start that the history's place holds no file to read or write.
    void ReportUnusableHistory();
    void KeepGame();
    // Joins the history's games and the file's to the records; tells the user when the file
    // had to be moved aside and the records were built again.
    void LoadRecords();
    // Tells the user when the save failed, once for as long as the saves keep failing, unless
    // asked to be quiet.
    bool SaveRecords(std::chrono::milliseconds lockWait, bool quiet);
    // What the records keep of the game just ended, played by these players, with the
    // sentences that tell the records it set.
    QStringList RecordGame(const THraci& players);

    void trGameTimerTimer();
    void BoardGameOver();
    void BoardPairFound(TKarta& first, TKarta& second);
    void BoardPlayerChange(THrac& player);

    Platform& platform_;
    const SetupStore& setupStore_;
    TPanel& panel_;
    GameSessionView& view_;
    SoundCues cues_;
    std::unique_ptr<Timer> gameTimer_;
    std::unique_ptr<THraciPlocha> board_;
    // Shows the board: freed before it.
    std::unique_ptr<BoardView> boardView_;
    // Takes the board's events while this machine hosts a table: freed before the board.
    std::unique_ptr<TableHost> host_;
    // A child of the panel, freed before the board it speaks of.
    BoardAccess* access_ = nullptr;
    // A child of the panel too.
    PauseCover* cover_ = nullptr;
    // On the panel while this machine hosts a table; freed before the host.
    TableSeats* seats_ = nullptr;
    bool tableWaiting_ = false;
    quint16 tablePort_ = 0;
    std::unique_ptr<TableAnnouncement> announcement_;
    std::unique_ptr<TPictureSet> pictures_;
    std::unique_ptr<TVysledkyHry> history_;
    std::unique_ptr<GameRecords> records_;
    std::unique_ptr<RecordsFile> recordsFile_;
    bool recordsSaveFailed_ = false;
    GameOptions options_;
    double gameStartTime_ = 0;
    // The pauses of this game so far, and when the present one began.
    double pausedTime_ = 0;
    double pauseStart_ = 0;
    bool historySaveFailed_ = false;
    std::optional<bool> computerWaitsForSpeech_;
    // The digests of the sets hosted so far, by folder, which the guests compare with theirs.
    QHash<QString, QByteArray> setDigests_;
};
