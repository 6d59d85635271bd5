// SPDX-License-Identifier: MIT
#include "NetTable.h"

#include "wire/Wire.h"

#include <QCborArray>
#include <QCborValue>

#include <algorithm>

// Runs a host and its guests in one process, over fake links and a manual clock, and checks what
// the host sends while the game goes on. Join adds guests, Run moves the clock and delivers the
// bytes, and PlayToEnd lets the guests choose cards until the game is over. Bytes from the host
// pass through Check, which compares each message with the host's board at that moment, and then
// through CheckOrder, which follows what each link has been told. Both add to faults instead of
// stopping, so a test has to look there afterwards.
NetTable::NetTable(const QStringList& seats, int boardSize, unsigned seed)
    : random(seed), choices_(seed)
{
    board.SetPictureSet(&faces);
    board.SetPlayerCount(static_cast<int>(seats.size()));
    QList<int> remote;
    // An empty name makes a computer's seat and any other a guest's, so {"A", "", "B"} gives the
    // remote seats 0 and 2. The name itself is not used here.
    for (int seat = 0; seat < seats.size(); ++seat) {
        THrac& player = *board.Players().Items(seat);
        if (seats[seat].isEmpty()) {
            player.SetRole(PlayerRole::Computer);
            player.SetLevel(2);
            player.SetName(QStringLiteral("Počítač"));
        } else {
            remote.append(seat);
        }
    }
    board.SetBoardSize(boardSize);
    host.SetRemoteSeats(remote);
    host.OnGameOver = [this](THraciPlocha&) { over = true; };
    host.OnCardRevealed = [this](TKarta&) {
        if (host.RemoteSeats().contains(board.CurrentPlayerIndex()))
            ++remoteReveals;
    };
    net.onHostSends = [this](int link, const QByteArray& bytes) { Check(link, bytes); };
    // Round trips and the game's clock on the manual clock, as the delays of the links.
    host.SetClock([this] { return timers.now(); });
    net.clock = [this] { return timers.now(); };
}

NetTable::~NetTable() = default;

// guests, logs and links grow together, and LinkOf relies on their shared index. The observer is
// set before the delivery so that the log has the first messages too. The returned reference stays
// good when more guests join, as each is held by its own pointer.
TableGuest& NetTable::Join(const QStringList& names, const QByteArray& token)
{
    FakeNetwork::Link link = net.NewLink();
    host.Accept(std::move(link.hostEnd));
    guests.push_back(std::make_unique<TableGuest>(std::move(link.guestEnd), timers, names, token));
    logs.push_back(std::make_unique<GuestLog>());
    guests.back()->SetObserver(logs.back().get());
    links.push_back(link.id);
    net.Deliver();
    return *guests.back();
}

// For a test that speaks for the guest itself: the caller keeps guestEnd, while hostEnd has
// already been moved to the host.
FakeNetwork::Link NetTable::RawLink()
{
    FakeNetwork::Link link = net.NewLink();
    host.Accept(std::move(link.hostEnd));
    return link;
}

int NetTable::LinkOf(const TableGuest& guest) const
{
    for (size_t k = 0; k < guests.size(); ++k) {
        if (guests[k].get() == &guest)
            return links[k];
    }
    return 0;
}

// Time goes in whole animation steps, so a wait that is no multiple of the step is rounded up.
void NetTable::Run(qint64 ms)
{
    for (qint64 done = 0; done < ms; done += TKarta::AnimationInterval) {
        timers.advance(TKarta::AnimationInterval);
        net.Deliver();
    }
}

void NetTable::PlayGuest(TableGuest& guest)
{
    const int seat = guest.CurrentPlayerIndex();
    if (!guest.GameRunning() || !guest.Seats().contains(seat))
        return;
    // About one move in ten asks for a hint; when that is refused, the guest turns a card instead.
    if (choices_() % 10 == 0 && guest.RandomHint(seat))
        return;
    // Chosen from the guest's own view of the cards, not from the host's board.
    std::vector<int> available;
    for (int i = 0; i < guest.Cards().size(); ++i) {
        if (guest.Cards()[i].side == CardSide::FaceDown && !guest.Cards()[i].turning)
            available.push_back(i);
    }
    if (!available.empty())
        guest.RevealCard(seat, available[choices_() % available.size()]);
}

bool NetTable::PlayToEnd(qint64 limitMs)
{
    // The limit is a time on the clock, not a duration: at 5000, a limit of 6000 leaves 1000 ms.
    while (!over && timers.now() < limitMs) {
        // A guest thinks for a little while, as a person would.
        if (timers.now() % 300 == 0) {
            for (const auto& guest : guests)
                PlayGuest(*guest);
        }
        Run(TKarta::AnimationInterval);
    }
    // Lets the last messages arrive, also when the limit was reached first.
    Run(1000);
    return over;
}

std::vector<QCborMap> NetTable::SentOn(int link) const
{
    std::vector<QCborMap> messages;
    for (const auto& [sentLink, message] : sent_) {
        if (sentLink == link)
            messages.push_back(message);
    }
    return messages;
}

namespace {

// Goes through arrays and maps to any depth, and takes the keys of maps as well as their values.
void Texts(const QCborValue& value, QStringList& texts)
{
    if (value.isString()) {
        texts.append(value.toString());
    } else if (value.isArray()) {
        for (const QCborValue& item : value.toArray())
            Texts(item, texts);
    } else if (value.isMap()) {
        const QCborMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            Texts(it.key(), texts);
            Texts(it.value(), texts);
        }
    }
}

} // namespace

void NetTable::Check(int link, const QByteArray& bytes)
{
    // One reader for each link, kept between calls, because the bytes may end in the middle of a
    // frame or hold several.
    FrameReader& reader = readers_[link];
    reader.Feed(bytes);
    QCborMap message;
    while (reader.Next(message) == FrameReader::Result::Message) {
        sent_.emplace_back(link, message);
        // No text sent is the face name of a card that is not face up (unless its partner,
        // of the same name, is).
        // The last card not face up hides nothing: it is the partner of the one left.
        const bool nothingHidden = board.Cards().Count() - board.Cards().FaceUpCount() == 1;
        const auto shown = [&](const TKarta& card) {
            return card.Side() == CardSide::FaceUp || nothingHidden;
        };
        QStringList faceUp;
        QStringList all;
        for (int i = 0; i < board.Cards().Count(); ++i) {
            const TKarta& card = *board.Cards().Items(i);
            all.append(card.FaceName());
            if (shown(card))
                faceUp.append(card.FaceName());
        }
        QStringList texts;
        Texts(QCborValue(message), texts);
        // Any equal text counts, wherever it stands, so a player named like a hidden face would be
        // reported too.
        for (const QString& text : texts) {
            if (all.contains(text) && !faceUp.contains(text))
                faults.append(QStringLiteral("a face-down face in ") +
                              QCborValue(message).toDiagnosticNotation());
        }
        // Pair ids go only with cards that are face up.
        const auto checkCard = [&](int index, const QCborMap& entry) {
            if (!entry.contains(Wire::KeyPairId))
                return;
            // Counted before the check, so wrong ones are included.
            ++facesSent;
            const TKarta* card =
                index >= 0 && index < board.Cards().Count() ? board.Cards().Items(index) : nullptr;
            if (!card || !shown(*card) ||
                card->PairId() != entry.value(Wire::KeyPairId).toInteger())
                faults.append(
                    QStringLiteral("the pair of card %1 while it is not face up").arg(index));
        };
        if (Wire::IsType(message, Wire::Shown))
            checkCard(static_cast<int>(message.value(Wire::KeyCard).toInteger()), message);
        else if (Wire::IsType(message, Wire::State)) {
            // A state message gives no card numbers: the place in the array is the index.
            const QCborArray cards = message.value(Wire::KeyCards).toArray();
            for (qsizetype i = 0; i < cards.size(); ++i)
                checkCard(static_cast<int>(i), cards[i].toMap());
        } else if (message.contains(Wire::KeyPairId))
            faults.append(QStringLiteral("a pair id in ") +
                          message.value(Wire::KeyType).toString());
        CheckOrder(link, message);
    }
}

void NetTable::CheckOrder(int link, const QCborMap& message)
{
    // Which faces this link knows now. After a state of four hidden cards, Shown for card 2 sets
    // known[2]; a Pair of 2 and 3 is then a fault for card 3 alone.
    std::vector<bool>& known = known_[link];
    const auto card = [&](const QCborValue& index) {
        // Anything that is not a valid index becomes known.size(), which callers take as no card.
        const qsizetype i = index.toInteger(-1);
        return i >= 0 && i < static_cast<qsizetype>(known.size()) ? static_cast<size_t>(i)
                                                                  : known.size();
    };
    const auto name = [&] { return message.value(Wire::KeyType).toString(); };
    if (Wire::IsType(message, Wire::State)) {
        const QCborArray cards = message.value(Wire::KeyCards).toArray();
        // A state replaces all that was known before, including the number of cards.
        known.assign(cards.size(), false);
        for (qsizetype i = 0; i < cards.size(); ++i)
            known[i] = cards[i].toMap().contains(Wire::KeyPairId);
    } else if (Wire::IsType(message, Wire::Shown) || Wire::IsType(message, Wire::Hidden)) {
        if (const size_t i = card(message.value(Wire::KeyCard)); i < known.size())
            known[i] = Wire::IsType(message, Wire::Shown);
    } else if (Wire::IsType(message, Wire::Pair) || Wire::IsType(message, Wire::Miss)) {
        for (const QCborValue& named : message.value(Wire::KeyCards).toArray()) {
            const size_t i = card(named);
            if (i >= known.size() || !known[i])
                faults.append(QStringLiteral("%1 of card %2 before its face on link %3")
                                  .arg(name())
                                  .arg(named.toInteger())
                                  .arg(link));
        }
    } else if (Wire::IsType(message, Wire::Over) &&
               std::find(known.begin(), known.end(), false) != known.end()) {
        faults.append(QStringLiteral("over before every face on link %1").arg(link));
    }
}
