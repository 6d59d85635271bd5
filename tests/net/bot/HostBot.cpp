// SPDX-License-Identifier: MIT
#include "HostBot.h"

#include "LoggedConnection.h"
#include "cards/CardObserver.h"

#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace {

// Writes a card's every change of side to the deal log, before the table hears of it.
class SideLog : public CardObserver {
public:
    SideLog(EventLog& log, int card) : log_(log), card_(card) {}
    void FlipStarted() override {}
    void FlipStep(int) override {}
    void SideChanged(CardSide side) override
    {
        log_.Write({{"ev", "side"}, {"card", card_}, {"side", static_cast<int>(side)}});
    }
    void FlipEnded() override {}

private:
    EventLog& log_;
    int card_;
};

} // namespace

// Sets up the table from the options: the seats outside remoteSeats get a computer player, and
// both logs count on the one clock_. The random source and the faces are declared before the board
// that uses them, so they are destroyed after it.
HostBot::HostBot(const Options& options, TimerService& timers)
    : options_(options), log_(options.logPath, clock_), deal_(options.dealPath, clock_),
      random_(options.seed), board_(timers, random_), host_(board_, timers),
      server_(options.code, timers)
{
    board_.SetPictureSet(&faces_);
    board_.SetPlayerCount(options_.players);
    board_.SetBoardSize(options_.boardSize);
    for (int seat = 0; seat < options_.players; ++seat) {
        THrac& player = *board_.Players().Items(seat);
        if (!options_.remoteSeats.contains(seat)) {
            player.SetRole(PlayerRole::Computer);
            player.SetLevel(options_.level);
            player.SetName(QStringLiteral("Počítač %1").arg(seat + 1));
        }
    }
    host_.SetRemoteSeats(options_.remoteSeats);
    host_.OnSeatChanged = [this](int seat) { SeatChanged(seat); };
    host_.OnGameOver = [this](THraciPlocha&) { GameOver(); };
    host_.OnPairFound = [this](TKarta&, TKarta&) {
        OnNews(QStringLiteral("pair %1").arg(board_.CurrentPlayerIndex()));
    };
    server_.OnGuest = [this](std::unique_ptr<Connection> link) {
        // Links count from 1 in the order they are opened. The link is wrapped before the host
        // gets it, so the log has its messages from the greeting on.
        const int number = ++links_;
        log_.Write({{"ev", "link"}, {"link", number}});
        host_.Accept(std::make_unique<LoggedConnection>(std::move(link), log_, number));
    };
}

HostBot::~HostBot() = default;

bool HostBot::Listen(QString& error)
{
    // Both logs must be open before the port is, so no guest can join a game that leaves no
    // record.
    if (!log_.IsOpen() || !deal_.IsOpen()) {
        error = QStringLiteral("cannot write the logs %1 and %2")
                    .arg(options_.logPath, options_.dealPath);
        return false;
    }
    if (!server_.listen(options_.address, options_.port)) {
        error = server_.errorString();
        return false;
    }
    // Logs the port really in use, since the options may ask for port 0 and leave the choice to
    // the system.
    log_.Write({{"ev", "listen"}, {"port", server_.serverPort()}});
    return true;
}

// Compares the seat's state with the last one kept in away_ to tell what is news, then checks
// whether this change fills the table or, after the game, empties it.
void HostBot::SeatChanged(int seat)
{
    const bool taken = host_.SeatTaken(seat);
    const bool away = host_.SeatAway(seat);
    log_.Write({{"ev", "seat"},
                {"seat", seat},
                {"taken", taken},
                {"away", away},
                {"computer", host_.HandedToComputer(seat)}});
    // A seat not yet in away_ is taken for the first time. Seat 1 being taken, falling silent and
    // returning gives "seat 1", "away 1" and "back 1"; a repeated state gives nothing.
    if (taken && !away_.contains(seat))
        OnNews(QStringLiteral("seat %1").arg(seat));
    else if (taken && away != away_.value(seat))
        OnNews(QStringLiteral("%1 %2")
                   .arg(away ? QStringLiteral("away") : QStringLiteral("back"))
                   .arg(seat));
    if (taken)
        away_.insert(seat, away);
    const bool full = std::all_of(options_.remoteSeats.begin(), options_.remoteSeats.end(),
                                  [this](int remote) { return host_.SeatTaken(remote); });
    // Dealt after the greeting that filled the table is done with.
    if (full && !dealt_) {
        // Set when the deal is queued, not when it runs, so that another seat change in between
        // does not deal a second time.
        dealt_ = true;
        QTimer::singleShot(0, &context_, [this] { Deal(); });
    }
    if (over_ && host_.GuestCount() == 0)
        QTimer::singleShot(0, &context_, [this] { Finish(); });
}

void HostBot::Deal()
{
    host_.NewGame();
    QJsonArray cards;
    for (int i = 0; i < board_.Cards().Count(); ++i) {
        TKarta& card = *board_.Cards().Items(i);
        cards.append(QJsonObject{{"pair", card.PairId()},
                                 {"face", static_cast<int>(card.Face())},
                                 {"name", card.FaceName()},
                                 {"side", static_cast<int>(card.Side())}});
        // From here on each change of side is logged by itself. The sides in the deal entry are
        // the starting point that these changes build on.
        card.SetObserver(std::make_unique<SideLog>(deal_, i));
    }
    QJsonArray names;
    for (int seat = 0; seat < board_.PlayerCount(); ++seat)
        names.append(board_.Players().Items(seat)->Name());
    deal_.Write({{"ev", "deal"}, {"cards", cards}, {"players", names}});
    OnNews(QStringLiteral("dealt"));
}

void HostBot::GameOver()
{
    over_ = true;
    log_.Write(
        {{"ev", "over"}, {"ranking", QJsonArray::fromStringList(board_.Players().RankingLines())}});
    OnNews(QStringLiteral("over"));
    // The guests leave when they have seen the end; the table waits for them, not for ever.
    QTimer::singleShot(LeaveTimeout, &context_, [this] { Finish(); });
    // The guests may all be gone already, and then no further seat change would come to finish the
    // game before the timeout.
    QTimer::singleShot(0, &context_, [this] {
        if (host_.GuestCount() == 0)
            Finish();
    });
}

// Seat changes, the end of the game and the timeout can each queue this call, so over_ lets the
// first one through and turns the others away.
void HostBot::Finish()
{
    if (!over_)
        return;
    // Cleared before the host closes, so that seat changes brought about by closing queue no
    // further call.
    over_ = false;
    log_.Write({{"ev", "finished"}, {"guests", host_.GuestCount()}});
    host_.Close();
    OnFinished();
}
