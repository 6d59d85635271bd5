// SPDX-License-Identifier: MIT
#include "TableRecord.h"

#include "cards/CardObserver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// Every entry of a log, in order; false when it cannot be read.
bool ReadLog(const QString& path, QList<QJsonObject>& entries, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    int line = 0;
    while (!file.atEnd()) {
        // Blank lines are skipped but counted, so that the number in an error is the line's place
        // in the file.
        ++line;
        const QByteArray text = file.readLine().trimmed();
        if (text.isEmpty())
            continue;
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
        // Catches both text that does not parse and JSON that is no object, and either one fails
        // the whole log.
        if (!document.isObject()) {
            error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(parse.errorString());
            return false;
        }
        entries.append(document.object());
    }
    return true;
}

// Every text anywhere in the message.
void Texts(const QJsonValue& value, QStringList& texts)
{
    // Only values are gathered, not the keys: {"a": ["x", {"b": "y"}]} gives "x" and "y". Numbers,
    // booleans and nulls add nothing.
    if (value.isString())
        texts.append(value.toString());
    else if (value.isArray())
        for (const QJsonValue& item : value.toArray())
            Texts(item, texts);
    else if (value.isObject())
        for (const QJsonValue& item : value.toObject())
            Texts(item, texts);
}

QString Ev(const QJsonObject& entry)
{
    return entry.value(QStringLiteral("ev")).toString();
}

} // namespace

// Builds the record from the host's log, then the deal log, then each guest's, and passes over the
// kinds of entry it does not need. The lists are appended to and not cleared, so a record is
// loaded once; after a failure it keeps what was read until then.
bool TableRecord::Load(const QString& hostLog, const QString& dealLog, const QStringList& guestLogs,
                       QString& error)
{
    QList<QJsonObject> entries;
    if (!ReadLog(hostLog, entries, error))
        return false;
    for (const QJsonObject& entry : entries) {
        const qint64 n = entry.value(QStringLiteral("n")).toInteger();
        const qint64 ms = entry.value(QStringLiteral("ms")).toInteger();
        if (Ev(entry) == QStringLiteral("frame")) {
            const QJsonObject message = entry.value(QStringLiteral("msg")).toObject();
            // The number of the first "bye" received is kept as the point where the guests began
            // to leave, which is where MessageCounts stops.
            if (entry.value(QStringLiteral("dir")) == QStringLiteral("in") &&
                Type(message) == QStringLiteral("bye") && leftN_ == 0)
                leftN_ = n;
            frames_.push_back({n, ms, entry.value(QStringLiteral("dir")) == QStringLiteral("out"),
                               entry.value(QStringLiteral("link")).toInt(), message});
        } else if (Ev(entry) == QStringLiteral("seat")) {
            seats_.push_back({n, ms, entry.value(QStringLiteral("seat")).toInt(),
                              entry.value(QStringLiteral("taken")).toBool(),
                              entry.value(QStringLiteral("away")).toBool()});
        } else if (Ev(entry) == QStringLiteral("over")) {
            overMs_ = ms;
            for (const QJsonValue& line : entry.value(QStringLiteral("ranking")).toArray())
                ranking_.append(line.toString());
        }
    }
    entries.clear();
    if (!ReadLog(dealLog, entries, error))
        return false;
    for (const QJsonObject& entry : entries) {
        const qint64 n = entry.value(QStringLiteral("n")).toInteger();
        if (Ev(entry) == QStringLiteral("deal")) {
            dealN_ = n;
            dealMs_ = entry.value(QStringLiteral("ms")).toInteger();
            for (const QJsonValue& card : entry.value(QStringLiteral("cards")).toArray())
                deal_.append(card.toObject());
        } else if (Ev(entry) == QStringLiteral("side")) {
            sides_.push_back({n,
                              {entry.value(QStringLiteral("card")).toInt(),
                               entry.value(QStringLiteral("side")).toInt()}});
        }
    }
    // No guest said "bye", so the limit moves past every number and MessageCounts takes in the
    // whole game.
    if (leftN_ == 0)
        leftN_ = std::numeric_limits<qint64>::max();
    // Without a deal there is nothing to hold the faces in the messages against.
    if (dealN_ < 0) {
        error = QStringLiteral("%1: no deal").arg(dealLog);
        return false;
    }
    for (const QString& path : guestLogs) {
        entries.clear();
        if (!ReadLog(path, entries, error))
            return false;
        Guest guest;
        guest.path = path;
        for (const QJsonObject& entry : entries) {
            if (Ev(entry) == QStringLiteral("frame") &&
                entry.value(QStringLiteral("dir")) == QStringLiteral("in")) {
                // Grouped by the guest's own number of the try, which need not be the host's
                // number for the same link.
                guest.received[entry.value(QStringLiteral("link")).toInt()].append(
                    entry.value(QStringLiteral("msg")).toObject());
            } else if (Ev(entry) == QStringLiteral("over")) {
                guest.over = true;
                for (const QJsonValue& line : entry.value(QStringLiteral("ranking")).toArray())
                    guest.ranking.append(line.toString());
            }
        }
        guests_.push_back(guest);
    }
    return true;
}

QString TableRecord::Type(const QJsonObject& message)
{
    return message.value(QStringLiteral("t")).toString();
}

// Replays the changes of side next to the host's messages, by the numbers of their common clock,
// and holds each message sent against the board of that moment. Names of faces are looked for in
// every text, pair ids and faces in the fields meant for them.
QStringList TableRecord::FaceFaults() const
{
    QStringList faults;
    QSet<QString> names;
    for (const QJsonObject& card : deal_)
        names.insert(card.value(QStringLiteral("name")).toString());
    // The sides as they were when each message went out: before the deal there are no cards.
    QList<int> sides;
    auto change = sides_.begin();
    // An index out of range counts as not face up, and so does every card before the deal, while
    // sides is empty. The matches check indexes deal_ without a test of its own and so must come
    // after this one.
    const auto faceUp = [&](int card) {
        return card >= 0 && card < sides.size() &&
               sides[card] == static_cast<int>(CardSide::FaceUp);
    };
    const auto matches = [&](int card, const QJsonObject& entry) {
        const QJsonObject& truth = deal_[card];
        return entry.value(QStringLiteral("pair")) == truth.value(QStringLiteral("pair")) &&
               entry.value(QStringLiteral("face")) == truth.value(QStringLiteral("face")) &&
               entry.value(QStringLiteral("name")) == truth.value(QStringLiteral("name"));
    };
    for (const Frame& frame : frames_) {
        // The first message after the deal fills in the sides it was dealt with; the changes that
        // follow are applied on top.
        if (frame.n > dealN_ && sides.isEmpty())
            for (const QJsonObject& card : deal_)
                sides.append(card.value(QStringLiteral("side")).toInt());
        // A side is logged before the table hears of it, so a lower number means the change was
        // made first. With card 4 turned up at 41, a message numbered 42 may give its face, but
        // one numbered 40 may not.
        for (; change != sides_.end() && change->first < frame.n; ++change)
            sides[change->second.first] = change->second.second;
        // Messages received are not checked, but they too move the replay forward, so this test
        // comes after it.
        if (!frame.out)
            continue;
        const QString where = QStringLiteral("message %1 to link %2 (%3)")
                                  .arg(frame.n)
                                  .arg(frame.link)
                                  .arg(Type(frame.message));
        // A face name anywhere is let through only while a card of that face is up.
        QStringList texts;
        Texts(frame.message, texts);
        for (const QString& text : texts) {
            // Only a text that is exactly a face name counts, not one that merely contains it.
            if (!names.contains(text))
                continue;
            // Cards can share a name, and one of them being face up is enough.
            bool shown = false;
            for (int card = 0; card < deal_.size(); ++card)
                shown = shown || (faceUp(card) &&
                                  deal_[card].value(QStringLiteral("name")).toString() == text);
            if (!shown)
                faults.append(QStringLiteral("%1 names \"%2\", no card of which is face up")
                                  .arg(where, text));
        }
        // A pair id or face only with its face-up card, and only the truth of it.
        const auto checkCard = [&](int card, const QJsonObject& entry) {
            // An entry with neither field tells nothing of the face, so the card may lie on either
            // side.
            if (!entry.contains(QStringLiteral("pair")) && !entry.contains(QStringLiteral("face")))
                return;
            if (!faceUp(card))
                faults.append(QStringLiteral("%1 gives the face of card %2, which is not face up")
                                  .arg(where)
                                  .arg(card));
            else if (!matches(card, entry))
                faults.append(
                    QStringLiteral("%1 gives card %2 a face it has not").arg(where).arg(card));
        };
        // A "shown" message names its card beside the face. In any other type a pair or face at
        // the top level belongs to no card and is a fault by itself.
        if (Type(frame.message) == QStringLiteral("shown"))
            checkCard(frame.message.value(QStringLiteral("card")).toInt(-1), frame.message);
        else if (frame.message.contains(QStringLiteral("pair")) ||
                 frame.message.contains(QStringLiteral("face")))
            faults.append(QStringLiteral("%1 carries a face outside a card").arg(where));
        const QJsonArray cards = frame.message.value(QStringLiteral("cards")).toArray();
        // For entries that are objects the position is the card's number. Other messages list
        // plain card numbers under the same key, and those are passed over.
        for (qsizetype card = 0; card < cards.size(); ++card) {
            if (cards[card].isObject())
                checkCard(static_cast<int>(card), cards[card].toObject());
        }
    }
    return faults;
}

// Follows each card on each link from "revealed" to the "shown" or "hidden" that settles it, and
// reports a result sent before that. After revealed 3, revealed 8 and shown 3, a pair of 3 and 8
// gives one fault, for card 8.
QStringList TableRecord::OrderFaults() const
{
    QStringList faults;
    // By link, the cards revealed whose face has not followed yet.
    QMap<int, QSet<int>> turning;
    for (const Frame& frame : frames_) {
        if (!frame.out)
            continue;
        const QString type = Type(frame.message);
        QSet<int>& waiting = turning[frame.link];
        const int card = frame.message.value(QStringLiteral("card")).toInt(-1);
        // A state clears the reveals still open on its link, so their faces are no longer waited
        // for.
        if (type == QStringLiteral("state")) {
            waiting.clear();
        } else if (type == QStringLiteral("revealed")) {
            waiting.insert(card);
        } else if (type == QStringLiteral("shown") || type == QStringLiteral("hidden")) {
            waiting.remove(card);
        } else if (type == QStringLiteral("pair") || type == QStringLiteral("miss") ||
                   type == QStringLiteral("over")) {
            const QJsonArray named = frame.message.value(QStringLiteral("cards")).toArray();
            // A pair or miss is held only against the cards it names, since others may still be
            // turning; an "over" allows no waiting card at all.
            for (const int turned : waiting) {
                if (type == QStringLiteral("over") || named.contains(turned))
                    faults.append(
                        QStringLiteral("message %1 to link %2 (%3) comes before the face of card "
                                       "%4")
                            .arg(frame.n)
                            .arg(frame.link)
                            .arg(type)
                            .arg(turned));
            }
        }
    }
    return faults;
}

// Compares what each guest received with what the host sent it. The two sides number their links
// separately, so the links are matched by the token in the welcome and then by order: if the guest
// was let in on tries 1 and 3 and the host's links for that token are 2 and 5, then 1 goes with 2
// and 3 with 5.
QStringList TableRecord::DeliveryFaults() const
{
    QStringList faults;
    // The host's links by the token of their welcome, in the order they were let in.
    QMap<QString, QList<int>> linksOfToken;
    QMap<int, QList<QJsonObject>> sent;
    for (const Frame& frame : frames_) {
        if (!frame.out)
            continue;
        if (Type(frame.message) == QStringLiteral("welcome"))
            linksOfToken[frame.message.value(QStringLiteral("token")).toString()].append(
                frame.link);
        sent[frame.link].append(frame.message);
    }
    for (const Guest& guest : guests_) {
        QString token;
        QList<int> tries;
        for (auto it = guest.received.begin(); it != guest.received.end(); ++it) {
            const QList<QJsonObject>& received = it.value();
            // A try counts as let in only when the first message it received was a welcome; others
            // have no link to be matched with.
            if (received.isEmpty() || Type(received.front()) != QStringLiteral("welcome"))
                continue;
            // The last token found stands for all the tries, so a guest is expected to keep the
            // same one throughout.
            token = received.front().value(QStringLiteral("token")).toString();
            tries.append(it.key());
        }
        const QList<int> links = linksOfToken.value(token);
        // Matching by position makes sense only for equal counts, so a difference is reported and
        // this guest's messages are not compared.
        if (tries.isEmpty() || links.size() != tries.size()) {
            faults.append(QStringLiteral("%1: %2 links let in, the host let in %3")
                              .arg(guest.path)
                              .arg(tries.size())
                              .arg(links.size()));
            continue;
        }
        for (qsizetype k = 0; k < tries.size(); ++k) {
            // What was received must be the beginning of what was sent: with 50 messages sent and
            // 47 received, those 47 must equal the first 47.
            const QList<QJsonObject>& received = guest.received.value(tries[k]);
            const QList<QJsonObject>& hostSent = sent.value(links[k]);
            // A link given up may have lost its last messages; nothing else may differ.
            if (received.size() > hostSent.size() ||
                !std::equal(received.begin(), received.end(), hostSent.begin()))
                faults.append(QStringLiteral("%1: try %2 received other messages than the host "
                                             "sent on its link %3")
                                  .arg(guest.path)
                                  .arg(tries[k])
                                  .arg(links[k]));
        }
    }
    return faults;
}

// Every guest must have seen the end and hold the host's ranking, line for line and in the same
// order. An empty ranking of the host is taken to mean that its game did not end.
QStringList TableRecord::RankingFaults() const
{
    QStringList faults;
    if (ranking_.isEmpty())
        faults.append(QStringLiteral("the host's game did not end"));
    for (const Guest& guest : guests_) {
        if (!guest.over)
            faults.append(QStringLiteral("%1: the game did not end there").arg(guest.path));
        else if (guest.ranking != ranking_)
            faults.append(QStringLiteral("%1: ranking \"%2\", the host's \"%3\"")
                              .arg(guest.path, guest.ranking.join(u'|'), ranking_.join(u'|')));
    }
    return faults;
}

// Looks through the raw bytes for words that the messages are known to carry, which encrypted
// traffic would not show as plain UTF-8. The size is checked as well, since an empty capture would
// contain no word and so look fine.
QStringList TableRecord::CaptureFaults(const QByteArray& capture) const
{
    QStringList faults;
    // Far more than the greetings: the whole game went through.
    if (capture.size() < 4096)
        faults.append(QStringLiteral("only %1 bytes captured").arg(capture.size()));
    QStringList words{QStringLiteral("tvář"), QStringLiteral("shown"), QStringLiteral("hello"),
                      QStringLiteral("names")};
    for (const QJsonObject& card : deal_)
        words.append(card.value(QStringLiteral("name")).toString());
    // Cards with the same name would otherwise have one finding reported several times.
    words.removeDuplicates();
    for (const QString& word : words) {
        if (capture.contains(word.toUtf8()))
            faults.append(QStringLiteral("\"%1\" is in the clear on the wire").arg(word));
    }
    return faults;
}

// Gives the link of the last welcome that named the seat up to entry n, or 0 if there was none.
// With welcomes at 10 on link 1 and at 90 on link 3, n = 50 gives 1 and n = 120 gives 3.
int TableRecord::LinkOfSeat(int seat, qint64 n) const
{
    int link = 0;
    for (const Frame& frame : frames_) {
        // The frames stand in the order of the log, where numbers only grow, so no later one can
        // count.
        if (frame.n > n)
            break;
        if (frame.out && Type(frame.message) == QStringLiteral("welcome") &&
            frame.message.value(QStringLiteral("seats")).toArray().contains(seat))
            link = frame.link;
    }
    return link;
}

// Finds only the first time the seat was away; the methods on coming back all start from this
// entry. The pointer leads into seats_ and is null when the seat was never away.
const TableRecord::SeatNews* TableRecord::Away(int seat) const
{
    const auto it = std::find_if(seats_.begin(), seats_.end(), [seat](const SeatNews& news) {
        return news.seat == seat && news.taken && news.away;
    });
    return it == seats_.end() ? nullptr : &*it;
}

// Takes the first welcome naming the seat that the host sent after the seat was reported away, or
// null when there is none.
const TableRecord::Frame* TableRecord::Comeback(int seat) const
{
    const SeatNews* away = Away(seat);
    if (!away)
        return nullptr;
    for (const Frame& frame : frames_) {
        if (frame.n > away->n && frame.out && Type(frame.message) == QStringLiteral("welcome") &&
            frame.message.value(QStringLiteral("seats")).toArray().contains(seat))
            return &frame;
    }
    return nullptr;
}

// The news must come after the welcome of the comeback, so an earlier entry of the seat as present
// is not taken for its return.
const TableRecord::SeatNews* TableRecord::Back(int seat) const
{
    const Frame* welcome = Comeback(seat);
    if (!welcome)
        return nullptr;
    const auto it = std::find_if(seats_.begin(), seats_.end(), [&](const SeatNews& news) {
        return news.n > welcome->n && news.seat == seat && news.taken && !news.away;
    });
    return it == seats_.end() ? nullptr : &*it;
}

// Measures how long the host had heard nothing on the seat's link when it reported the seat away.
// With a last message at 12000 ms and the report at 15000 ms the result is 3000; it is -1 if the
// seat was never away or nothing was received on that link.
qint64 TableRecord::SilentBeforeAwayMs(int seat) const
{
    const SeatNews* away = Away(seat);
    if (!away)
        return -1;
    const int link = LinkOfSeat(seat, away->n);
    qint64 heard = -1;
    for (const Frame& frame : frames_) {
        // Each later message overwrites the time, so the last one before the report remains.
        if (frame.n < away->n && !frame.out && frame.link == link)
            heard = frame.ms;
    }
    return heard < 0 ? -1 : away->ms - heard;
}

// Both times come from the host's log, so no clocks of different programs are mixed; -1 means that
// the seat was not away or did not return.
qint64 TableRecord::AwayMs(int seat) const
{
    const SeatNews* away = Away(seat);
    const SeatNews* back = Back(seat);
    return away && back ? back->ms - away->ms : -1;
}

// Checks one comeback step by step. A seat that was never away or never returned gives that single
// fault at once, as the further checks need the welcome.
QStringList TableRecord::ComebackFaults(int seat) const
{
    const SeatNews* away = Away(seat);
    if (!away)
        return {QStringLiteral("seat %1 was never away").arg(seat)};
    const Frame* welcome = Comeback(seat);
    if (!welcome || !Back(seat))
        return {QStringLiteral("seat %1 was away and did not come back").arg(seat)};
    QStringList faults;
    // The old link is looked up as of the away entry, since a later number would already find the
    // new one.
    if (welcome->link == LinkOfSeat(seat, away->n))
        faults.append(QStringLiteral("seat %1 came back on the link it had").arg(seat));
    // What went on the new link: the greeting with the token, then the welcome and the state.
    QList<const Frame*> on;
    for (const Frame& frame : frames_) {
        if (frame.link == welcome->link)
            on.append(&frame);
    }
    // The list holds at least the welcome itself, so there is a first message. It must be the
    // guest's greeting, with a token and without names.
    const QJsonObject& hello = on.front()->message;
    if (on.front()->out || Type(hello) != QStringLiteral("hello") ||
        !hello.contains(QStringLiteral("token")) || hello.contains(QStringLiteral("names")))
        faults.append(QStringLiteral("seat %1 came back without its token").arg(seat));
    QStringList firstOut;
    // Only the host's first two messages count here; what the guest sends in between does not
    // disturb the order.
    for (const Frame* frame : on) {
        if (frame->out && firstOut.size() < 2)
            firstOut.append(Type(frame->message));
    }
    if (firstOut != QStringList{QStringLiteral("welcome"), QStringLiteral("state")})
        faults.append(QStringLiteral("seat %1 came back to \"%2\", not a welcome and the state")
                          .arg(seat)
                          .arg(firstOut.join(u' ')));
    return faults;
}

// Counts the messages by direction and type, under keys such as "out.shown". Only those numbered
// below leftN_ are taken, so the first "bye" and all that follows it are left out.
QMap<QString, int> TableRecord::MessageCounts() const
{
    QMap<QString, int> counts;
    for (const Frame& frame : frames_) {
        const QString type = Type(frame.message);
        // The heartbeats and their answers come with time, not with the game.
        if (frame.n < leftN_ && type != QStringLiteral("ping") && type != QStringLiteral("pong"))
            ++counts[(frame.out ? QStringLiteral("out.") : QStringLiteral("in.")) + type];
    }
    return counts;
}
