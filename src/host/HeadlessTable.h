// SPDX-License-Identifier: MIT
#pragma once

#include "HostSetup.h"
#include "SetFaceNames.h"
#include "board/HraciPlocha.h"
#include "session/TableHost.h"
#include "sets/SetList.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class DateTimeSource;
class NetworkLinks;
class RandomSource;
class TableAnnouncement;
class TableDoor;
class Timer;
class TimerService;
class TVysledkyHry;

// A table that plays without a window, as on a small server: the guests' seats first, the
// computer's after them. A game is dealt once every guest's seat is taken, and after each
// game the next one follows a short pause later if they still are; a seat whose guest is away
// between games is given up for another guest. Each finished game goes into the history.
// What happens is told line by line, for a server's log.
class HeadlessTable {
public:
    // Between a game's end and the next deal: long enough for the guests to see the ranking.
    static constexpr int NextGamePause = 10000;

    using Log = std::function<void(const QString& line)>;

    // The faces' names are read in the language, for the screen readers of the guests.
    HeadlessTable(const HostSetup& setup, const PictureSetEntry& set, const QString& language,
                  TimerService& timers, RandomSource& random, DateTimeSource& clock, Log log);
    ~HeadlessTable();
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    // Where each finished game is recorded: the history and the file it is saved to.
    void SetHistory(TVysledkyHry* history, const QString& fileName);
    // Checks the set, opens the door for guests on the setup's port and tells the local
    // network of it where it can; false with the reason for the user when it cannot.
    bool Open(NetworkLinks& links, QString& error);
    // Tells the guests that the table ends; a game in play is not recorded.
    void Close();

    // The table's code as guests type it, and the port they reach it on.
    const QString& Code() const { return code_; }
    quint16 Port() const;
    THraciPlocha& Board() { return board_; }
    TableHost& Host() { return host_; }
    int GamesPlayed() const { return gamesPlayed_; }

private:
    // What the log last told of a seat.
    struct SeatState {
        bool taken = false;
        bool away = false;
        bool computer = false;
        QString name;
    };

    void SeatChanged(int seat);
    SeatState StateOf(int seat) const;
    bool EverySeatHere() const;
    // Deals when every guest's seat is taken and no game or pause runs.
    void StartWhenReady();
    void NewGame();
    void GameOver();
    void Record();
    void PauseEnded();
    void Announce();

    HostSetup setup_;
    PictureSetEntry set_;
    SetFaceNames faces_;
    TimerService& timers_;
    DateTimeSource& clock_;
    Log log_;
    QString code_;
    THraciPlocha board_;
    TableHost host_;
    std::unique_ptr<Timer> pause_;
    std::unique_ptr<TableDoor> door_;
    std::unique_ptr<TableAnnouncement> announcement_;
    std::array<SeatState, 4> seats_;
    TVysledkyHry* history_ = nullptr;
    QString historyFile_;
    double gameStart_ = 0;
    int gamesPlayed_ = 0;
    bool closed_ = false;
};
