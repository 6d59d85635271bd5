// SPDX-License-Identifier: MIT
#include "HeadlessTable.h"

#include "core/DateTime.h"
#include "history/VysledkyHry.h"
#include "links/NetworkLinks.h"
#include "services/Timer.h"
#include "sets/SetDigest.h"
#include "sets/SetFolder.h"
#include "tls/TableCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#include <algorithm>
#include <chrono>
#include <exception>

namespace {

// A game's end never waits for a running game's save of the same history: its record then goes
// to a pending file beside it, as the game's own does.
constexpr std::chrono::milliseconds GameOverLockWait{0};

} // namespace

// Members are initialised in the order the header declares them: board_ has to exist before host_,
// which takes it by reference. The body first sets up the board and seats, then the host, and
// connects the handlers near the end.
HeadlessTable::HeadlessTable(const HostSetup& setup, const PictureSetEntry& set,
                             const QString& language, TimerService& timers, RandomSource& random,
                             DateTimeSource& clock, Log log)
    : setup_(setup), set_(set), faces_(set.folder, language), timers_(timers), clock_(clock),
      log_(std::move(log)), code_(setup.code.isEmpty() ? TableCode::Generate() : setup.code),
      board_(timers, random), host_(board_, timers), pause_(timers.createTimer())
{
    // As typed: four characters, a dash and four more.
    code_ = TableCode::Normalized(code_);
    code_.insert(TableCode::Length / 2, u'-');
    board_.SetPictureSet(&faces_);
    board_.SetPlayerCount(setup_.playerCount);
    board_.SetBoardSize(setup_.boardSize);
    board_.SetPairing(setup_.pairing);
    QList<int> remote;
    // The lowest seats are the guests'. With four players and one computer RemoteCount() is 3, so
    // seats 0 to 2 go into remote and seat 3 gets the computer's role and level.
    for (int seat = 0; seat < setup_.playerCount; ++seat) {
        THrac& player = *board_.Players().Items(seat);
        // The options dialog's names, until a guest gives its own.
        player.SetName(QCoreApplication::translate("TNastaveni", "Hráč č.%1").arg(seat + 1));
        if (seat < setup_.RemoteCount()) {
            remote.append(seat);
        } else {
            player.SetRole(PlayerRole::Computer);
            player.SetLevel(setup_.level);
        }
    }
    host_.SetRemoteSeats(remote);
    // A guest with the same set shows its pictures; the set does not change while the table
    // runs.
    host_.SetPictureSet(QDir(set.folder).dirName(), set.name, SetDigest(set.folder));
    // With 0 seconds no handover is set, so the table waits for an away player. Otherwise seconds
    // become milliseconds, 60 giving 60000.
    if (setup_.handoverSeconds > 0)
        host_.SetAwayHandover(setup_.handoverSeconds * 1000, setup_.level);
    host_.OnSeatChanged = [this](int seat) { SeatChanged(seat); };
    host_.OnGameOver = [this](THraciPlocha&) { GameOver(); };
    // The timer is only prepared here. GameOver enables it, and its enabled state doubles as the
    // mark that a pause is running, which SeatChanged and StartWhenReady test.
    pause_->setInterval(NextGamePause);
    pause_->setHandler([this] { PauseEnded(); });
    // The starting state is stored so that the first SeatChanged has something true to compare
    // with.
    for (int seat = 0; seat < setup_.playerCount; ++seat)
        seats_[seat] = StateOf(seat);
}

// Both handlers capture this. The members declared after host_, such as seats_ and pause_, are
// destroyed before it, so a handler called while host_ goes down would reach dead members.
HeadlessTable::~HeadlessTable()
{
    host_.OnSeatChanged = nullptr;
    host_.OnGameOver = nullptr;
}

// The history is not owned: it has to stay alive while games can still end here. Null means that
// games are not recorded.
void HeadlessTable::SetHistory(TVysledkyHry* history, const QString& fileName)
{
    history_ = history;
    historyFile_ = fileName;
}

// Reads 0 until Open succeeds and again after Close.
quint16 HeadlessTable::Port() const
{
    return door_ ? door_->Port() : 0;
}

// The set is checked before the port is opened, so a refused set leaves nothing listening. On
// failure door_ stays null, and StartWhenReady then deals nothing.
bool HeadlessTable::Open(NetworkLinks& links, QString& error)
{
    // Every set holds the faces 1 .. 32, which the largest board deals: a folder of fewer is
    // no set.
    if (faces_.FacesPresent() < SetFolder::FaceCount) {
        error = QCoreApplication::translate("TPictureSet", "Neúplná sada obrázků") +
                QStringLiteral(": ") + QDir::toNativeSeparators(set_.folder);
        return false;
    }
    if (setup_.pairing == Pairing::PartnerPictures && !faces_.HasPartners()) {
        error = QCoreApplication::translate(
                    "HeadlessTable",
                    "Sada „%1“ nemá dvojice dvou různých obrázků, pro --pairing partners ji "
                    "nelze použít.")
                    .arg(set_.name);
        return false;
    }
    // The port asked for may be 0, so the log and the announcement below take the number from the
    // door, not from the setup.
    door_ = links.Open(setup_.port, code_, timers_, error);
    if (!door_)
        return false;
    door_->OnGuest = [this](std::unique_ptr<Connection> link) { host_.Accept(std::move(link)); };
    log_(QCoreApplication::translate("HeadlessTable", "Kód stolu: %1").arg(code_));
    log_(QCoreApplication::translate("HeadlessTable", "Port: %1").arg(door_->Port()));
    const QString name = setup_.name.isEmpty() ? QSysInfo::machineHostName() : setup_.name;
    // Nobody sits yet, so the free seats and all guest seats are the same number. A null
    // announcement is no error: guests can still come by port and code.
    announcement_ = links.Announce(name, door_->Port(), setup_.RemoteCount(), setup_.RemoteCount());
    if (announcement_)
        log_(QCoreApplication::translate("HeadlessTable", "Stůl „%1“ je ohlášen v místní síti.")
                 .arg(name));
    return true;
}

// May be called again; the later calls do nothing and log nothing.
void HeadlessTable::Close()
{
    if (closed_)
        return;
    // Set before the host closes, so that a seat change reported on the way down neither frees a
    // seat nor deals a game.
    closed_ = true;
    pause_->setEnabled(false);
    host_.Close();
    announcement_.reset();
    door_.reset();
    board_.StopGame();
    log_(QCoreApplication::translate("HeadlessTable", "Stůl končí."));
}

HeadlessTable::SeatState HeadlessTable::StateOf(int seat) const
{
    const THrac& player = *board_.Players().Items(seat);
    return {host_.SeatTaken(seat), host_.SeatAway(seat), host_.HandedToComputer(seat),
            player.Name()};
}

// Compares the seat's last known state with the present one, logs the differences, then lets the
// change start a game or free the seat.
void HeadlessTable::SeatChanged(int seat)
{
    if (seat >= setup_.RemoteCount())
        return;
    const SeatState was = seats_[seat];
    const SeatState now = StateOf(seat);
    // Stored before anything below can act, so that a further change reported from within FreeSeat
    // or NewGame is compared with this state and not logged twice.
    seats_[seat] = now;
    const QString number = QString::number(seat + 1);
    if (!was.taken && now.taken)
        log_(QCoreApplication::translate("HeadlessTable", "Místo %1: sedí %2.")
                 .arg(number, now.name));
    else if (was.taken && !now.taken)
        log_(QCoreApplication::translate("HeadlessTable", "Místo %1 je volné.").arg(number));
    // Being away counts only for a guest who sat there before and still does. A guest who has just
    // sat down gets the line about sitting only.
    if (was.taken && now.taken && was.away != now.away)
        log_((now.away ? QCoreApplication::translate("HeadlessTable", "Místo %1: %2 je pryč.")
                       : QCoreApplication::translate("HeadlessTable", "Místo %1: %2 je zpět."))
                 .arg(number, now.name));
    // Only the handover to the computer is logged here; a player's return shows in the line above.
    if (!was.computer && now.computer)
        log_(QCoreApplication::translate("HeadlessTable", "Místo %1: za hráče %2 hraje počítač.")
                 .arg(number, now.name));
    Announce();
    // Between games a guest that went away gives its seat up for another.
    if (now.taken && now.away && !board_.GameRunning() && !pause_->isEnabled() && !closed_) {
        // Returns without trying to deal, as this seat has no guest present. During a pause the
        // seat is left alone until PauseEnded.
        host_.FreeSeat(seat);
        return;
    }
    StartWhenReady();
}

// Counts the free seats afresh on each call. An away guest still holds the seat: with three guest
// seats, one present, one away and one empty, the free count is 1.
void HeadlessTable::Announce()
{
    if (!announcement_)
        return;
    int free = 0;
    for (int seat = 0; seat < setup_.RemoteCount(); ++seat)
        free += host_.SeatTaken(seat) ? 0 : 1;
    announcement_->Update(free, setup_.RemoteCount());
}

// True for a table with no guest seats, too; HostOptions::Read rules that out by keeping at least
// one.
bool HeadlessTable::EverySeatHere() const
{
    for (int seat = 0; seat < setup_.RemoteCount(); ++seat) {
        if (!host_.SeatTaken(seat) || host_.SeatAway(seat))
            return false;
    }
    return true;
}

// Can be called after any change, since it deals only when all the conditions hold. The first game
// thus starts as soon as the last guest sits down, without a pause.
void HeadlessTable::StartWhenReady()
{
    if (!closed_ && door_ && !board_.GameRunning() && !pause_->isEnabled() && EverySeatHere())
        NewGame();
}

// An empty face list stands for a game that does not draw from the whole set. When it does, a set
// of 40 faces offers all 40, but 32 with partner pictures.
void HeadlessTable::NewGame()
{
    // Only the first 32 faces have partners.
    board_.SetFaces(
        setup_.facesFromWholeSet
            ? board_.DrawFaces(setup_.pairing == Pairing::PartnerPictures
                                   ? std::min(faces_.FacesPresent(), SetFolder::FaceCount)
                                   : faces_.FacesPresent())
            : QList<int>());
    // Kept until the game ends, when Record passes it on with the end time.
    gameStart_ = clock_.Now();
    host_.NewGame();
    QStringList players;
    for (int seat = 0; seat < board_.PlayerCount(); ++seat)
        players << board_.Players().Items(seat)->Name();
    const QString dimension = QString::number(board_.Dimension());
    log_(QCoreApplication::translate("HeadlessTable", "Nová hra na ploše %1 x %2: %3.")
             .arg(dimension, dimension, players.join(u", ")));
}

void HeadlessTable::GameOver()
{
    // Counts finished games whether or not a history is set.
    ++gamesPlayed_;
    QStringList ranking;
    for (const QString& line : board_.Players().RankingLines()) {
        // This form of arg fills all places at once, so a marker such as %3 inside a guest's name
        // stays plain text.
        const RankLine rank = SplitRankLine(line);
        ranking << QStringLiteral("%1 %2 (%3)").arg(rank.rank, rank.name, rank.score);
    }
    log_(QCoreApplication::translate("HeadlessTable", "Konec hry: %1.").arg(ranking.join(u", ")));
    Record();
    // Starts the wait for the next deal. Record catches a failed save, so the table plays on after
    // one.
    pause_->setEnabled(true);
}

void HeadlessTable::Record()
{
    if (!history_)
        return;
    // The game joins the history in memory first, and a save that throws does not take it out
    // again. The two fields below have to be set before the save to reach the file.
    TVysledekHry* record = history_->AddGame(board_.BoardSize(), board_.Players(), gameStart_,
                                             clock_.Now(), set_.name);
    record->Pairing = static_cast<int>(setup_.pairing);
    record->FacesFromWholeSet = setup_.facesFromWholeSet;
    try {
        // A new account may lack the parents as well.
        QDir().mkpath(QFileInfo(historyFile_).path());
        history_->SaveToFile(historyFile_, GameOverLockWait);
    } catch (const std::exception& error) {
        log_(QCoreApplication::translate("HeadlessTable", "Výsledek hry se nepodařilo uložit: %1")
                 .arg(QString::fromUtf8(error.what())));
    }
}

void HeadlessTable::PauseEnded()
{
    // Disabled before anything else, because StartWhenReady deals nothing while the pause is
    // enabled.
    pause_->setEnabled(false);
    for (int seat = 0; seat < setup_.RemoteCount(); ++seat)
        host_.FreeSeat(seat);
    StartWhenReady();
}
