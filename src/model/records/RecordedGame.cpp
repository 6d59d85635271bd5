// SPDX-License-Identifier: MIT
#include "RecordedGame.h"

#include "core/DateTime.h"
#include "history/VysledkyHry.h"

#include <QDateTime>

#include <algorithm>

namespace {

// Turns a finished game of the history into the record that is kept, and answers from that record
// who won and which key identifies it. FromHistory takes both dates through UtcSeconds, so an
// unread date stays empty and leaves the length empty too. Key, Won and WonAlone use the record's
// fields alone.
std::optional<qint64> KnownSeconds(double dateTime, const std::optional<QString>& unreadText)
{
    if (unreadText)
        return std::nullopt;
    return RecordedGame::UtcSeconds(dateTime);
}

// Needs at least one player, since the first score is the starting value; scores may be negative.
int BestScore(const QList<RecordedGame::Player>& players)
{
    int best = players.front().score;
    for (const RecordedGame::Player& player : players)
        best = std::max(best, player.score);
    return best;
}

} // namespace

std::optional<qint64> RecordedGame::UtcSeconds(double dateTime)
{
    if (dateTime == 0)
        return std::nullopt;
    const QDateTime local(DateOf(dateTime), QTime::fromMSecsSinceStartOfDay(MSecsOfDay(dateTime)));
    if (!local.isValid())
        return std::nullopt;
    // Whole seconds, rounded down, as the history's file keeps them.
    const qint64 msecs = local.toMSecsSinceEpoch();
    // Division truncates toward zero, so a negative remainder takes one more off: -1500 ms gives
    // -1 and then -2, while -2000 ms stays -2.
    return msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
}

RecordedGame RecordedGame::FromHistory(const TVysledekHry& record, const THraci* played)
{
    RecordedGame game;
    game.boardSize = record.BoardSize;
    game.end = KnownSeconds(record.GameEnd, record.GameEndText);
    const std::optional<qint64> start = KnownSeconds(record.GameStart, record.GameStartText);
    if (game.end && start && *game.end >= *start)
        game.seconds = *game.end - *start;
    for (int j = 0; j < record.Players.Count(); ++j) {
        // Where the played list is shorter, the remaining players keep the record's own role and
        // level.
        const THrac& source =
            played && j < played->Count() ? *played->Items(j) : *record.Players.Items(j);
        game.players.append({record.Players.Items(j)->Name(), record.Players.Items(j)->Score(),
                             source.Role(), source.Level()});
    }
    return game;
}

QString RecordedGame::Key() const
{
    QString key;
    key.reserve(32 + 16 * players.size());
    // The length in front keeps neighbouring parts apart: "1" and "23" give "1:12:23", but "12"
    // and "3" give "2:121:3".
    const auto add = [&key](const QString& part) {
        key += QString::number(part.size()) + u':' + part;
    };
    add(end ? QString::number(*end) : QString());
    add(seconds ? QString::number(*seconds) : QString());
    add(QString::number(boardSize));
    for (const Player& player : players) {
        add(player.name);
        add(QString::number(player.score));
    }
    return key;
}

bool RecordedGame::Won(int player) const
{
    return players[player].score == BestScore(players);
}

bool RecordedGame::WonAlone(int player) const
{
    if (!Won(player))
        return false;
    // With scores 5, 5 and 3 the first player has won, but the count is 2, so not alone.
    return std::count_if(players.cbegin(), players.cend(), [this, player](const Player& p) {
               return p.score == players[player].score;
           }) == 1;
}
