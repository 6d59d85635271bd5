// SPDX-License-Identifier: MIT
#include "TableRecord.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The logs of a tiny game of four cards: the guest reveals card 0, its face is shown once it
// is up, the game ends.
struct Logs {
    // The host's numbers n run on across this log and the deal's: 1, 2, then 3 in the deal, 4, 5
    // in the deal, 6, 7, 8. A line taken out of either log leaves a gap that the other fills.
    QStringList host{
        R"({"ev":"frame","n":1,"ms":0,"dir":"in","link":1,"msg":{"t":"hello","v":1,"names":["A"]}})",
        R"({"ev":"frame","n":2,"ms":1,"dir":"out","link":1,"msg":{"t":"welcome","v":1,"seats":[0],"token":"QUFB"}})",
        R"({"ev":"frame","n":4,"ms":3,"dir":"out","link":1,"msg":{"t":"revealed","card":0,"hint":false}})",
        R"({"ev":"frame","n":6,"ms":5,"dir":"out","link":1,"msg":{"t":"shown","card":0,"pair":1,"face":0,"name":"tvář 1"}})",
        R"({"ev":"frame","n":7,"ms":6,"dir":"out","link":1,"msg":{"t":"over"}})",
        R"({"ev":"over","n":8,"ms":6,"ranking":["1. A 1"]})"};
    // The side line has n 5, between revealed (4) and shown (6) in the host's log, so the card is
    // up before its face goes out. Cards 0 and 1 share pair 1, cards 2 and 3 share pair 2.
    QStringList deal{
        R"({"ev":"deal","n":3,"ms":2,"cards":[{"pair":1,"face":0,"name":"tvář 1","side":0},{"pair":1,"face":0,"name":"tvář 1","side":0},{"pair":2,"face":0,"name":"tvář 2","side":0},{"pair":2,"face":0,"name":"tvář 2","side":0}]})",
        R"({"ev":"side","n":5,"ms":4,"card":0,"side":1})"};
    // The guest numbers its lines by itself, from 1, so they can't be compared with the host's n.
    // Its messages are the host's outgoing ones in the same order, and the token is the one in the
    // host's welcome.
    QStringList guest{
        R"({"ev":"frame","n":1,"ms":0,"dir":"in","link":1,"msg":{"t":"welcome","v":1,"seats":[0],"token":"QUFB"}})",
        R"({"ev":"frame","n":2,"ms":2,"dir":"in","link":1,"msg":{"t":"revealed","card":0,"hint":false}})",
        R"({"ev":"frame","n":3,"ms":4,"dir":"in","link":1,"msg":{"t":"shown","card":0,"pair":1,"face":0,"name":"tvář 1"}})",
        R"({"ev":"frame","n":4,"ms":5,"dir":"in","link":1,"msg":{"t":"over"}})",
        R"({"ev":"over","n":5,"ms":5,"ranking":["1. A 1"]})"};
};

// Names the one list of faults that a case must fill; with None all four must stay empty.
enum class Check { None, Faces, Order, Delivery, Ranking };

// The host sends one message more before it reveals the card, and the guest receives it.
void SendFirst(Logs& logs, const QString& message)
{
    // Index 2 is right after the welcome. With n 4 the message falls after the deal (3) and before
    // card 0 turns up (5), so all four cards are still face down when it goes out.
    logs.host.insert(2,
                     QStringLiteral(R"({"ev":"frame","n":4,"ms":3,"dir":"out","link":1,"msg":%1})")
                         .arg(message));
    // Index 1 is right after the guest's welcome, the same place as in the host's log, so the
    // added message alone is no fault of delivery.
    logs.guest.insert(
        1,
        QStringLiteral(R"({"ev":"frame","n":2,"ms":1,"dir":"in","link":1,"msg":%1})").arg(message));
}

// The change edits a fresh set of logs in place, and found is the only check that may then
// complain.
struct Case {
    const char* name;
    std::function<void(Logs&)> change;
    Check found;
};

void Write(const QString& path, const QStringList& lines)
{
    // ASSERT_TRUE needs a function that returns void, and a failure leaves only this function, not
    // the test that called it. The file is closed, and so flushed, when it goes out of scope,
    // before the logs are loaded.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(u'\n').toUtf8() + '\n');
}

} // namespace

// The checks of the tests across processes find what they are there to find (a face too early,
// an outcome before its face, a lost message, another ranking), each in its own
// place, and nothing in a game without faults.
TEST(TableRecord, FindsHiddenFacesLostMessagesAndOtherRankings)
{
    // Each case breaks one rule and keeps the others. In the second, the side line moves from n 5
    // to n 9, so the face shown at n 6 leaves while card 0 is still down.
    const Case cases[] = {
        {"a game without faults", [](Logs&) {}, Check::None},
        {"a face sent before its card turned up",
         [](Logs& logs) { logs.deal[1].replace(R"("n":5)", R"("n":9)"); }, Check::Faces},
        {"a face given to another card",
         [](Logs& logs) {
             // Revealed and shown both move to card 1, so they still agree with each other, but
             // the deal's log turns up only card 0. Card 1 has the same face, so the fault is that
             // it still lies face down.
             for (int line : {2, 3})
                 logs.host[line].replace(R"("card":0)", R"("card":1)");
             // The guest's copies change alike, or the delivery check would complain too.
             for (int line : {1, 2})
                 logs.guest[line].replace(R"("card":0)", R"("card":1)");
         },
         Check::Faces},
        {"a face-down card's name in another message",
         [](Logs& logs) { SendFirst(logs, R"({"t":"seat","seat":0,"name":"tvář 2"})"); },
         Check::Faces},
        {"a face-down card's pair in the state",
         [](Logs& logs) {
             // Card 2 does belong to pair 2, but it is face down. No name is sent, so the pair's
             // number alone must be enough to give the fault.
             SendFirst(
                 logs,
                 R"({"t":"state","cards":[{"side":0},{"side":0},{"side":0,"pair":2},{"side":0}]})");
         },
         Check::Faces},
        {"the end before the face of the card turned last",
         [](Logs& logs) {
             // The over message now stands before shown. Swapping it in both logs keeps what was
             // sent equal to what was received, leaving only the order wrong.
             logs.host.swapItemsAt(3, 4);
             logs.guest.swapItemsAt(2, 3);
         },
         Check::Order},
        {"a pair before the face of its second card",
         [](Logs& logs) {
             // Card 1 is revealed but never shown, so the pair of cards 0 and 1 comes while only
             // card 0 has its face. Counting the added line, index 5 at the host and 4 at the
             // guest lie between shown and over.
             SendFirst(logs, R"({"t":"revealed","card":1,"hint":false})");
             logs.host.insert(
                 5,
                 R"({"ev":"frame","n":7,"ms":5,"dir":"out","link":1,"msg":{"t":"pair","seat":0,"score":1,"cards":[0,1]}})");
             logs.guest.insert(
                 4,
                 R"({"ev":"frame","n":4,"ms":4,"dir":"in","link":1,"msg":{"t":"pair","seat":0,"score":1,"cards":[0,1]}})");
         },
         Check::Order},
        {"a message to the guest that the host did not send",
         [](Logs& logs) {
             // Only the guest's log gets the line, so nothing sent by the host matches it.
             logs.guest.insert(
                 1,
                 R"({"ev":"frame","n":2,"ms":1,"dir":"in","link":1,"msg":{"t":"turn","seat":0}})");
         },
         Check::Delivery},
        {"a guest let in on a link the host does not know",
         [](Logs& logs) { logs.guest[0].replace("QUFB", "QkJC"); }, Check::Delivery},
        {"another ranking at the guest",
         [](Logs& logs) { logs.guest.last().replace("A 1", "A 0"); }, Check::Ranking},
        {"a game that did not end at the guest", [](Logs& logs) { logs.guest.removeLast(); },
         Check::Ranking},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Built anew for each case, so no change carries over to the next.
        Logs logs;
        test.change(logs);
        QTemporaryDir dir;
        const QString host = dir.filePath(QStringLiteral("host.jsonl"));
        const QString deal = dir.filePath(QStringLiteral("deal.jsonl"));
        const QString guest = dir.filePath(QStringLiteral("guest.jsonl"));
        Write(host, logs.host);
        Write(deal, logs.deal);
        Write(guest, logs.guest);
        TableRecord record;
        QString error;
        // Loading must succeed for the broken games too: their faults belong in the lists below,
        // not in the error.
        ASSERT_TRUE(record.Load(host, deal, {guest}, error)) << error.toStdString();
        // The comparison works both ways: the list must be filled for its own case and empty for
        // the others. A case of Order thus also proves that faces, delivery and ranking raise no
        // false alarm.
        EXPECT_EQ(record.FaceFaults().isEmpty(), test.found != Check::Faces)
            << record.FaceFaults().join(u'\n').toStdString();
        EXPECT_EQ(record.OrderFaults().isEmpty(), test.found != Check::Order)
            << record.OrderFaults().join(u'\n').toStdString();
        EXPECT_EQ(record.DeliveryFaults().isEmpty(), test.found != Check::Delivery)
            << record.DeliveryFaults().join(u'\n').toStdString();
        EXPECT_EQ(record.RankingFaults().isEmpty(), test.found != Check::Ranking)
            << record.RankingFaults().join(u'\n').toStdString();
    }
}

// Encrypted bytes show no word of the game; a face's name or a message's word in the clear is
// found, and so is a capture too short to have held the game.
TEST(TableRecord, FindsWordsOfTheGameInTheClear)
{
    Logs logs;
    QTemporaryDir dir;
    const QString host = dir.filePath(QStringLiteral("host.jsonl"));
    const QString deal = dir.filePath(QStringLiteral("deal.jsonl"));
    Write(host, logs.host);
    Write(deal, logs.deal);
    TableRecord record;
    QString error;
    // No guest's log is needed here. The name "tvář 2" searched for below stands only in the
    // deal's log, as the host never showed that card.
    ASSERT_TRUE(record.Load(host, deal, {}, error)) << error.toStdString();
    // Left uninitialized because the next line fills it whole: 8192 / 4 = 2048 numbers of four
    // bytes. The fixed seed gives the same noise in every run, so no word can turn up by chance.
    QByteArray noise(8192, Qt::Uninitialized);
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    EXPECT_EQ(record.CaptureFaults(noise), QStringList());
    for (const char* word : {"tvář 2", "shown"}) {
        QByteArray clear = noise;
        // The word is inserted, not written over, so the capture only grows and can't be faulted
        // for its length.
        clear.insert(4000, QByteArray(word));
        EXPECT_FALSE(record.CaptureFaults(clear).isEmpty()) << word;
    }
    // Exactly one fault: these 100 bytes are the start of noise that just passed, so only their
    // length is wrong.
    EXPECT_EQ(record.CaptureFaults(noise.left(100)).size(), 1);
}
