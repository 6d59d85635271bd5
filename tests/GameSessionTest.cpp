// SPDX-License-Identifier: MIT
#include "GameSession.h"
#include "GameSessionView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "core/DateTime.h"
#include "history/VysledkyHry.h"
#include "sets/PictureSet.h"
#include "sets/SetFolder.h"
#include "settings/SetupStore.h"
#include "support/BoardFixture.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

constexpr qint64 Second = 1000;

using Field = GameSessionView::StatusField;

// A view that is no window: it keeps what it was shown and answers the end of a game.
class RecordingView : public GameSessionView {
public:
    void ShowStatus(StatusField field, const QString& text) override { status[field] = text; }
    void EnableGameMenus(bool enabled) override { menusEnabled = enabled; }
    bool PlayAgain(const QString& duration, const QStringList& rankingLines) override
    {
        durations << duration;
        return answer(rankingLines);
    }
    QWidget* MessageParent() override { return nullptr; }
    void ShowPictureProgress(int, int) override {}
    void HidePictureProgress() override {}

    std::map<StatusField, QString> status;
    bool menusEnabled = true;
    QStringList durations;
    std::function<bool(const QStringList&)> answer = [](const QStringList&) { return false; };
};

class GameSession_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.paths.dataFolder = data.path();
        env.paths.gameFilesFolder = exe.path();
        WriteGameFilesWithOneSet(exe.path(), QString::fromUtf8("Zvířátka"));
        env.clock.now = EncodeDateTime(QDate(2026, 12, 15), QTime(10, 0));
        TIntList folders;
        ScanSetFolders(exe.path() + QStringLiteral("/sets/"), folders);
        const QList<PictureSetEntry> sets = ReadSetNames(folders, SetFolder::OwnLanguage);
        ASSERT_EQ(sets.size(), 1);
        set = sets.front();
        session = std::make_unique<GameSession>(env.platform, setup, panel, view);
    }
    void TearDown() override
    {
        session.reset();
        EXPECT_TRUE(env.dialogs.messages.empty());
    }
    void Wait(qint64 ms)
    {
        env.clock.now += static_cast<double>(ms) / MSecsPerDay;
        env.timers.advance(ms);
    }

    TestPlatform env;
    QTemporaryDir data;
    QTemporaryDir exe;
    SetupStore setup{QString()};
    TPanel panel;
    RecordingView view;
    PictureSetEntry set;
    std::unique_ptr<GameSession> session;
};

} // namespace

TEST_F(GameSession_, ReportsTheGameToItsViewPanelByPanel)
{
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_EQ(view.status, (std::map<Field, QString>{
                               {Field::CardsLeft, QStringLiteral("Zbývá karet: --")},
                               {Field::ActivePlayer, QStringLiteral("Aktivní hráč: --")}}));

    KeptGame users;
    users.players = {{QStringLiteral("Eva"), PlayerRole::User, 0},
                     {QStringLiteral("Adam"), PlayerRole::User, 0}};
    session->ApplyKeptGame(users);
    session->StartGame({set, 2, 0});
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_EQ(view.status.count(Field::GameTime), 0u) << "the clock writes the time";
    EXPECT_EQ(view.status[Field::CardsLeft], QStringLiteral("Zbývá karet: 16"));
    EXPECT_EQ(view.status[Field::Scores], QStringLiteral("Skóre hráčů: [0 : 0]"));
    EXPECT_EQ(view.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: 1 - Eva (Uživatel)"));
    Wait(GameSession::GameTimerInterval);
    EXPECT_EQ(view.status[Field::GameTime], QStringLiteral("Čas hry: 00:00:01"));

    session->StopSession();
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_EQ(view.status[Field::CardsLeft], QStringLiteral("Zbývá karet: --"));
    EXPECT_EQ(view.status[Field::Scores], QStringLiteral("Skóre hráčů: [0 : 0]"));
    Wait(GameSession::GameTimerInterval);
    EXPECT_EQ(view.status[Field::GameTime], QStringLiteral("Čas hry: 00:00:01"))
        << "the clock stops with the game";
}

// "Hrát znovu" deals what the finished game was dealt with, not the defaults of a new session.
TEST_F(GameSession_, EndOfGameIsRecordedThenAskedAndPlaysTheSameOptionsAgain)
{
    KeptGame computers;
    computers.players = {{QStringLiteral("Alfa"), PlayerRole::Computer, 4},
                         {QStringLiteral("Beta"), PlayerRole::Computer, 4}};
    session->ApplyKeptGame(computers);
    const double start = env.clock.now;
    session->StartGame({set, 2, 1});
    int asked = 0;
    view.answer = [&](const QStringList& rankingLines) {
        ++asked;
        EXPECT_FALSE(session->GameRunning());
        EXPECT_FALSE(view.menusEnabled);
        EXPECT_EQ(view.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: --"));
        EXPECT_EQ(rankingLines.size(), 2);
        EXPECT_EQ(session->History().Count(), 1) << "recorded before the question";
        return asked == 1;
    };
    for (int step = 0; step < 3000 && asked == 0; ++step)
        Wait(Second);
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(view.durations, QStringList{env.formats.DurationToText(env.clock.now - start)});

    ASSERT_TRUE(session->GameRunning());
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_EQ(session->Board().PlayerCount(), 2);
    EXPECT_EQ(session->Board().Cards().FaceDownCount(), 36);
    EXPECT_EQ(session->History().Items(0)->PictureSetName, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(session->History().Items(0)->BoardSize, 1);
}
