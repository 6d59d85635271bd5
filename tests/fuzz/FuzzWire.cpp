// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to a table's host as a seated guest's link would carry them, and to a
// guest as the host's link would, in pieces with the clock moving between them: neither may
// crash, the host's board stays whole, and all the host sends is well framed.
#include "board/HraciPlocha.h"
#include "session/Connection.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "support/ManualTimerService.h"
#include "support/NumberedFaces.h"
#include "support/ScriptedRandom.h"
#include "wire/FrameReader.h"
#include "wire/Wire.h"

#include <QCborArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A link that keeps what is sent on it and whether it was closed: a closed link carries
// nothing more, and its owner may free it.
class Recorder : public Connection {
public:
    Recorder(QByteArray& sent, bool& closed) : sent_(sent), closed_(closed) {}
    void Send(const QByteArray& bytes) override
    {
        Check(!closed_);
        sent_ += bytes;
    }
    void Close() override { closed_ = true; }

private:
    QByteArray& sent_;
    bool& closed_;
};

// Every frame the host sent is one readable message.
void CheckFrames(const QByteArray& sent)
{
    FrameReader reader;
    reader.Feed(sent);
    QCborMap message;
    FrameReader::Result result;
    while ((result = reader.Next(message)) == FrameReader::Result::Message)
        Check(message.value(Wire::KeyType).isString());
    Check(result == FrameReader::Result::Incomplete && reader.Pending() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_wire";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte says how large the pieces are.
    const qsizetype piece = bytes.isEmpty() ? 1 : 1 + static_cast<uchar>(bytes[0]) % 64;

    ManualTimerService timers;
    ScriptedRandom random(7);
    NumberedFaces faces;
    THraciPlocha board(timers, random);
    board.SetPictureSet(&faces);
    board.SetPlayerCount(2);
    board.Players().Items(1)->SetRole(PlayerRole::Computer);
    board.Players().Items(1)->SetLevel(2);
    board.SetBoardSize(0);
    {
        QByteArray sent;
        bool closed = false;
        TableHost host(board, timers);
        host.SetClock([&timers] { return timers.now(); });
        host.SetRemoteSeats({0});
        auto link = std::make_unique<Recorder>(sent, closed);
        Connection* guestLink = link.get();
        host.Accept(std::move(link));
        QCborMap hello = Wire::Message(Wire::Hello);
        hello.insert(Wire::KeyVersion, Wire::ProtocolVersion);
        hello.insert(Wire::KeyNames, QCborArray{QStringLiteral("A")});
        guestLink->OnReceived(FrameReader::Encode(hello));
        host.NewGame();
        for (qsizetype at = 0; at < bytes.size() && !closed; at += piece) {
            guestLink->OnReceived(bytes.mid(at, piece));
            timers.advance(100);
            Check(board.Cards().FaceUpCount() + board.Cards().FaceDownCount() ==
                  board.Cards().Count());
        }
        CheckFrames(sent);
    }

    QByteArray greeting;
    bool closed = false;
    auto link = std::make_unique<Recorder>(greeting, closed);
    Connection* hostLink = link.get();
    TableGuest guest(std::move(link), timers, {QStringLiteral("A")});
    for (qsizetype at = 0; at < bytes.size() && !closed; at += piece) {
        hostLink->OnReceived(bytes.mid(at, piece));
        timers.advance(100);
        Check(guest.Cards().size() == 0 || guest.Cards().size() == 16 ||
              guest.Cards().size() == 36 || guest.Cards().size() == 64);
        guest.RevealCard(guest.CurrentPlayerIndex(), 0);
    }
    return 0;
}
