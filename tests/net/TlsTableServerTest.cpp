// SPDX-License-Identifier: MIT
#include "tls/TlsTableServer.h"
#include "WaitFor.h"
#include "board/HraciPlocha.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "support/ManualTimerService.h"
#include "support/NumberedFaces.h"
#include "support/ScriptedRandom.h"
#include "tls/TableCode.h"
#include "tls/TableKey.h"
#include "tls/TlsConnection.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

QString OtherCode(const QString& code)
{
    QString other = TableCode::Normalized(code);
    other[0] = other[0] == u'0' ? u'1' : u'0';
    return other;
}

} // namespace

// Over real sockets on this machine: a guest that knows the table's code (typed in any case,
// without the dash) plays; a wrong code is refused, then the machine waits longer after each
// wrong try, and after a few it is not let in any more.
TEST(TlsTableServer, LetsInOnlyTheCodeAndRefusesWrongCodesSlowly)
{
    // Last of all, once everything below is freed: the sockets they closed go.
    const auto freeSockets =
        qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    ManualTimerService timers;
    ScriptedRandom random(3);
    NumberedFaces faces;
    THraciPlocha board(timers, random);
    board.SetPictureSet(&faces);
    board.SetPlayerCount(2);
    board.SetBoardSize(0);
    TableHost host(board, timers);
    host.SetRemoteSeats({1});
    const QString code = TableCode::Generate();
    TlsTableServer server(code, timers);
    server.OnGuest = [&](std::unique_ptr<Connection> link) { host.Accept(std::move(link)); };
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const QHostAddress here(QHostAddress::LocalHost);
    const auto join = [&](const QString& typed, const QString& name) {
        return std::make_unique<TableGuest>(
            TlsConnection::Connect(QStringLiteral("127.0.0.1"), server.serverPort(), typed), timers,
            QStringList{name});
    };

    const auto wrong = join(OtherCode(code), QStringLiteral("Cizí"));
    ASSERT_TRUE(WaitFor([&] { return wrong->IsEnded(); }));
    EXPECT_FALSE(wrong->Seated());
    EXPECT_TRUE(wrong->EndMessage().startsWith(QStringLiteral("Stůl kód nepřijal")));
    EXPECT_EQ(server.WrongTries(here), 1);
    EXPECT_TRUE(server.Refuses(here));
    // While the machine waits, not even the right code gets in, and it costs no try.
    const auto early = join(code, QStringLiteral("Babička"));
    ASSERT_TRUE(WaitFor([&] { return early->IsEnded(); }));
    EXPECT_FALSE(early->Seated());
    EXPECT_EQ(server.WrongTries(here), 1);
    timers.advance(TlsTableServer::FirstWait);
    EXPECT_FALSE(server.Refuses(here));

    const auto guest = join(TableCode::Normalized(code).toLower(), QStringLiteral("Babička"));
    ASSERT_TRUE(WaitFor([&] { return guest->Seated() || guest->IsEnded(); }));
    ASSERT_TRUE(guest->Seated()) << guest->EndMessage().toStdString();
    EXPECT_EQ(guest->Seats(), QList<int>{1});
    EXPECT_EQ(board.Players().Items(1)->Name(), QStringLiteral("Babička"));
    host.NewGame();
    ASSERT_TRUE(WaitFor([&] { return guest->Cards().size() == 16; }));
    ASSERT_TRUE(board.RevealCard(5));
    timers.advance(TKarta::AnimationInterval * (TKarta::FirstStep + 1));
    ASSERT_EQ(board.Cards().Items(5)->Side(), CardSide::FaceUp);
    ASSERT_TRUE(WaitFor([&] { return guest->Cards()[5].side == CardSide::FaceUp; }));
    EXPECT_EQ(guest->Cards()[5].faceName, board.Cards().Items(5)->FaceName());
    EXPECT_TRUE(guest->Cards()[6].faceName.isEmpty());

    // Each further wrong try doubles the wait; after the last the door stays shut.
    for (int tries = 2; tries <= TlsTableServer::MaxCodeTries; ++tries) {
        const auto again = join(OtherCode(code), QStringLiteral("Cizí"));
        ASSERT_TRUE(WaitFor([&] { return again->IsEnded(); }));
        EXPECT_EQ(server.WrongTries(here), tries);
        timers.advance((TlsTableServer::FirstWait << (tries - 2)) + 1);
        EXPECT_TRUE(server.Refuses(here)) << tries;
        timers.advance(TlsTableServer::FirstWait << (tries - 1));
    }
    EXPECT_TRUE(server.Refuses(here));
    const auto late = join(code, QStringLiteral("Děda"));
    ASSERT_TRUE(WaitFor([&] { return late->IsEnded(); }));
    EXPECT_FALSE(late->Seated());
    // The guest that got in plays on.
    EXPECT_FALSE(guest->IsEnded());
}

// The code as it is shown and as people type it: dashes, spaces, small letters and the
// letters that look like digits all read the same, anything else is no code.
TEST(TableCode, ReadsTheCodeAsPeopleTypeIt)
{
    const QString code = TableCode::Generate();
    EXPECT_EQ(code.size(), TableCode::Length + 1);
    EXPECT_EQ(code[TableCode::Length / 2], u'-');
    EXPECT_EQ(TableCode::Normalized(code).size(), TableCode::Length);
    EXPECT_EQ(TableCode::Normalized(QStringLiteral(" abcd-efgo ")), QStringLiteral("ABCDEFG0"));
    EXPECT_EQ(TableCode::Normalized(QStringLiteral("ILil 2345")), QStringLiteral("11112345"));
    for (const char* bad : {"ABCDEFG", "ABCDEFGHJ", "ABCDEFGU", "ABCDEFG+", "ABCDEFGÁ", ""})
        EXPECT_TRUE(TableCode::Normalized(QString::fromUtf8(bad)).isEmpty()) << bad;
    const QByteArray salt("0011");
    EXPECT_EQ(TableKey::Derive(QStringLiteral("abcd-efgo"), salt),
              TableKey::Derive(QStringLiteral("ABCDEFG0"), salt));
    EXPECT_EQ(TableKey::Derive(QStringLiteral("ABCDEFG0"), salt).size(), TableKey::Size);
    EXPECT_NE(TableKey::Derive(QStringLiteral("ABCDEFG0"), salt),
              TableKey::Derive(QStringLiteral("ABCDEFG1"), salt));
    EXPECT_NE(TableKey::Derive(QStringLiteral("ABCDEFG0"), salt),
              TableKey::Derive(QStringLiteral("ABCDEFG0"), QByteArray("0012")));
}

// A code kept in the environment is shown as a generated one; anything else there is none.
TEST(TableCode, AKeptCodeComesFromTheEnvironmentOnlyWhenItIsOne)
{
    const QByteArray before = qgetenv(TableCode::Variable);
    const auto restore = qScopeGuard([&before] { qputenv(TableCode::Variable, before); });
    const std::pair<const char*, const char*> cases[] = {
        {"xd9y 5ypf", "XD9Y-5YPF"}, {"ABCD-EFGO", "ABCD-EFG0"}, {"ABCDEFG", ""}, {"", ""}};
    for (const auto& [kept, shown] : cases) {
        qputenv(TableCode::Variable, kept);
        EXPECT_EQ(TableCode::FromEnvironment(), QString::fromLatin1(shown)) << kept;
    }
    qunsetenv(TableCode::Variable);
    EXPECT_TRUE(TableCode::FromEnvironment().isEmpty());
}
