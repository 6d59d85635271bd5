// SPDX-License-Identifier: MIT
#include "CoJeNovehoU.h"
#include "GameSession.h"
#include "GuestBoard.h"
#include "KonecHryU.h"
#include "MainFormU.h"
#include "NastaveniU.h"
#include "QtDialogs.h"
#include "QuitSignals.h"
#include "SitovaHraU.h"
#include "TableSeats.h"
#include "VysledkyU.h"
#include "board/BoardAccess.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"
#include "cards/CardView.h"
#include "core/DateTime.h"
#include "history/VysledkyHry.h"
#include "net/FakeNetwork.h"
#include "net/FakeNetworkLinks.h"
#include "records/GameRecords.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "sets/SetDigest.h"
#include "support/AccessibleEventLog.h"
#include "support/BoardFixture.h"
#include "support/CardClick.h"
#include "support/Child.h"
#include "support/LockHolder.h"
#include "support/NumberedFaces.h"
#include "support/QtPrinters.h"
#include "support/SetIni.h"
#include "support/UserInput.h"
#include "tls/TableCode.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <csignal>
#include <cstdlib>

namespace {

// Wait and the timers count in milliseconds, so times in the tests are written as multiples of
// this.
constexpr qint64 Second = 1000;

// Clicks a button by its object name and insists that it is visible, so a hidden button cannot be
// pressed by accident. BitBtn1 confirms or closes a dialog and BitBtn2 cancels the options;
// Button1 plays again at the end of a game but only closes the About dialog. A failed assertion
// returns from here, not from the test.
void Press(QWidget& dialog, const char* button)
{
    QPushButton* target = Child<QPushButton>(dialog, button);
    ASSERT_TRUE(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
}

// Runs the real main window on a test platform with scripted dialogs, a clock and timers moved by
// hand, and temporary folders. Dialogs open inside the call that causes them, so their answers
// have to be queued beforehand: modalSteps takes one function for each dialog, in the order they
// open, and answers holds the replies to questions. A dialog without a step counts as cancelled.
// After the action a test reads the board, the status texts and the recorded messages.
class MainForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Folders, the picture set and the clock are ready before the window is built, since it
        // looks for sets and history as it starts. A test that changes one of these for the start
        // has to close the window and open it again.
        env.paths.dataFolder = data.path();
        env.paths.gameFilesFolder = exe.path();
        WriteGameFilesWithOneSet(exe.path(), QString::fromUtf8("Zvířátka"));
        env.clock.now = EncodeDateTime(QDate(2026, 12, 15), QTime(10, 0));
        Open();
    }
    // A history file that cannot be read, in the data folder; its path.
    QString WriteUnreadableHistory()
    {
        const QString file = data.path() + QStringLiteral("/Kartix/vysledky.ini");
        // Opening a file for writing does not create its folder, so the folder comes first.
        QDir().mkpath(data.path() + QStringLiteral("/Kartix"));
        QFile garbage(file);
        EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x01\x02 no history");
        return file;
    }
    void Open()
    {
        // The new window is built before the assignment destroys the old one. A test in which the
        // old window has to finish saving before the new one reads calls form.reset() first.
        form = std::make_unique<TMainForm>(env.platform);
        form->PlaceOnScreen();
        form->show();
    }
    void TearDown() override { form.reset(); }

    void Trigger(const char* action) { form->Action(action)->trigger(); }
    // Answers the next options dialog: players, board size, then OK.
    void ChooseOptions(int players, int boardSize,
                       const std::function<void(QDialog&)>& more = nullptr)
    {
        // Captures by value, because the step runs only when the dialog opens, after this call has
        // returned. Extra choices run after the players and the size are set and before OK is
        // pressed, so they can rely on the number of player tabs.
        env.dialogs.modalSteps.push_back([=](QDialog& dialog) {
            // Typing the number picks the item as a user would.
            QTest::keyClick(Child<QComboBox>(dialog, "cbPocetHracu"),
                            static_cast<char>('0' + players));
            // Picks the size by its place in the list: 0 is 4 x 4 with 16 cards and 1 is 6 x 6
            // with 36.
            Child<QComboBox>(dialog, "cbVelikostHracihoPole")->setCurrentIndex(boardSize);
            if (more)
                more(dialog);
            Press(dialog, "BitBtn1");
        });
    }
    // Goes through the menu and the options dialog as a user does. If a game is running the window
    // asks first, so a yes has to be queued before this call.
    void StartUserGame(int players = 1, int boardSize = 0)
    {
        ChooseOptions(players, boardSize);
        Trigger("mmNovaHra");
        ASSERT_TRUE(Board().GameRunning());
    }
    THraciPlocha& Board() { return form->Board(); }
    TKarta& Card(int index) { return *Board().Cards().Items(index); }
    // Looks up a card and its partner, clicks both and lets the turning animation finish. Only the
    // timers move and not the clock, so pairs take no game time, which keeps the expected
    // durations simple. The pair that ends a game opens the dialog before this returns, so its
    // step must already be queued.
    void PlayPair()
    {
        const int card = AvailableCard(Board().Cards());
        const int partner = PartnerOf(Board().Cards(), card);
        ClickCard(Card(card));
        ClickCard(Card(partner));
        env.timers.advance(13 * TKarta::AnimationInterval);
    }
    // Moves both clocks: the game clock's date-time and the timers.
    void Wait(qint64 ms)
    {
        // The clock counts in days, so 1000 ms add 1/86400. It moves before the timers, so that a
        // tick fired by them already reads the new time.
        env.clock.now += static_cast<double>(ms) / MSecsPerDay;
        env.timers.advance(ms);
    }
    // Gives copies of the messages of one kind in the order they appeared, so the result stays the
    // same when more messages come later.
    std::vector<ScriptedDialogs::Message> Messages(ScriptedDialogs::Kind kind)
    {
        std::vector<ScriptedDialogs::Message> found;
        for (const auto& message : env.dialogs.messages) {
            if (message.kind == kind)
                found.push_back(message);
        }
        return found;
    }

    TestPlatform env;
    QTemporaryDir data;
    QTemporaryDir exe;
    // Declared last and so destroyed first: the window uses the platform and saves into the
    // folders above.
    std::unique_ptr<TMainForm> form;
};

} // namespace

TEST_F(MainForm, StartsWithNoGameAndTheGameMenusDisabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kartix"));
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: --"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů:"));
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: --"));
    // These three need a running game, while the group below works without one.
    for (const char* action : {"mmPrerusitHru", "mmNastaveni", "mmNahodnaNapoveda"})
        EXPECT_FALSE(form->Action(action)->isEnabled()) << action;
    for (const char* action : {"mmNovaHra", "mmVysledkyHry", "mmKonec", "mmNapoveda"})
        EXPECT_TRUE(form->Action(action)->isEnabled()) << action;
    EXPECT_EQ(form->Action("mmNovaHra")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(form->Action("mmNahodnaNapoveda")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Board().PlayerCount(), 1);
    EXPECT_EQ(form->SetFolders().Count(), 1);
}

TEST_F(MainForm, CtrlQQuitsAsWellAsAltF4)
{
    EXPECT_EQ(form->Action("mmKonec")->shortcuts(),
              QList<QKeySequence>(
                  {QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Sent to the window and not to the action, so this checks that the shortcut really reaches
    // the action. That needs an active window, hence the wait before.
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainForm, OffersThePlayersOwnSetsAfterTheInstalledOnes)
{
    // The player's set has the same name as the installed one, so only the folder tells the two
    // apart and the test compares folders throughout.
    const QString own = data.path() + QStringLiteral("/Kartix/sets/moje");
    QDir().mkpath(own);
    WriteTestPictureSet(own);
    WriteSetIni(own, SetIni(QString::fromUtf8("Zvířátka")));
    form.reset();
    Open();

    ASSERT_EQ(form->SetFolders().Count(), 2);
    EXPECT_EQ(form->SetFolders().TextItem(0), exe.path() + QStringLiteral("/sets/zvirata"));
    EXPECT_EQ(form->SetFolders().TextItem(1), own);
    ChooseOptions(1, 0, [](QDialog& dialog) {
        QComboBox* sets = Child<QComboBox>(dialog, "cbPictureSets");
        ASSERT_EQ(sets->count(), 2);
        // The list in the dialog has the same order as the set folders, so index 1 is the player's
        // own set.
        sets->setCurrentIndex(1);
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(Board().GameRunning());
    EXPECT_EQ(form->Nastaveni().SelectedPictureSet()->folder, own);
}

TEST_F(MainForm, UserGamePlayedByClicksFillsTheStatusBarAndPlaysAgainFromTheLastFlip)
{
    StartUserGame();
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 16"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [0]"));
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: 1 - Hráč č.1 (Uživatel)"));
    // The game time appears with the first full second: nothing at 999 ms, 00:00:01 one
    // millisecond later.
    Wait(999);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
    Wait(1);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry: 00:00:01"));

    PlayPair();
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 14"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [1]"));
    // Seven pairs are done after this loop; the eighth is left for later, so that its dialog finds
    // the step queued below.
    for (int pair = 1; pair < 7; ++pair)
        PlayPair();
    // One second has passed already and 124 follow, so the dialog has to show 125 seconds,
    // 00:02:05.
    Wait(2 * 60 * Second + 4 * Second);

    bool playedAgain = false;
    // Runs inside the last PlayPair, while the dialog is open. At that moment the game is over
    // already and the status bar shows the final score with no cards left and no active player.
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        auto& end = dynamic_cast<TKonecHry&>(dialog);
        EXPECT_EQ(end.lbCasHry()->text(), QStringLiteral("00:02:05"));
        ASSERT_EQ(end.lvVysledky()->topLevelItemCount(), 1);
        const QTreeWidgetItem* row = end.lvVysledky()->topLevelItem(0);
        EXPECT_EQ(row->text(0), QStringLiteral("1."));
        EXPECT_EQ(row->text(1), QStringLiteral("Hráč č.1"));
        EXPECT_EQ(row->text(2), QStringLiteral("8"));
        EXPECT_FALSE(Board().GameRunning());
        EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: --"));
        EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [8]"));
        EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: --"));
        Press(dialog, "Button1");
        playedAgain = true;
    });
    PlayPair();
    // Proves that the step ran at all; without it none of the checks inside the step would count.
    ASSERT_TRUE(playedAgain);
    // Playing again deals a new game straight from the dialog, with no options dialog between. The
    // old time stays in the status bar because only a tick rewrites it.
    EXPECT_TRUE(Board().GameRunning());
    EXPECT_EQ(Board().Cards().FaceDownCount(), 16);
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [0]"));
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry: 00:02:05")) << "until the first tick";
    ASSERT_EQ(form->History().Count(), 1);
    EXPECT_EQ(form->History().Items(0)->PictureSetName, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(form->Records().Count(), 1) << "the statistics count it at once";
    EXPECT_TRUE(QFile::exists(env.paths.HistoryFile())) << "saved at the end, not at exit";
    EXPECT_EQ(form->History().Items(0)->Players.Items(0)->Score(), 8);
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Error).empty());
}

TEST_F(MainForm, ComputerOnlyGameEndsByItselfAndIsRecorded)
{
    // The dialog edits one player at a time, the one whose tab is chosen. The first player's tab
    // is open at the start, so only the second needs a click before the role is changed.
    ChooseOptions(2, 0, [](QDialog& dialog) {
        ClickRadio(Child<QRadioButton>(dialog, "rbPocitac"));
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 1);
        ClickRadio(Child<QRadioButton>(dialog, "rbPocitac"));
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(Board().GameRunning());
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: 1 - Hráč č.1 (Počítač)"));
    int rows = 0;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        rows = dynamic_cast<TKonecHry&>(dialog).lvVysledky()->topLevelItemCount();
        Press(dialog, "BitBtn1");
    });
    // The limit on steps makes a game that stalls fail at the check below and not hang the run.
    for (int step = 0; step < 1000 && Board().GameRunning(); ++step)
        Wait(Second);
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(form->History().Count(), 1);
    EXPECT_EQ(Board().Cards().FaceUpCount(), 16) << "the finished board stays on the panel";
}

TEST_F(MainForm, ComputerWaitsForSpeechOnlyWhenChosenAndOnlyWhileNewsIsBeingSaid)
{
    // A player who sees the board: no screen reader listens.
    env.announcer.listening = false;
    EXPECT_FALSE(form->ComputerWaitsForSpeech()) << "the usual pace unless chosen";
    // The first two cases keep the usual pace, either because the option is off or because nothing
    // is being said. Only the option together with speech holds the computer back.
    struct Case {
        bool waits;
        bool speaking;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "waits " << c.waits << ", speaking " << c.speaking);
        // A new window for each case starts with the option off, so one click is enough to turn it
        // on and no earlier game is in the way.
        Open();
        QAction* option = form->Action("mmPocitacCeka");
        ASSERT_TRUE(option->isCheckable());
        if (c.waits)
            option->trigger();
        EXPECT_EQ(form->ComputerWaitsForSpeech(), c.waits);
        env.announcer.speaking = c.speaking;
        ChooseOptions(
            1, 0, [](QDialog& dialog) { ClickRadio(Child<QRadioButton>(dialog, "rbPocitac")); });
        Trigger("mmNovaHra");
        // The two timers are read at the start of the turn: the first card comes after the first
        // interval, the second after the second interval, both counted from that start. One
        // millisecond short of it the second card must still be hidden.
        const qint64 first = Board().FirstMoveTimer().interval();
        const qint64 second = Board().SecondMoveTimer().interval();
        Wait(first);
        if (!c.waits || !c.speaking) {
            EXPECT_EQ(Board().RevealIndex(), 0);
            Wait(second - first - 1);
            EXPECT_EQ(Board().RevealIndex(), 0);
            Wait(1);
            EXPECT_EQ(Board().RevealIndex(), 1);
            continue;
        }
        // Each card waits for the news before it, then comes at the next look.
        for (int card = 0; card < 2; ++card) {
            Wait(10 * Second);
            // RevealIndex is -1 before the first card and 0 after it, so card - 1 means that this
            // card has not come yet, even after ten seconds.
            EXPECT_EQ(Board().RevealIndex(), card - 1) << "nothing while news is being said";
            env.announcer.speaking = false;
            // Counts the milliseconds from the end of speech to the card. It has to be more than
            // 0, as the board notices silence only when it looks again, and the loop gives it at
            // most one HoldPoll.
            qint64 waited = 0;
            for (; Board().RevealIndex() < card && waited < THraciPlocha::HoldPoll; ++waited)
                Wait(1);
            EXPECT_EQ(Board().RevealIndex(), card);
            EXPECT_GT(waited, 0);
            // Speech starts again before the second card is due, so that card has to wait for its
            // own silence as well.
            env.announcer.speaking = true;
        }
    }
}

TEST_F(MainForm, NewGameDuringAGameAsksAndCancelledOptionsRestoreThePlayers)
{
    StartUserGame(2);
    PlayPair();
    const QString scores = form->StatusText(2);

    // A no to the question leaves the running game alone and opens no options.
    env.dialogs.answers = {false};
    Trigger("mmNovaHra");
    EXPECT_TRUE(Board().GameRunning());
    EXPECT_TRUE(env.dialogs.modalSteps.empty());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text,
              QStringLiteral("Právě probíhá hra. Pokud chcete zahájit novou hru, musíte tuto "
                             "přerušit.\n\nOpravdu zahájit novou hru?"));
    EXPECT_EQ(env.dialogs.messages[0].caption, QStringLiteral("Kartix"));

    env.dialogs.answers = {true};
    // While the dialog is open the board holds four players so that each can be edited; cancelling
    // has to bring back the two that played.
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(Board().PlayerCount(), 4);
        Press(dialog, "BitBtn2");
    });
    Trigger("mmNovaHra");
    // The yes to the question already ended the game, so cancelling the options does not bring it
    // back. Its cards and scores stay on view.
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(Board().PlayerCount(), 2);
    EXPECT_EQ(Board().Cards().FaceUpCount(), 2) << "the interrupted game's cards stay";
    EXPECT_EQ(form->StatusText(2), scores);
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 14")) << "no refresh";
    EXPECT_FALSE(form->Action("mmPrerusitHru")->isEnabled());
}

TEST_F(MainForm, InterruptingAGameRecordsNothing)
{
    StartUserGame();
    env.dialogs.answers = {true};
    Trigger("mmPrerusitHru");
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(env.dialogs.messages.back().text, QStringLiteral("Opravdu přerušit aktuální hru?"));
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: --"));
    EXPECT_EQ(form->History().Count(), 0);
    // Five seconds without a game: had the tick gone on, a time would appear in the status bar.
    Wait(5 * Second);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
}

TEST_F(MainForm, OptionsDuringAGameTurnThePlayerOnTurnIntoAComputerThatPlays)
{
    StartUserGame();
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // The number of players is locked during a game, but a player's role may change, even for
        // the one on turn.
        EXPECT_FALSE(Child<QComboBox>(dialog, "cbPocetHracu")->isEnabled());
        ClickRadio(Child<QRadioButton>(dialog, "rbPocitac"));
        Press(dialog, "BitBtn1");
    });
    Trigger("mmNastaveni");
    EXPECT_EQ(Board().CurrentPlayer().Role(), PlayerRole::Computer);
    // The computer has to take over the turn already under way without a further click, so after
    // two seconds at least one card is no longer face down.
    Wait(2 * Second);
    EXPECT_LT(Board().Cards().FaceDownCount(), 16);
}

TEST_F(MainForm, HistoryWindowShowsTheRecordedGamesAndClearsThem)
{
    THraci players;
    // Eva is added first with fewer points, so the window has to sort by score: Adam with 5 comes
    // first.
    for (const auto& [name, score] : {std::pair{"Eva", 3}, std::pair{"Adam", 5}}) {
        THrac* player = players.Add();
        player->SetName(QString::fromLatin1(name));
        player->SetScore(score);
    }
    const double start = EncodeDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, written as a part of a day because the
    // times count in days. Size 1 is shown as 6 x 6.
    form->History().AddGame(1, players, start, start + 3723.0 / 86400, QStringLiteral("x"));
    QString shown;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        shown = Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText();
        // The first press is answered with no and has to leave the text as it was; the second is
        // answered with yes and empties it.
        env.dialogs.answers = {false, true};
        Press(dialog, "btnVymazat");
        EXPECT_EQ(Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText(), shown);
        Press(dialog, "btnVymazat");
        EXPECT_TRUE(Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText().isEmpty());
    });
    Trigger("mmVysledkyHry");
    EXPECT_EQ(shown, QStringLiteral("Hra ze dne 07.03.2026 09:05:03\n"
                                    "Doba trvání hry: 01:02:03\n"
                                    "Velikost hrací plochy: 6 x 6\n"
                                    "\n"
                                    "1. Adam ... (5)\n"
                                    "2. Eva ... (3)\n"
                                    "\n"
                                    "=========================\n"));
    EXPECT_EQ(env.dialogs.messages.back().text,
              QStringLiteral("Opravdu vymazat historii odehraných her?"));
    EXPECT_EQ(form->History().Count(), 0);
}

// Only games not played with two same pictures say how their pairs were made.
TEST_F(MainForm, HistoryWindowTellsTheWayOfPairsOnlyOfGamesNotPlayedWithTheSamePictures)
{
    THraci players;
    players.Add()->SetName(QStringLiteral("Eva"));
    const double start = EncodeDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    // Two ways have a text of their own, 1 and 2. The plain way 0 and the unknown 7 have to show
    // no line about pairs.
    for (const int pairing : {0, 1, 2, 7})
        form->History().AddGame(0, players, start, start, QStringLiteral("x"))->Pairing = pairing;
    QString shown;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        shown = Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText();
    });
    Trigger("mmVysledkyHry");
    const QStringList games = shown.split(QStringLiteral("=========================\n"));
    // Every game ends with the rule, so splitting four games at it gives four pieces and an empty
    // fifth.
    ASSERT_EQ(games.size(), 5);
    const auto pairsLine = [](const QString& game) {
        for (const QString& line : game.split(u'\n')) {
            if (line.startsWith(QStringLiteral("Dvojice karet")))
                return line;
        }
        // Empty means that the game has no such line, which is what two of the four games must
        // give.
        return QString();
    };
    // Newest first: the last added leads.
    EXPECT_EQ(pairsLine(games[0]), QString()) << "an unknown way is not guessed at";
    EXPECT_EQ(pairsLine(games[1]), QString::fromUtf8("Dvojice karet: dva různé obrázky ze sady"));
    EXPECT_EQ(pairsLine(games[2]), QString::fromUtf8("Dvojice karet: obrázek a slovo"));
    EXPECT_EQ(pairsLine(games[3]), QString());
}

TEST_F(MainForm, HistoryIsWrittenAtCloseAndReadAtTheNextStart)
{
    StartUserGame();
    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "BitBtn1"); });
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    // A second game is started and left running when the window closes. It must not count as
    // played, so the next start finds only the first.
    StartUserGame();
    form.reset();
    const QString file = data.path() + QStringLiteral("/Kartix/vysledky.ini");
    ASSERT_TRUE(QFile::exists(file));
    Open();
    ASSERT_EQ(form->History().Count(), 1) << "the game in progress is not recorded";
    EXPECT_EQ(form->History().Items(0)->Players.Items(0)->Name(), QStringLiteral("Hráč č.1"));
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Warning).empty());
}

TEST_F(MainForm, FinishedGameIsStoredWhenTheEndOfGameDialogOpensAlsoWhileAnotherGameSaves)
{
    const QString folder = data.path() + QStringLiteral("/Kartix");
    const QString file = folder + QStringLiteral("/vysledky.ini");
    // The history's files in its folder and the games a game started then would show.
    const auto stored = [&] {
        // Reads the files with a history object of its own, as another running game would. Its
        // count also takes in games from files waiting beside the main one.
        TVysledkyHry onDisk(env.formats);
        onDisk.LoadFromFile(file);
        return std::pair{QDir(folder).entryList({QStringLiteral("vysledky.ini*")}, QDir::Files),
                         onDisk.Count()};
    };
    std::pair<QStringList, int> atDialog;
    const auto playToTheEnd = [&] {
        // Moves the clock on before each game, so the two games have different start times.
        Wait(Second);
        StartUserGame();
        env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
            // Looks at the disk while the dialog is still open, which shows that the game is
            // stored before the player answers.
            atDialog = stored();
            Press(dialog, "BitBtn1");
        });
        for (int pair = 0; pair < 8; ++pair)
            PlayPair();
    };
    playToTheEnd();
    EXPECT_EQ(atDialog, (std::pair{QStringList{"vysledky.ini"}, 1}));
    QFile history(file);
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const QByteArray afterFirst = history.readAll();
    history.close();

    // Holds the lock as another program would while saving. The second game cannot go into the
    // main file then and has to land in a pending file beside it.
    LockHolder otherSaving(file + QStringLiteral(".lock"));
    ASSERT_TRUE(otherSaving.Held());
    playToTheEnd();
    EXPECT_EQ(
        atDialog,
        (std::pair{QStringList{"vysledky.ini", "vysledky.ini.lock", "vysledky.ini.pending.1"}, 2}));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    // The main file is byte for byte the same as after the first game, yet reading the history
    // above already gave two.
    EXPECT_EQ(history.readAll(), afterFirst);
    history.close();

    otherSaving.Release();
    form.reset();
    // With the lock free, closing the window brings the pending game into the main file and
    // removes the lock and the pending file.
    EXPECT_EQ(stored(), (std::pair{QStringList{"vysledky.ini"}, 2}));
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Warning).empty());
}

TEST_F(MainForm, MissingPictureIsShownInTheErrorBoxAndNoGameRuns)
{
    // The set is still offered because its description is there; the missing picture shows only
    // when the game is started.
    QFile::remove(exe.path() + QStringLiteral("/sets/zvirata/32.bmp"));
    ChooseOptions(1, 0);
    Trigger("mmNovaHra");
    const auto errors = Messages(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, QString::fromUtf8("Neúplná sada obrázků."));
    EXPECT_EQ(errors[0].caption, QStringLiteral("Kartix"));
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_FALSE(form->Action("mmPrerusitHru")->isEnabled());
    EXPECT_EQ(Board().PlayerCount(), 4) << "the players given to the dialog stay";
    Wait(5 * Second);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
}

TEST_F(MainForm, ASecondStartWithTheSameSetReadsNoFileAndAnotherSetFirstFreesTheOldCards)
{
    const QString animals = exe.path() + QStringLiteral("/sets/zvirata");
    const QString shapes = exe.path() + QStringLiteral("/sets/tvary");
    QDir().mkpath(shapes);
    // This set lacks one picture, so starting with it fails. In the dialog it has index 0 and the
    // complete set of animals index 1.
    WriteTestPictureSet(shapes);
    WriteSetIni(shapes, SetIni("Tvary"));
    QFile::remove(shapes + QStringLiteral("/5.bmp"));
    form.reset();
    Open();
    const auto startWithSet = [&](int set) {
        ChooseOptions(1, 0, [set](QDialog& dialog) {
            Child<QComboBox>(dialog, "cbPictureSets")->setCurrentIndex(set);
        });
        Trigger("mmNovaHra");
    };

    startWithSet(1);
    ASSERT_TRUE(Board().GameRunning());
    env.dialogs.answers = {true};
    Trigger("mmPrerusitHru");
    // With all its pictures gone from the disk, the set can start a second game only from what is
    // kept in memory.
    for (int number = 0; number <= 32; ++number)
        ASSERT_TRUE(QFile::remove(animals + QStringLiteral("/%1.bmp").arg(number)));
    startWithSet(1);
    EXPECT_TRUE(Board().GameRunning()) << "the pictures already loaded are dealt again";
    EXPECT_EQ(Board().Cards().Count(), 16);
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Error).empty());

    env.dialogs.answers = {true};
    Trigger("mmPrerusitHru");
    // Changing to the other set frees the cards of the old one before the new pictures are read,
    // so after the failure the board is empty and nothing of the old set is left.
    startWithSet(0);
    const auto errors = Messages(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, QString::fromUtf8("Neúplná sada obrázků."));
    EXPECT_EQ(Board().Cards().Count(), 0) << "the old cards went before the new set was read";

    // The same set that started a moment ago without its files now fails, because it was let go
    // and has to be read from the disk again.
    startWithSet(1);
    EXPECT_FALSE(Board().GameRunning()) << "the first set was let go and is read anew";
    EXPECT_EQ(Messages(ScriptedDialogs::Kind::Error).size(), 2u);
}

TEST_F(MainForm, UnwritableHistoryFolderGivesOneWarningAtTheEndOfTheGame)
{
    // A file with the name of the data folder keeps the folder from being created, so no save can
    // succeed.
    QFile blocker(data.path() + QStringLiteral("/Kartix"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    StartUserGame();
    size_t warnedBeforeTheDialog = 0;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // Counts the warnings at the moment the dialog opens: the player hears of the failed save
        // before the result, and closing the window later adds no second warning.
        warnedBeforeTheDialog = Messages(ScriptedDialogs::Kind::Warning).size();
        Press(dialog, "BitBtn1");
    });
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    EXPECT_EQ(warnedBeforeTheDialog, 1u);
    form.reset();
    const auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, QStringLiteral("Nepodařilo se uložit výsledky odehranýh her."));
    EXPECT_EQ(warnings[0].caption, QStringLiteral("Chyba"));
    // The file in the way must be left as it was and not replaced by a folder.
    QFile kept(data.path() + QStringLiteral("/Kartix"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a folder"));
}

TEST_F(MainForm, HelpMenuOpensTheHelpTheListOfChangesAndAbout)
{
    // The folder is changed after the window was built, so the window has to look the path up when
    // help is asked for. The blank in it checks that the path arrives whole.
    env.paths.gameFilesFolder = exe.path() + QStringLiteral("/with blanks");
    ASSERT_TRUE(QDir(exe.path()).mkdir(QStringLiteral("with blanks")));
    const QString changes = QString::fromUtf8("Kartix – co je nového\n\n- Žluťoučký kůň\n");
    QFile file(exe.path() + QStringLiteral("/with blanks/whatsnew.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(changes.toUtf8());
    file.close();
    StartUserGame();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    Trigger("mmCoJeNoveho");
    // The About dialog is modal and needs its step; the help and the list of changes need none, as
    // they do not hold up the game.
    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "Button1"); });
    Trigger("mmOAplikaci");
    EXPECT_EQ(env.help.helps, QStringList{exe.path() + QStringLiteral("/with blanks/kartix.chm")});
    // The list of changes is shown by the game itself.
    TCoJeNoveho& list = form->CoJeNoveho();
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(list.isModal()) << "the game goes on beside the list";
    EXPECT_EQ(list.Text(), changes);
    EXPECT_EQ(env.dialogs.shown.back(), QStringLiteral("About"));
    EXPECT_TRUE(Board().GameRunning()) << "the game goes on behind the help";
}

TEST_F(MainForm, ListOfChangesIsReadOnlyScrollsAndClosesAndAMissingOneIsReported)
{
    // Two hundred lines are more than the window can show, so the scroll bar must have a range.
    QString longList;
    for (int line = 1; line <= 200; ++line)
        longList += QStringLiteral("- změna %1\n").arg(line);
    QFile file(exe.path() + QStringLiteral("/whatsnew.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(longList.toUtf8());
    file.close();
    Trigger("mmCoJeNoveho");
    TCoJeNoveho& list = form->CoJeNoveho();
    ASSERT_TRUE(list.isVisible());
    auto* text = Child<QPlainTextEdit>(list, "memText");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(list.focusWidget(), text) << "the keys move through the list at once";
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "a long list scrolls";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
              QString::fromUtf8("Co je nového?"));
    // A key that would type a letter into an editable text.
    QTest::keyClick(text, Qt::Key_A);
    EXPECT_EQ(list.Text(), longList) << "the player cannot change the list";
    Press(list, "btnZavrit");
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(env.dialogs.messages.empty());

    ASSERT_TRUE(QFile::remove(exe.path() + QStringLiteral("/whatsnew.txt")));
    Trigger("mmCoJeNoveho");
    // The file is gone at the second request. The list window was built before, and it must stay
    // closed and not come up with the old text.
    EXPECT_FALSE(list.isVisible());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const ScriptedDialogs::Message& message = env.dialogs.messages[0];
    EXPECT_EQ(message.kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(message.caption, QStringLiteral("Kartix"));
    // Only the beginning is compared, as the reason after the colon is not fixed by the game's own
    // text.
    EXPECT_TRUE(message.text.startsWith(QString::fromUtf8("Seznam změn „%1/whatsnew.txt“ se "
                                                          "nepodařilo přečíst: ")
                                            .arg(exe.path())))
        << message.text.toStdString();
}

TEST_F(MainForm, EmptyPanelTellsHowToBeginUntilTheFirstDealAndNeverAgain)
{
    auto* panel = Child<TPanel>(*form, "Panel1");
    AccessibleEventLog events;
    const QString hint =
        QString::fromUtf8("Novou hru začnete klávesami Ctrl+N nebo v nabídce Hra → Nová hra...");
    EXPECT_EQ(panel->Hint(), hint);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(panel);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Description), hint) << "a screen reader reads it once";
    EXPECT_EQ(board->childCount(), 0) << "the hint adds nothing to the board's table";
    EXPECT_TRUE(panel->findChildren<QWidget*>().isEmpty()) << "nothing that could take the focus";
    const QImage painted = panel->grab().toImage();
    // Counts the pixels clearly brighter than the dark panel. The limit of 50 tells drawn text
    // from an empty panel without depending on the font.
    int bright = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            bright += qGray(painted.pixel(x, y)) > 160 ? 1 : 0;
    EXPECT_GT(bright, 50) << "the text is drawn on the dark panel";

    // A cancelled options dialog deals nothing: the hint stays.
    Trigger("mmNovaHra");
    EXPECT_EQ(panel->Hint(), hint);

    StartUserGame();
    // The first deal removes the hint for the rest of the run and puts the board's own description
    // in its place. Both happen in one step, so a screen reader gets a single change of
    // description.
    EXPECT_TRUE(panel->Hint().isEmpty());
    EXPECT_EQ(board->text(QAccessible::Description), BoardNews::Description())
        << "until the start of the game is told, the keys in full";
    EXPECT_EQ(events.Count(panel, QAccessible::DescriptionChanged), 1);
    env.dialogs.answers.push_back(true);
    Trigger("mmPrerusitHru");
    ASSERT_FALSE(Board().GameRunning());
    EXPECT_TRUE(panel->Hint().isEmpty()) << "once dealt, the panel stays as it is";
}

TEST_F(MainForm, HistoryOfANewAccountIsSavedWithTheWholeFolderPathCreated)
{
    // Closes the window before the folder changes, so that the history of the old window does not
    // go to the new place.
    form.reset();
    env.paths.dataFolder = data.path() + QStringLiteral("/home/.local/share");
    Open();
    THraci players;
    players.Add()->SetScore(8);
    form->History().AddGame(0, players, env.clock.now, env.clock.now, QStringLiteral("x"));
    form.reset();
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Warning).empty());
    EXPECT_TRUE(QFile::exists(env.paths.dataFolder + QStringLiteral("/Kartix/vysledky.ini")));
}

TEST_F(MainForm, UnreadableHistoryIsMovedAsideAndTheUserToldOnce)
{
    // A window saves its history when it goes, so the one from SetUp has to be closed before the
    // unreadable file is put in place.
    form.reset();
    const QString file = WriteUnreadableHistory();
    Open();
    form.reset();
    // The second start finds the file already moved aside and has nothing more to report, so there
    // is one warning for both starts.
    Open();
    form.reset();
    const auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(file + QStringLiteral(".bak")))
        << warnings[0].text.toStdString();
    QFile moved(file + QStringLiteral(".bak"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("\x01\x02 no history"));
}

TEST_F(MainForm, QuitSignalWhileTheMovedHistoryBoxIsOpenEndsTheStartAndKeepsTheCopy)
{
    // The window from SetUp goes first, so that nothing is saved over the unreadable file written
    // next.
    form.reset();
    const QString file = WriteUnreadableHistory();
    // As the program starts: the signal comes while the box waits in its own event loop.
    QuitSignals quit;
    // Called while a message box is open. The signal is raised there and events are processed
    // until it has arrived, which stands in for the loop in which a real box waits.
    env.dialogs.whileOpen = [&](const ScriptedDialogs::Message&) {
        std::raise(SIGTERM);
        // Only a guard against a signal that never arrives.
        for (int round = 0; round < 100000 && !quit.Arrived(); ++round)
            QCoreApplication::processEvents();
    };
    form = std::make_unique<TMainForm>(env.platform);
    // Only the box of the start may raise the signal, so the hook is taken away again.
    env.dialogs.whileOpen = nullptr;
    ASSERT_TRUE(quit.Arrived()) << "the program ends before its event loop";
    EXPECT_EQ(Messages(ScriptedDialogs::Kind::Warning).size(), 1u);
    // The program ends: the main window goes and saves the history it holds.
    form.reset();
    QFile moved(file + QStringLiteral(".bak"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("\x01\x02 no history"));
    // The file was moved aside and no game was played, so closing must neither write a new history
    // nor touch the copy.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(MainForm, TheWarningNamesTheCopyThatAMovedHistoryReplacedAndThePendingFilesMoved)
{
    form.reset();
    const QString file = data.path() + QStringLiteral("/Kartix/vysledky.ini");
    QDir().mkpath(data.path() + QStringLiteral("/Kartix"));
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    // Takes every name a copy could get: the plain .bak and the numbered ones, which together are
    // the 10 that the warning counts. The next copy can only replace one of them.
    write(file + QStringLiteral(".bak"), "copy");
    for (int n = 1; n <= HistoryFile::MaxCopyNumber; ++n)
        write(file + QStringLiteral(".bak.") + QString::number(n), "copy");
    write(file, "\x01 no history");
    // A pending file that cannot be read is moved aside on its own and gets its own warning, hence
    // two warnings in all.
    write(file + QStringLiteral(".pending.4"), "\x01 no games");
    Open();
    form.reset();
    Open();
    const auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 2u) << "told once";
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("\n\nVšech 10 jmen pro kopie")))
        << warnings[0].text.toStdString();
    EXPECT_TRUE(warnings[1].text.contains(file + QStringLiteral(".pending.4.bak")))
        << warnings[1].text.toStdString();
}

TEST_F(MainForm, AHistoryThatIsNoFileIsReportedOnceAndLeftAsItIs)
{
    form.reset();
    const QString file = data.path() + QStringLiteral("/Kartix/vysledky.ini");
    // A folder stands where the history file should be. The folder inside it shows later whether
    // anything was moved or removed.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/kept")));
    Open();
    StartUserGame();
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    form.reset();
    const auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    // One warning comes at the start, because the history cannot be read, and one when the
    // finished game cannot be saved. Closing the window adds no third.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("je něco jiného než soubor")))
        << warnings[0].text.toStdString();
    EXPECT_EQ(warnings[1].text, QStringLiteral("Nepodařilo se uložit výsledky odehranýh her."))
        << "a finished game is not kept, and said once";
    EXPECT_TRUE(QFileInfo(file + QStringLiteral("/kept")).isDir());
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".bak")));
}

TEST_F(MainForm, QuitSignalClosesEveryBoxAndDialogAndTheHistoryIsSaved)
{
    StartUserGame();
    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "BitBtn1"); });
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    // One dialog without a parent and one box owned by the main window, both open without a loop
    // of their own. The signal has to close them as well as the box that waits.
    QDialog parentless;
    parentless.show();
    auto* owned =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Kartix"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No, form.get());
    owned->show();

    // The signal arrives while the error box of a failed start waits in its own event loop.
    QuitSignals quit;
    // The signal comes before the event loop runs, so it has to be kept until exec() starts.
    std::raise(SIGTERM);
    QObject context;
    bool boxClosed = false;
    // Queued, so that the error box opens inside the running event loop and waits in a nested one,
    // as it would in the program. The closing has to end both loops.
    QMetaObject::invokeMethod(
        &context,
        [&] {
            QtDialogs().Error(nullptr, QString::fromUtf8("Neúplná sada obrázků."),
                              QStringLiteral("Kartix"));
            boxClosed = true;
        },
        Qt::QueuedConnection);
    // Should the signal leave a window open, this ends the loops after so many rounds.
    int rounds = 0;
    // Queues itself again on every round and so counts how often the loops turn. After 20000
    // rounds it hides all windows and leaves with code 1, which makes the check of exec() fail
    // instead of hanging the run.
    std::function<void()> watchdog = [&] {
        if (++rounds < 20000) {
            QMetaObject::invokeMethod(&context, watchdog, Qt::QueuedConnection);
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(1);
    };
    watchdog();
    EXPECT_EQ(QApplication::exec(), 0);
    // Set after the box has returned, so it shows that the nested loop ended in the ordinary way.
    EXPECT_TRUE(boxClosed);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    form.reset();
    // A history object of its own reads the file back, to see what was really written when the
    // window closed.
    TVysledkyHry saved(env.formats);
    saved.LoadFromFile(data.path() + QStringLiteral("/Kartix/vysledky.ini"));
    EXPECT_EQ(saved.Count(), 1);
}

TEST_F(MainForm, HistoryWindowShowsADateTheFileHeldUnreadableAsItWas)
{
    THraci players;
    TVysledekHry* record = form->History().AddGame(0, players, 0, 0, QStringLiteral("x"));
    // The text that the file held in place of a readable start. The window shows it unchanged and
    // calls the duration unknown, since no times can be worked out from it.
    record->GameStartText = QStringLiteral("05. %b 2026 kl. 21.07 %z");
    QString shown;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        shown = Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText();
    });
    Trigger("mmVysledkyHry");
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Hra ze dne 05. %b 2026 kl. 21.07 %z\n"
                                                "Doba trvání hry: neznámá\n")))
        << shown.toStdString();
}

TEST_F(MainForm, BoardHasTheFocusInAGameAndAfterADialogAndTheShortcutsStillWork)
{
    // Keyboard focus and shortcuts need an active window, so the window is activated before the
    // game starts and again after the dialog.
    QApplication::setActiveWindow(form.get());
    StartUserGame();
    ASSERT_TRUE(Child<TPanel>(*form, "Panel1")->hasFocus())
        << "a new game gives the board the focus";
    // The marked card starts at 0, so one step to the right gives 1; the key has reached the board
    // and not a menu or a button.
    QTest::keyClick(Child<TPanel>(*form, "Panel1"), Qt::Key_Right);
    EXPECT_EQ(BoardAccess::Of(Child<TPanel>(*form, "Panel1"))->Focus().FocusIndex(), 1);

    Trigger("mmVysledkyHry");
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(Child<TPanel>(*form, "Panel1")->hasFocus()) << "back to the board after a dialog";

    // The number of dialogs shown so far. Ctrl+N may ask its question but must not open the
    // options as long as nobody says yes.
    const int before = static_cast<int>(env.dialogs.shown.size());
    QTest::keyClick(Child<TPanel>(*form, "Panel1"), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(static_cast<int>(env.dialogs.shown.size()), before)
        << "Ctrl+N during a game asks first";
    ASSERT_FALSE(env.dialogs.messages.empty());
    EXPECT_EQ(env.dialogs.messages.back().kind, ScriptedDialogs::Kind::Question);
    QTest::keyClick(Child<TPanel>(*form, "Panel1"), Qt::Key_F5);
    EXPECT_TRUE(Board().HintActive()) << "F5 from the board";
}

TEST_F(MainForm, StatusBarPanelsAreReadWithTheirTextButSendNoNameChanges)
{
    StartUserGame(2);
    // Starts listening only once the game runs, so that the changes at the deal are not counted.
    AccessibleEventLog events;
    std::vector<QLabel*> panels;
    for (int i = 0; i < 4; ++i)
        panels.push_back(
            Child<QLabel>(*form, QStringLiteral("sbPanel%1").arg(i).toLatin1().constData()));
    PlayPair();
    const int card = AvailableCard(Board().Cards());
    ClickCard(Card(card));
    // A miss after a pair: player 1 has scored once and the turn passes to player 2, so both the
    // score panel and the active player change during the log.
    ClickCard(Card(NonPartnerOf(Board().Cards(), card)));
    // The miss has to finish turning up and then be turned back before the next player is on turn.
    Wait(13 * TKarta::AnimationInterval + THraciPlocha::FlipBackInterval);
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: 2 - Hráč č.2 (Uživatel)"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [1 : 0]"));
    for (int i = 0; i < 4; ++i) {
        // The status changes all the time, and a name change for each would make a screen reader
        // talk over the game. The text itself must still be right when asked for.
        EXPECT_EQ(events.Count(panels[i], QAccessible::NameChanged), 0) << i;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panels[i])->text(QAccessible::Name),
                  form->StatusText(i))
            << i;
    }
}

TEST_F(MainForm, DialogsNameEveryControlAndTabThroughItInLayoutOrder)
{
    struct Case {
        QDialog* dialog;
        std::vector<const char*> order;
    };
    auto* options = &form->Nastaveni();
    const Case cases[] = {
        {options,
         {"cbPocetHracu", "cbVelikostHracihoPole", "cbPictureSets", "tcHraci", "leJmenoHrace",
          "rbUzivatel", "tbUrovenPocitace", "BitBtn1", "BitBtn2"}},
        {&form->KonecHry(), {"lbCasHry", "lvVysledky", "Button1", "BitBtn1"}},
        {&form->Vysledky(), {"memoVysledky", "btnVymazat", "btnOK"}},
    };
    // The options dialog is opened directly here and not through the menu, so it has to be given
    // its board and four players first.
    options->SetBoard(&Board());
    Board().SetPlayerCount(4);
    for (const Case& c : cases) {
        c.dialog->show();
        QWidget* widget = c.dialog->findChild<QWidget*>(QString::fromLatin1(c.order.front()));
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->objectName(), QString::fromLatin1(c.order[i]));
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
            EXPECT_FALSE(control->text(QAccessible::Name).isEmpty()) << c.order[i];
            // Follows the focus chain and passes over what Tab would pass over: controls that do
            // not take Tab focus and hidden ones. Without that, labels and pages not shown would
            // count as stops.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
        }
        // After the last control the chain has to lead back to the first, so no further control
        // can hide behind the ones listed.
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(c.order.front())) << "round";
        c.dialog->hide();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QWidget>(*options, "leJmenoHrace"))
                  ->text(QAccessible::Name),
              QString::fromUtf8("Jméno hráče:"));
}

TEST_F(MainForm, MnemonicsOfTheOptionsDialogMoveTheFocus)
{
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        struct Case {
            Qt::Key key;
            const char* target;
        };
        // The box for the number of players comes third, so its key has to bring the focus back
        // from another control. The last key leads to a radio button, which has to take the focus
        // as well.
        for (const Case c :
             {Case{Qt::Key_V, "cbVelikostHracihoPole"}, Case{Qt::Key_S, "cbPictureSets"},
              Case{Qt::Key_H, "cbPocetHracu"}, Case{Qt::Key_P, "rbPocitac"}}) {
            QTest::keyClick(&dialog, c.key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(dialog, c.target)) << c.target;
        }
    });
    Trigger("mmNovaHra");
}

TEST_F(MainForm, LastSetupIsOfferedAgainAfterARestartWithTheSoundSwitchAndTheWindow)
{
    QTemporaryDir config;
    env.paths.configFolder = config.path();
    const QString fruit = exe.path() + QStringLiteral("/sets/ovoce");
    QDir().mkpath(fruit);
    WriteTestPictureSet(fruit);
    WriteSetIni(fruit, SetIni(QStringLiteral("Ovoce")));
    // Without a screen reader, so that the wait is a choice of the player's.
    env.announcer.listening = false;
    // The window from SetUp had no such configuration folder, so a new one is opened that keeps
    // its setup there.
    form.reset();
    Open();
    // Picks values that differ from the defaults: three players, the second board size, the second
    // set and another way of making pairs. A value that was not kept would therefore show.
    ChooseOptions(3, 1, [](QDialog& dialog) {
        Child<QLineEdit>(dialog, "leJmenoHrace")->setText(QStringLiteral("Eva"));
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 1);
        Child<QLineEdit>(dialog, "leJmenoHrace")->setText(QStringLiteral("Adam"));
        ClickRadio(Child<QRadioButton>(dialog, "rbPocitac"));
        Child<QSlider>(dialog, "tbUrovenPocitace")->setValue(3);
        Child<QComboBox>(dialog, "cbPictureSets")->setCurrentIndex(1);
        Child<QComboBox>(dialog, "cbDvojice")->setCurrentIndex(1);
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(Board().GameRunning());
    EXPECT_EQ(Board().CurrentPairing(), Pairing::PictureAndWord);
    const QString file = config.path() + QStringLiteral("/Kartix/kartix.conf");
    EXPECT_TRUE(QFile::exists(file)) << "written when the game starts, not only at the end";
    Trigger("mmZvuky");
    Trigger("mmPocitacCeka");
    // The last changes before closing. Together with the sound and the wait they have to be kept
    // when the window closes, as no further game is started.
    form->setGeometry(40, 30, 500, 400);
    form->close();
    form.reset();

    Open();
    EXPECT_FALSE(form->Action("mmZvuky")->isChecked());
    EXPECT_TRUE(form->ComputerWaitsForSpeech());
    EXPECT_EQ(form->geometry(), QRect(40, 30, 500, 400));
    bool offered = false;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // The list starts at one player, so three players are index 2.
        EXPECT_EQ(Child<QComboBox>(dialog, "cbPocetHracu")->currentIndex(), 2);
        EXPECT_EQ(Child<QComboBox>(dialog, "cbVelikostHracihoPole")->currentIndex(), 1);
        EXPECT_EQ(Child<QComboBox>(dialog, "cbPictureSets")->currentIndex(), 1);
        EXPECT_EQ(Child<QComboBox>(dialog, "cbDvojice")->currentIndex(), 1);
        EXPECT_EQ(Child<QLineEdit>(dialog, "leJmenoHrace")->text(), QStringLiteral("Eva"));
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 1);
        EXPECT_EQ(Child<QLineEdit>(dialog, "leJmenoHrace")->text(), QStringLiteral("Adam"));
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbPocitac")->isChecked());
        EXPECT_EQ(Child<QSlider>(dialog, "tbUrovenPocitace")->value(), 3);
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 2);
        // The third player was never edited and has to come back with the default name, not with
        // that of another player.
        EXPECT_EQ(Child<QLineEdit>(dialog, "leJmenoHrace")->text(), QStringLiteral("Hráč č.3"));
        offered = true;
        Press(dialog, "BitBtn1");
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(offered);
    // A pair would sound if the sounds were on, so an empty record shows that the switch was
    // really applied and not only drawn.
    PlayPair();
    EXPECT_TRUE(env.sounds.played.empty()) << "the sounds stay off";
}

TEST_F(MainForm, BrokenKeptSetupGivesTheDefaultsForWhatIsWrongAndKeepsTheRest)
{
    QTemporaryDir config;
    env.paths.configFolder = config.path();
    QDir().mkpath(config.path() + QStringLiteral("/Kartix"));
    QFile file(config.path() + QStringLiteral("/Kartix/kartix.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Wrong values stand beside good ones: too many players, a set that does not exist, a level
    // out of range and a window far off the screen, but a valid size, name and role. Each value is
    // judged by itself.
    file.write("[Game]\nPlayers=10000\nBoardSize=2\nPictureSet=gone\n"
               "[Player1]\nName=Eva\nRole=1\nLevel=9\n"
               "[Window]\nX=-9000\nY=9000\nWidth=500\nHeight=400\n");
    file.close();
    form.reset();
    Open();

    EXPECT_EQ(Board().PlayerCount(), 1);
    EXPECT_EQ(Board().Players().Items(0)->Name(), QStringLiteral("Eva"));
    EXPECT_EQ(Board().Players().Items(0)->Role(), PlayerRole::Computer);
    // The level 9 falls back to 0 while the name and the role from the same section are kept.
    EXPECT_EQ(Board().Players().Items(0)->Level(), 0);
    EXPECT_EQ(Board().BoardSize(), 2);
    EXPECT_NE(form->size(), QSize(500, 400)) << "a window off every screen is not restored";
    // A window that cannot be restored is placed in the middle of the screen, within a pixel of
    // rounding.
    EXPECT_LE(
        std::abs(form->geometry().center().x() - form->screen()->availableGeometry().center().x()),
        1);
    EXPECT_TRUE(form->Action("mmZvuky")->isChecked());
    EXPECT_EQ(form->Nastaveni().SelectedPictureSet()->name, QString::fromUtf8("Zvířátka"))
        << "a set that is gone gives the first set";
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(MainForm, PlayerIsToldOnceARunThatTheSetupCannotBeKept)
{
    QTemporaryDir config;
    env.paths.configFolder = config.path();
    const QString file = config.path() + QStringLiteral("/Kartix/kartix.conf");
    // Three occasions to save the setup: the sound switch, the start of a game and the closing of
    // the window. All of them fail here, so the player would be told several times if the failure
    // were not remembered.
    const auto playAndClose = [this] {
        Trigger("mmZvuky");
        StartUserGame();
        form->close();
    };

    // Makes a folder where the settings file should be, which cannot be read as a file and must
    // not be replaced.
    ASSERT_TRUE(QDir().mkpath(file));
    form.reset();
    Open();
    auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "told at the start";
    EXPECT_EQ(warnings[0].text,
              QString::fromUtf8("Nastavení hry nelze načíst ze souboru „%1“: na jeho místě je "
                                "složka.\n\nHra začíná s výchozím nastavením. Soubor ponechá, jak "
                                "je, a změny nastavení si do příštího spuštění nezapamatuje.")
                  .arg(QDir::toNativeSeparators(file)));
    EXPECT_EQ(warnings[0].caption, QStringLiteral("Kartix"));
    playAndClose();
    EXPECT_EQ(Messages(ScriptedDialogs::Kind::Warning).size(), 1u) << "and only once";
    EXPECT_TRUE(QFileInfo(file).isDir());

    // A link that leads nowhere is read as no file, and refused at the first change.
    ASSERT_TRUE(QDir(file).removeRecursively());
    ASSERT_TRUE(QFile::link(config.path() + QStringLiteral("/gone.conf"), file));
    form.reset();
    // Forgets the messages of the first run, so that the next count is of the second run alone.
    env.dialogs.messages.clear();
    Open();
    EXPECT_TRUE(env.dialogs.messages.empty());
    playAndClose();
    warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "told again in the next run, once";
    EXPECT_TRUE(warnings[0].text.startsWith(
        QString::fromUtf8("Nastavení hry nelze uložit do souboru „%1“: odkaz nevede na obyčejný "
                          "soubor.\n\n")
            .arg(QDir::toNativeSeparators(file))))
        << warnings[0].text.toStdString();
    // Saving must not write through the link, or a file would appear at the place it points to.
    EXPECT_FALSE(QFileInfo::exists(config.path() + QStringLiteral("/gone.conf")));
}

TEST_F(MainForm, F11TogglesFullScreenAndTheBoardLaysItselfOut)
{
    StartUserGame();
    QAction* fullScreen = form->Action("mmCelaObrazovka");
    ASSERT_TRUE(fullScreen->isCheckable());
    EXPECT_EQ(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
    // Place and card width before full screen; both have to be the same again afterwards, so the
    // way back loses nothing to rounding.
    const QRect normal = form->geometry();
    const int cardWidth = form->View().CardWidth();
    // Looks only at the last card, which lies in the last row and column: if its right and lower
    // edges are inside the panel, the others are too.
    const auto cardsFit = [this] {
        const QWidget* panel = Child<TPanel>(*form, "Panel1");
        const CardView& last = *form->View().CardAt(Board().Cards().Count() - 1);
        return last.Left() + last.Width() <= panel->width() &&
               last.Top() + last.Height() <= panel->height();
    };

    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(fullScreen->isChecked());
    EXPECT_TRUE(cardsFit());

    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(fullScreen->isChecked());
    EXPECT_EQ(form->geometry(), normal);
    EXPECT_EQ(form->View().CardWidth(), cardWidth);
    EXPECT_TRUE(cardsFit());
}

TEST_F(MainForm, MenusOpenWithF10AndCarryMnemonicsOnTheSameCaptions)
{
    const std::vector<std::pair<const char*, QString>> items{
        {"mmNovaHra", QStringLiteral("&Nová hra...")},
        {"mmPrerusitHru", QStringLiteral("&Přerušit aktuální hru")},
        {"mmNastaveni", QStringLiteral("&Možnosti hry...")},
        {"mmNahodnaNapoveda", QStringLiteral("Ná&hodná nápověda")},
        {"mmPocitacCeka", QStringLiteral("Počítač čeká, až &dozní řeč")},
        {"mmVysledkyHry", QStringLiteral("Přehled &odehraných her...")},
        {"mmKonec", QStringLiteral("&Konec")},
        {"mmNapoveda", QStringLiteral("&Nápověda")},
        {"mmCoJeNoveho", QStringLiteral("&Co je nového?")},
        {"mmOAplikaci", QStringLiteral("&O aplikaci...")}};
    // Compares the raw captions with their "&", so moving a mnemonic or changing a word is
    // noticed.
    for (const auto& [name, caption] : items)
        EXPECT_EQ(form->Action(name)->text(), caption);
    QMenuBar* bar = form->menuBar();
    QAccessibleInterface* menus = QAccessible::queryAccessibleInterface(bar);
    ASSERT_EQ(menus->childCount(), 2);
    const std::pair<QString, QString> titles[] = {
        {QStringLiteral("Hra"), QStringLiteral("Alt+H")},
        {QStringLiteral("Nápověda"), QStringLiteral("Alt+N")}};
    for (int i = 0; i < 2; ++i) {
        // The name a screen reader says has no "&"; the key is told separately as the accelerator.
        EXPECT_EQ(menus->child(i)->text(QAccessible::Name), titles[i].first);
        EXPECT_EQ(menus->child(i)->text(QAccessible::Accelerator), titles[i].second);
    }

    QApplication::setActiveWindow(form.get());
    StartUserGame();
    // Sent to the board, which has the focus in a game, so the board must let the key through to
    // the menu bar.
    QTest::keyClick(Child<TPanel>(*form, "Panel1"), Qt::Key_F10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->menu()->objectName(), QStringLiteral("Hra1"));
    EXPECT_TRUE(bar->activeAction()->menu()->isVisible());
    bar->activeAction()->menu()->close();
}

TEST_F(MainForm, KeysTellTheStatusAndTheLastTurnAndARefusedHint)
{
    QApplication::setActiveWindow(form.get());
    StartUserGame(2);
    TPanel* board = Child<TPanel>(*form, "Panel1");
    ASSERT_TRUE(board->hasFocus());
    // Exactly two messages after the first deal: the news of the game, then the description of the
    // keys.
    EXPECT_EQ(env.announcer.messages,
              (QStringList{QStringLiteral("Nová hra, 4 x 4, hráči: Hráč č.1; Hráč č.2. Začíná "
                                          "Hráč č.1."),
                           BoardNews::Description()}))
        << "the keys with the first game of the run";
    Wait(5 * Second);
    QTest::keyClick(board, Qt::Key_S);
    EXPECT_EQ(env.announcer.messages.back(),
              QStringLiteral("Na tahu: Hráč č.1. Skóre: Hráč č.1 má 0, Hráč č.2 má 0. Zbývá "
                             "karet: 16. Čas hry: 00:00:05."));
    const int card = AvailableCard(Board().Cards());
    const int partner = PartnerOf(Board().Cards(), card);
    PlayPair();
    QTest::keyClick(board, Qt::Key_T);
    const QString face = Card(card).FaceName();
    const auto place = [&](int index) {
        // The board has four columns, so index 5 gives 5 / 4 + 1 = row 2 and 5 % 4 + 1 = column 2.
        return QStringLiteral("%1, řádek %2, sloupec %3")
            .arg(face)
            .arg(index / 4 + 1)
            .arg(index % 4 + 1);
    };
    // All three texts are put in by one call to arg, so a percent sign in a picture's name could
    // not be taken for another place to fill.
    EXPECT_EQ(
        env.announcer.messages.back(),
        QStringLiteral("Hráč č.1: %1; %2. Dvojice: %3.").arg(place(card), place(partner), face));

    QTest::keyClick(board, Qt::Key_F5);
    ASSERT_TRUE(Board().HintActive());
    // Lets the hinted cards turn up and back again, so that the second F5 is refused for itself
    // and not because the first hint is still shown.
    Wait(13 * TKarta::AnimationInterval + THraciPlocha::FlipBackInterval);
    QTest::keyClick(board, Qt::Key_F5);
    EXPECT_EQ(env.announcer.messages.back(), QStringLiteral("Nápovědu teď nelze použít."));
}

TEST_F(MainForm, EndOfGameTellsTheResultAndItsRowsAndDurationReadWell)
{
    StartUserGame();
    Wait(65 * Second);
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        auto& end = dynamic_cast<TKonecHry&>(dialog);
        // Read as the first thing in the step, so the result must have been announced by the time
        // the dialog opens, before the player does anything.
        EXPECT_EQ(env.announcer.messages.back(),
                  QStringLiteral("Konec hry. Vítěz: Hráč č.1. 1. Hráč č.1, 8 bodů. Čas trvání "
                                 "hry: 00:01:05."))
            << "told as the dialog opens";
        QTreeWidget* list = end.lvVysledky();
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0)) << "arrows read from the first row";
        QAccessibleInterface* ranking = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(ranking->tableInterface(), nullptr);
        QAccessibleInterface* cell = ranking->tableInterface()->cellAt(0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("1. Hráč č.1, 8 bodů"));
        // The first cell speaks for the whole row. The other cells have to be blank to a screen
        // reader, or the name and the points would be heard twice.
        for (int column = 1; column < 3; ++column)
            EXPECT_TRUE(ranking->tableInterface()
                            ->cellAt(0, column)
                            ->text(QAccessible::Name)
                            .trimmed()
                            .isEmpty())
                << "the row is said once, by its first cell";
        QAccessibleInterface* duration = QAccessible::queryAccessibleInterface(end.lbCasHry());
        EXPECT_EQ(duration->text(QAccessible::Name), QStringLiteral("Čas trvání hry: 00:01:05"));
        EXPECT_TRUE(end.lbCasHry()->focusPolicy() & Qt::TabFocus) << "reachable to hear again";
        // The label is also tied to the duration as a relation, so assistive tools can find it
        // without relying on where it stands.
        const auto labels = duration->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Čas trvání hry:"));
    });
    while (Board().GameRunning())
        PlayPair();
    // The step is gone from the queue, so the dialog opened and the checks above were made.
    EXPECT_TRUE(env.dialogs.modalSteps.empty());
}

TEST_F(MainForm, GameMenuOpensTheStatisticsWithTheGamesPlayed)
{
    QAction* statistics = form->Action("mmStatistiky");
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->text().startsWith(QStringLiteral("&Statistik")));
    EXPECT_TRUE(form->findChild<QMenu*>(QStringLiteral("Hra1"))->actions().contains(statistics));
    StartUserGame();
    // Answers the end of the first game; without it the dialog would be cancelled, and the next
    // step would be taken by the wrong dialog if it were queued too early.
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) { Press(dialog, "BitBtn1"); });
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    int rows = 0;
    env.dialogs.modalSteps.push_back(
        [&](QDialog& dialog) { rows = Child<QTableView>(dialog, "lvHraci")->model()->rowCount(); });
    statistics->trigger();
    EXPECT_EQ(env.dialogs.shown.back(), QStringLiteral("Statistiky"));
    // One game with one player gives one row.
    EXPECT_EQ(rows, 1);
}

TEST_F(MainForm, FasterGameSaysItsRecordAtTheEndAndTheRecordsOutliveAClearedHistory)
{
    // Plays a whole game of the given length and returns the last announcement, which is the one
    // made at the end. All the time passes before the first pair, so the length is the game's
    // duration.
    const auto play = [&](qint64 length) {
        StartUserGame();
        Wait(length);
        env.dialogs.modalSteps.push_back([&](QDialog& dialog) { Press(dialog, "BitBtn1"); });
        for (int pair = 0; pair < 8; ++pair)
            PlayPair();
        return env.announcer.messages.back();
    };
    EXPECT_FALSE(play(60 * Second).contains(QStringLiteral("Nejlepší"))) << "a first time";
    // 30 seconds beat the 60 of the first game. The first had nothing to beat and the 45 of the
    // third are slower than 30, so neither of them may mention a record.
    EXPECT_TRUE(play(30 * Second).endsWith(QStringLiteral(" Nejlepší čas na 4 x 4!")));
    EXPECT_FALSE(play(45 * Second).contains(QStringLiteral("Nejlepší")));

    // The records are kept apart from the history: clearing it leaves all three games in them
    // after a restart.
    form->History().Clear();
    form.reset();
    Open();
    EXPECT_EQ(form->Records().Count(), 3);
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Warning).empty());
}

TEST_F(MainForm, BrokenRecordsFileIsMovedAsideAndTheRecordsAreBuiltAgainFromTheHistory)
{
    form.reset();
    const QString folder = data.path() + QStringLiteral("/Kartix/");
    QDir().mkpath(folder);
    {
        // Writes a good history of two games through an object of its own, then puts an unreadable
        // records file beside it.
        TVysledkyHry history(env.formats);
        THraci players;
        players.Add()->SetName(QStringLiteral("Ema"));
        history.AddGame(0, players, 46000, 46000.001, QStringLiteral("Zvířátka"));
        history.AddGame(1, players, 46001, 46001.001, QStringLiteral("Zvířátka"));
        history.SaveToFile(folder + QStringLiteral("vysledky.ini"));
    }
    QFile broken(folder + QStringLiteral("rekordy.txt"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x01\x02 no records");
    broken.close();

    Open();
    EXPECT_EQ(form->Records().Count(), 2);
    const auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(QDir::toNativeSeparators(folder + "rekordy.txt.bak")))
        << warnings[0].text.toStdString();
    QFile aside(folder + QStringLiteral("rekordy.txt.bak"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("\x01\x02 no records"));
    // The same name again, now for the file that the start wrote anew from the history.
    ASSERT_TRUE(broken.open(QIODevice::ReadOnly));
    EXPECT_TRUE(broken.readAll().startsWith("Kartix records 1\n")) << "built again at once";
}

// The clock counts only the time played; the record's end is its start and that time, and how
// long the game was paused is kept beside it.
// The keys that ask for speech would name the pictures hidden by the pause.
TEST_F(MainForm, TheSpeechKeysDuringAPauseGoOnWithTheGameAndSayNoPicture)
{
    QApplication::setActiveWindow(form.get());
    StartUserGame();
    auto* panel = Child<TPanel>(*form, "Panel1");
    const int shown = AvailableCard(Board().Cards());
    ClickCard(Card(shown));
    // The card is fully turned up before the pause, so there is a picture that the speech keys
    // could give away.
    env.timers.advance(13 * TKarta::AnimationInterval);
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_S}) {
        QTest::keyClick(panel, Qt::Key_P);
        ASSERT_TRUE(Board().Paused());
        const qsizetype before = env.announcer.messages.size();
        QTest::keyClick(panel, key);
        EXPECT_FALSE(Board().Paused()) << key;
        // Looks only at what was said after the key. The key that ends the pause must be used up
        // by that and not also answer with the turn or the status.
        EXPECT_EQ(env.announcer.messages.mid(before), QStringList{QStringLiteral("Hra pokračuje")})
            << key;
    }
    QTest::keyClick(panel, Qt::Key_T);
    EXPECT_TRUE(env.announcer.messages.back().contains(Card(shown).FaceName()))
        << "out of a pause the key says the turn";
}

TEST_F(MainForm, PauseHidesTheCardsStopsTheClockAndAnyKeyOrClickOnTheBoardGoesOn)
{
    // Shortcuts reach an active window only.
    QApplication::setActiveWindow(form.get());
    StartUserGame();
    auto* panel = Child<TPanel>(*form, "Panel1");
    // Counts the card images that are visible: none during a pause and all 16 after it.
    const auto cardsShown = [&] {
        int shown = 0;
        for (int i = 0; i < Board().Cards().Count(); ++i)
            shown += form->View().ImageAt(i)->isVisible() ? 1 : 0;
        return shown;
    };
    const auto shownTime = [&](int seconds) {
        return GameSession::GameTimeText(env.formats.DurationToText(seconds / 86400.0));
    };
    Wait(5 * Second);
    EXPECT_EQ(form->StatusText(0), shownTime(5));
    // A card face up while the game is paused.
    const int shown = AvailableCard(Board().Cards());
    ClickCard(Card(shown));
    env.timers.advance(13 * TKarta::AnimationInterval);
    const auto cardName = [&] {
        return QAccessible::queryAccessibleInterface(form->View().ImageAt(shown))
            ->text(QAccessible::Name);
    };
    ASSERT_TRUE(cardName().contains(Card(shown).FaceName()));

    // One pause of 60 seconds, ended in the way given. It checks that the cover hides the cards,
    // that speech is held back too and that the time stands still, then that all of it returns.
    // The same card stays face up through every pause.
    const auto pausedFor = [&](const std::function<void()>& resume) {
        QTest::keyClick(panel, Qt::Key_P);
        ASSERT_TRUE(Board().Paused());
        auto* cover = Child<QLabel>(*panel, "lbPauza");
        EXPECT_TRUE(cover->isVisible());
        EXPECT_EQ(cover->text(), QStringLiteral("Pauza"));
        EXPECT_EQ(cardsShown(), 0) << "no peeking";
        EXPECT_EQ(env.announcer.messages.back(), QStringLiteral("Pauza"));
        EXPECT_TRUE(env.announcer.holding) << "the news not yet heard waits";
        EXPECT_FALSE(cardName().contains(Card(shown).FaceName())) << "nor through speech";
        const QString time = form->StatusText(0);
        // Both the clock and the timers go on for a minute, so a clock that only skipped its ticks
        // would show the wrong time later.
        Wait(60 * Second);
        EXPECT_EQ(form->StatusText(0), time) << "the clock stands";
        resume();
        EXPECT_FALSE(Board().Paused());
        EXPECT_FALSE(cover->isVisible());
        EXPECT_EQ(cardsShown(), 16);
        EXPECT_EQ(env.announcer.messages.back(), QStringLiteral("Hra pokračuje"));
        EXPECT_FALSE(env.announcer.holding);
    };
    // Three ways to go on: a click on the cover, a key that otherwise moves the marked card, and
    // the pause key itself.
    pausedFor([&] { QTest::mouseClick(Child<QLabel>(*panel, "lbPauza"), Qt::LeftButton); });
    pausedFor([&] { QTest::keyClick(panel, Qt::Key_Right); });
    pausedFor([&] { QTest::keyClick(panel, Qt::Key_P); });
    Wait(2 * Second);
    // 5 seconds before the pauses and 2 after them give 7; the three minutes between do not count.
    EXPECT_EQ(form->StatusText(0), shownTime(7));
    EXPECT_TRUE(form->Action("mmPauza")->isEnabled());

    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "BitBtn1"); });
    Trigger("mmPauza");
    ASSERT_TRUE(Board().Paused());
    Wait(30 * Second);
    Trigger("mmPauza");
    // Finishes the pair whose first card has been face up since before the pauses, so a pause must
    // not disturb a turn half done.
    ClickCard(Card(PartnerOf(Board().Cards(), shown)));
    env.timers.advance(13 * TKarta::AnimationInterval);
    for (int pair = 1; pair < 8; ++pair)
        PlayPair();
    ASSERT_FALSE(Board().GameRunning());
    EXPECT_FALSE(form->Action("mmPauza")->isEnabled());
    const TVysledekHry& record = *form->History().Items(0);
    // The record's length is the 7 seconds played, within a thousandth because times are parts of
    // a day.
    EXPECT_NEAR((record.GameEnd - record.GameStart) * 86400, 7, 0.001);
    // Three pauses of 60 seconds and one of 30 make 210.
    EXPECT_EQ(record.PausedSeconds, 210);
    EXPECT_EQ(record.GameStart, EncodeDateTime(QDate(2026, 12, 15), QTime(10, 0)));
}

TEST_F(MainForm, NewGameDuringAPauseDealsAGameThatRuns)
{
    StartUserGame();
    Trigger("mmPauza");
    ASSERT_TRUE(Board().Paused());
    // Answers the question whether to leave the paused game, which still counts as running.
    env.dialogs.answers.push_back(true);
    StartUserGame();
    EXPECT_FALSE(Board().Paused());
    EXPECT_FALSE(Child<QLabel>(*Child<TPanel>(*form, "Panel1"), "lbPauza")->isVisible());
    // A pair can be played and scores, so the pause of the old game holds back neither the cards
    // nor the clicks of the new one.
    PlayPair();
    EXPECT_EQ(Board().Players().Items(0)->Score(), 1);
}

// The ways of the tab "Další možnosti" reach the game, the kept setup and the history, and a
// game played the standard way leaves the file and the history window as they always were.
TEST_F(MainForm, WaysToPlayOfTheMoreOptionsTabAreKeptPlayedAndRecorded)
{
    form.reset();
    env.paths.configFolder = data.filePath(QStringLiteral("config"));
    Open();
    // Adds pictures 33 to 60, so that the set has more faces than the 18 pairs of the larger board
    // need and a draw from the whole set can be told from the usual one.
    for (int n = 33; n <= 60; ++n) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(exe.filePath(QStringLiteral("sets/zvirata/%1.bmp").arg(n)), "BMP"));
    }
    // Opens the history window through the menu and returns its text; the queued step reads it
    // while the window is open.
    const auto historyText = [&] {
        QString text;
        env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
            text = Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText();
        });
        Trigger("mmVysledkyHry");
        return text;
    };
    const auto finish = [&] {
        env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "BitBtn1"); });
        // 6 x 6 has 18 pairs, which is the limit of the loop, so a game that does not end fails at
        // the check and does not run on.
        for (int pair = 0; pair < 18 && Board().GameRunning(); ++pair)
            PlayPair();
        ASSERT_FALSE(Board().GameRunning());
    };
    StartUserGame(1, 1);
    // The standard way stores no list of faces and says nothing about its ways in the history.
    EXPECT_TRUE(Board().Faces().isEmpty());
    EXPECT_EQ(Board().GetMissLook(), THraciPlocha::MissLook::Standard);
    finish();
    const QString standard = historyText();
    EXPECT_FALSE(standard.contains(QStringLiteral("obrázků sady")));
    EXPECT_FALSE(standard.contains(QStringLiteral("neshody")));

    ChooseOptions(1, 1, [](QDialog& dialog) {
        Child<QTabWidget>(dialog, "tcMoznosti")->setCurrentIndex(1);
        // These choices lie on the second tab, so the tab is opened first, as a user would.
        Child<QCheckBox>(dialog, "chkObrazkyZeVsech")->click();
        Child<QComboBox>(dialog, "cbDobaNeshody")->setCurrentIndex(2);
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(Board().GameRunning());
    EXPECT_EQ(Board().GetMissLook(), THraciPlocha::MissLook::UntilInput);
    const QList<int> faces = Board().Faces();
    EXPECT_EQ(faces.size(), 18);
    finish();
    const QString ways = historyText();
    EXPECT_TRUE(ways.contains(QStringLiteral("Obrázky ze všech obrázků sady")));
    EXPECT_TRUE(
        ways.contains(QStringLiteral("Doba ukázání neshody: do dalšího kliknutí nebo klávesy")));
    EXPECT_EQ(ways.count(QStringLiteral("Obrázky ze všech")), 1) << "only for that game";

    // Drawn anew for every game, from all 60 faces.
    QSet<int> seen(faces.begin(), faces.end());
    for (int game = 0; game < 5; ++game) {
        ChooseOptions(1, 1);
        env.dialogs.answers.push_back(true);
        // No choice is changed in the dialog any more, so faces from the whole set and the look of
        // a miss have to come from what was kept.
        Trigger("mmNovaHra");
        EXPECT_TRUE(Board().GameRunning());
        EXPECT_EQ(Board().GetMissLook(), THraciPlocha::MissLook::UntilInput) << "kept";
        for (const int face : Board().Faces())
            seen.insert(face);
    }
    // A draw from the first 32 faces alone could never pass 32, and the same 18 faces every time
    // would leave 18 in the collection.
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 32);
    EXPECT_GT(seen.size(), 18);

    form.reset();
    QFile file(data.path() + QStringLiteral("/Kartix/vysledky.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray history = file.readAll();
    // Only the two finished games are in the file, and only the second of them carries the two
    // entries; the games broken off after it leave none.
    EXPECT_EQ(history.count("FacesFromWholeSet=1"), 1);
    EXPECT_EQ(history.count("MissLook=2"), 1);
    Open();
    ASSERT_EQ(form->History().Count(), 2);
    // The newest game comes first, so item 0 is the one played with the special ways and item 1
    // the standard one.
    EXPECT_TRUE(form->History().Items(0)->FacesFromWholeSet);
    EXPECT_FALSE(form->History().Items(1)->FacesFromWholeSet);
    EXPECT_EQ(form->History().Items(0)->MissLook, MissLookCode::UntilInput);
    EXPECT_TRUE(form->Nastaveni().FacesFromWholeSet()) << "kept with the setup";
    EXPECT_EQ(form->Nastaveni().MissLookIndex(), 2);
}

TEST_F(MainForm, MissShownUntilTheNextKeyOrClickWaitsForItOnTheBoard)
{
    ChooseOptions(1, 0, [](QDialog& dialog) {
        Child<QComboBox>(dialog, "cbDobaNeshody")->setCurrentIndex(2);
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(Board().GameRunning());
    auto* panel = Child<TPanel>(*form, "Panel1");
    // Turns up two cards that do not match and waits a minute, much longer than a miss is normally
    // shown, then returns their indexes to the caller.
    const auto miss = [&] {
        const int card = AvailableCard(Board().Cards());
        const int other = NonPartnerOf(Board().Cards(), card);
        ClickCard(Card(card));
        ClickCard(Card(other));
        Wait(60 * Second);
        EXPECT_EQ(Card(card).Side(), CardSide::FaceUp);
        EXPECT_EQ(Card(other).Side(), CardSide::FaceUp) << "the miss waits";
        return std::pair{card, other};
    };
    auto [card, other] = miss();
    // Shift alone may be the start of a key combination, so it must not end the miss.
    QTest::keyClick(panel, Qt::Key_Shift);
    EXPECT_EQ(Card(card).Side(), CardSide::FaceUp) << "a lone modifier is no key";
    QTest::keyClick(panel, Qt::Key_Right);
    EXPECT_EQ(Card(card).Side(), CardSide::FaceDown);
    EXPECT_EQ(Card(other).Side(), CardSide::FaceDown);
    std::tie(card, other) = miss();
    // Clicks a face-down card while the miss is shown. The click is used up by ending the miss, so
    // all 16 cards are face down afterwards.
    ClickCard(Card(AvailableCard(Board().Cards())));
    EXPECT_EQ(Card(card).Side(), CardSide::FaceDown) << "a click ends it too";
    EXPECT_EQ(Board().Cards().FaceDownCount(), 16) << "and turns no other card";
}

TEST_F(MainForm, EnterInTheEndOfGameDialogPlaysAgainOnlyFromPlayAgain)
{
    TKonecHry& end = form->KonecHry();
    end.SetRanking({QStringLiteral("1.%1Eva%15%1").arg(QChar(u'\0')),
                    QStringLiteral("2.%1Petr%13%1").arg(QChar(u'\0'))});
    end.SetDuration(QStringLiteral("00:03:44"));
    const struct {
        const char* focus;
        ModalResult result;
    } cases[] = {{"lvVysledky", ModalResult::OK},
                 {"Button1", ModalResult::Retry},
                 {"lbCasHry", ModalResult::OK},
                 {"BitBtn1", ModalResult::OK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // Clears the result of the round before, so each case is judged by its own key press.
        end.setResult(0);
        end.show();
        QApplication::setActiveWindow(&end);
        QWidget* focus = Child<QWidget>(end, c.focus);
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focus->hasFocus());
        // Return closes the dialog from every control, but only with the focus on Button1 does it
        // mean another game.
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(end.isVisible());
        EXPECT_EQ(end.result(), static_cast<int>(c.result));
    }
}

TEST_F(MainForm, MenuEntriesThatCanBeCheckedTellTheirStateAlsoWhenOff)
{
    QMenu* game = Child<QMenu>(*form, "Hra1");
    // The menu has to be open on screen for its entries to have a state such as the focused one
    // checked below.
    game->popup(form->geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(game);
    ASSERT_NE(menu, nullptr);
    // Finds the accessible child by the action's place in the menu, since both have the same
    // order. Null means that the action is not in this menu.
    const auto entry = [&](const char* name) -> QAccessibleInterface* {
        const int index = static_cast<int>(game->actions().indexOf(form->Action(name)));
        return index >= 0 ? menu->child(index) : nullptr;
    };
    for (const char* name : {"mmZvuky", "mmCelaObrazovka", "mmPocitacCeka"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* item = entry(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_TRUE(item->state().checkable);
        EXPECT_EQ(item->state().checked, form->Action(name)->isChecked());
        // A checked entry needs no extra words; one that is off says so in its description, so the
        // two can be told apart by ear.
        EXPECT_EQ(item->text(QAccessible::Description),
                  form->Action(name)->isChecked() ? QString() : QStringLiteral("nezaškrtnuto"));
        EXPECT_EQ(item->parent()->object(), game);
        EXPECT_EQ(item->text(QAccessible::Name), form->Action(name)->text().remove(u'&'));
    }
    EXPECT_FALSE(form->Action("mmCelaObrazovka")->isChecked());
    EXPECT_TRUE(entry("mmNovaHra")->text(QAccessible::Description).isEmpty())
        << "a plain entry stays one";
    game->setActiveAction(form->Action("mmCelaObrazovka"));
    EXPECT_TRUE(entry("mmCelaObrazovka")->state().focused);
    // Toggles the entry as a screen reader would, without mouse or keys, and the action behind it
    // has to follow.
    entry("mmZvuky")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(form->Action("mmZvuky")->isChecked());
    game->close();
}

namespace {

// A table at another machine, on the form's clock: a level-2 computer and a seat for a guest.
struct TableElsewhere {
    // Seat 0 is the computer and seat 1 is left to a guest, on a 4 x 4 board. Board, host and
    // network run on the form's timers, so one Wait moves the game at both ends; messages still
    // travel only when net.Deliver is called.
    explicit TableElsewhere(TestPlatform& env)
        : board(env.timers, env.random), host(board, env.timers)
    {
        board.SetPictureSet(&faces);
        board.SetPlayerCount(2);
        board.Players().Items(0)->SetRole(PlayerRole::Computer);
        board.Players().Items(0)->SetLevel(2);
        board.Players().Items(0)->SetName(QStringLiteral("Babička"));
        board.SetBoardSize(0);
        host.SetRemoteSeats({1});
        host.SetClock([&env] { return env.timers.now(); });
        net.clock = [&env] { return env.timers.now(); };
    }
    NumberedFaces faces;
    FakeNetwork net;
    // Declared before the host, which is built with this board, and after the faces that it shows.
    THraciPlocha board;
    TableHost host;
};

} // namespace

// "Hrát po síti…" offers both ways; joining shows the table elsewhere on the panel, the
// guest's clicks play its turns, and the finished game is recorded here and shown.
TEST_F(MainForm, AGuestPlaysAtATableElsewhereAndRecordsTheFinishedGame)
{
    // Looks at both halves of the network dialog and ends without pressing OK, so the dialog
    // counts as cancelled and no table is joined.
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        auto& network = dynamic_cast<TSitovaHra&>(dialog);
        EXPECT_TRUE(network.Hosting());
        EXPECT_EQ(TableCode::Normalized(network.lbKod()->text()).size(), TableCode::Length);
        network.rbPripojit()->click();
        EXPECT_FALSE(network.btnOk()->isEnabled()) << "joining needs address, code and name";
        network.leAdresa()->setText(QStringLiteral("127.0.0.1"));
        network.leKod()->setText(QStringLiteral("abcd efgh"));
        network.leJmeno()->setText(QStringLiteral("Vnuk"));
        EXPECT_TRUE(network.btnOk()->isEnabled());
        // The code is accepted in small letters and with a blank, and is given on without the
        // blank and in capitals.
        EXPECT_EQ(network.Code(), QStringLiteral("ABCDEFGH"));
    });
    Trigger("mmHratPoSiti");
    ASSERT_EQ(env.dialogs.shown.last(), QStringLiteral("SitovaHra"));
    EXPECT_EQ(form->Guest(), nullptr) << "cancelled";

    TableElsewhere table(env);
    FakeNetwork::Link link = table.net.NewLink();
    // Each side gets its own end of the link. Nothing reaches the other side before Deliver, so it
    // follows every step that sends something.
    table.host.Accept(std::move(link.hostEnd));
    form->JoinTable(std::move(link.guestEnd), QStringLiteral("Vnuk"));
    table.net.Deliver();
    ASSERT_NE(form->Guest(), nullptr);
    table.host.NewGame();
    table.net.Deliver();
    GuestBoard& guest = *form->Guest();
    ASSERT_EQ(guest.Mirror().Cards().Count(), 16);
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 16"));

    bool over = false;
    table.host.OnGameOver = [&over](THraciPlocha&) { over = true; };
    int pick = 0;
    // Plays until the host says the game is over. The guest clicks at every tenth step at most,
    // only on its turn and only when the host's board takes input.
    for (int step = 0; !over && step < 100000; ++step) {
        if (step % 10 == 0 && table.board.CurrentPlayerIndex() == 1 && table.board.InputEnabled()) {
            QList<int> free;
            for (int i = 0; i < 16; ++i) {
                if (table.board.Cards().Items(i)->Side() == CardSide::FaceDown &&
                    !table.board.Cards().Items(i)->IsFlipping())
                    free.append(i);
            }
            if (!free.isEmpty())
                QTest::mouseClick(guest.View().ImageAt(free[pick++ % free.size()]), Qt::LeftButton);
        }
        Wait(TKarta::AnimationInterval);
        table.net.Deliver();
    }
    ASSERT_TRUE(over);
    EXPECT_GT(pick, 0);
    // The end reaches the guest after the face of the last card, which may still turn.
    for (int step = 0; step < TKarta::FirstStep + 1; ++step) {
        Wait(TKarta::AnimationInterval);
        table.net.Deliver();
    }
    // The end-of-game dialog is opened from a queued event, so the events have to run before it
    // can be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(env.dialogs.shown.last(), QStringLiteral("KonecHry"));
    ASSERT_EQ(form->History().Count(), 1);
    const THraci& recorded = form->History().Items(0)->Players;
    EXPECT_EQ(recorded.Items(1)->Name(), QStringLiteral("Vnuk"));
    // The score recorded here has to be the one the host counted.
    EXPECT_EQ(recorded.Items(1)->Score(), table.board.Players().Items(1)->Score());
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: --"));
}

// The host leaving ends the game here with its message, and nothing is recorded.
TEST_F(MainForm, AGuestWhoseHostLeftRecordsNothing)
{
    TableElsewhere table(env);
    FakeNetwork::Link link = table.net.NewLink();
    table.host.Accept(std::move(link.hostEnd));
    form->JoinTable(std::move(link.guestEnd), QStringLiteral("Vnuk"));
    table.net.Deliver();
    table.host.NewGame();
    table.net.Deliver();
    // Lets the game run for three seconds, so the host leaves in the middle of it and not before
    // it begins.
    Wait(3000);
    table.net.Deliver();
    table.host.Close();
    table.net.Deliver();
    QCoreApplication::processEvents();
    // Leaving the table clears the guest and shows one message, but the unfinished game must not
    // enter the history.
    EXPECT_EQ(form->Guest(), nullptr);
    EXPECT_EQ(form->History().Count(), 0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_FALSE(env.dialogs.messages[0].text.isEmpty());
    env.dialogs.messages.clear();
}

// Hosting opens the table, then its options with the seat at another machine; the table waits
// on its seats with its code, "Nová hra…" keeps it, and "Ukončit stůl" ends it: the window
// plays here alone again and offers nothing of a table.
TEST_F(MainForm, AHostedTableWaitsOnItsSeatsUntilItEnds)
{
    env.dialogs.modalSteps.push_back(
        [](QDialog& dialog) { EXPECT_FALSE(Child<QRadioButton>(dialog, "rbJinde")->isVisible()); });
    Trigger("mmNovaHra");
    EXPECT_FALSE(form->Action("mmUkoncitStul")->isVisible());

    const quint16 port = 47480;
    QString code;
    // The first of two dialogs that this one menu action opens; the options follow, so their step
    // is queued after this one.
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        auto& network = dynamic_cast<TSitovaHra&>(dialog);
        network.sePort()->setValue(port);
        code = network.lbKod()->text();
        network.btnOk()->click();
    });
    ChooseOptions(2, 0, [](QDialog& dialog) {
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 1);
        ClickRadio(Child<QRadioButton>(dialog, "rbJinde"));
    });
    Trigger("mmHratPoSiti");
    auto* seats = form->findChild<TableSeats*>();
    ASSERT_NE(seats, nullptr);
    EXPECT_TRUE(seats->isVisible());
    // The table is open but the game must wait, as one seat still has nobody in it.
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(seats->lbDvere()->text(),
              QString::fromUtf8("Kód pro hosty: %1, port %2").arg(code).arg(port));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kartix – stůl %1, port 47480").arg(code));
    EXPECT_TRUE(form->Action("mmUkoncitStul")->isVisible());
    ASSERT_EQ(seats->lvMista()->topLevelItemCount(), 2);
    EXPECT_EQ(seats->lvMista()->topLevelItem(1)->text(1), QString::fromUtf8("volné"));
    // The start is locked while the seat is free, and the offer on the local network counts it: 1
    // free of 2.
    EXPECT_FALSE(seats->btnZacit()->isEnabled());
    ASSERT_TRUE(env.links.announced);
    EXPECT_EQ(env.links.offer.freeSeats, 1);
    EXPECT_EQ(env.links.offer.seats, 2);

    // A guest who knows the code takes the free seat, and the local network hears it is full.
    {
        TableGuest guest(env.links.Connect(QStringLiteral("192.0.2.7"), port, code), env.timers,
                         {QStringLiteral("Vnuk")});
        env.links.net.Deliver();
        ASSERT_EQ(guest.Seats(), QList<int>{1});
        EXPECT_TRUE(seats->btnZacit()->isEnabled());
        EXPECT_EQ(env.links.offer.freeSeats, 0);
        // The guest leaves the table again. The seat has to be free for others at once, both for
        // the start button and in the offer.
        guest.Leave();
        env.links.net.Deliver();
    }
    EXPECT_FALSE(seats->btnZacit()->isEnabled());
    EXPECT_EQ(env.links.offer.freeSeats, 1);

    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 1);
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbJinde")->isChecked());
        // Index 2 means three players, so the same table has to show a third seat. The seat at
        // another machine is still marked from the first time.
        Child<QComboBox>(dialog, "cbPocetHracu")->setCurrentIndex(2);
        Press(dialog, "BitBtn1");
    });
    Trigger("mmNovaHra");
    EXPECT_EQ(form->findChild<TableSeats*>(), seats) << "the same table";
    EXPECT_EQ(seats->lvMista()->topLevelItemCount(), 3);

    // A table with no seat for a guest starts at once; ending it stops its game, if asked.
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        ClickTab(Child<QTabBar>(dialog, "tcHraci"), 1);
        ClickRadio(Child<QRadioButton>(dialog, "rbUzivatel"));
        Press(dialog, "BitBtn1");
    });
    Trigger("mmNovaHra");
    EXPECT_EQ(seats->lbCekani()->text(), QString::fromUtf8("U stolu není žádné místo pro hosta."));
    seats->btnZacit()->click();
    ASSERT_TRUE(Board().GameRunning());
    // A no keeps both the game and the table; only the yes after it ends them.
    env.dialogs.answers = {false};
    Trigger("mmUkoncitStul");
    EXPECT_TRUE(Board().GameRunning()) << "asked first";
    EXPECT_TRUE(form->Action("mmUkoncitStul")->isVisible());
    env.dialogs.answers = {true};
    Trigger("mmUkoncitStul");
    EXPECT_FALSE(Board().GameRunning());
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    env.dialogs.messages.clear();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kartix"));
    EXPECT_FALSE(form->Action("mmUkoncitStul")->isVisible());
    // The seats are removed by a deferred delete, which does not run outside an event loop unless
    // it is asked for, so it is sent here before looking for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->findChild<TableSeats*>(), nullptr);
    EXPECT_FALSE(env.links.DoorOpen(port)) << "the door is closed";
    EXPECT_FALSE(env.links.announced);
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        // The choice of a seat at another machine must be gone again once no table is open.
        EXPECT_FALSE(Child<QRadioButton>(dialog, "rbJinde")->isVisible());
        Press(dialog, "BitBtn1");
    });
    Trigger("mmNovaHra");
    EXPECT_TRUE(Board().GameRunning()) << "a game here starts at once";
}

// The host's set that this machine has shows in pictures; the guest's own player asks for the
// hint from the menu; the round trip shows in the status bar; the end-of-game dialog offers
// no new game of this machine's, and the history names the set.
TEST_F(MainForm, AGuestWithTheHostsSetShowsItsPicturesAndRecordsItsName)
{
    TableElsewhere table(env);
    // The digest is taken from the set that this machine also has, so the guest can recognise the
    // host's set as its own and show pictures.
    table.host.SetPictureSet(QStringLiteral("zvirata"), QString::fromUtf8("Zvířátka"),
                             SetDigest(exe.path() + QStringLiteral("/sets/zvirata")));
    FakeNetwork::Link link = table.net.NewLink();
    table.host.Accept(std::move(link.hostEnd));
    form->JoinTable(std::move(link.guestEnd), QStringLiteral("Vnuk"));
    table.net.Deliver();
    table.host.NewGame();
    table.net.Deliver();
    GuestBoard& guest = *form->Guest();
    ASSERT_NE(guest.Pictures(), nullptr);
    // Read before the end, so that the end must add to them.
    ASSERT_EQ(form->Records().Count(), 0);
    EXPECT_TRUE(form->Action("mmNahodnaNapoveda")->isEnabled());

    bool over = false;
    bool hinted = false;
    table.host.OnGameOver = [&over](THraciPlocha&) { over = true; };
    // Queued before the game runs, since the dialog opens when the end reaches the guest. Playing
    // again would be the host's decision, so that button is hidden here.
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("KonecHry"));
        EXPECT_FALSE(Child<QPushButton>(dialog, "Button1")->isVisible()) << "Hrát znovu";
        EXPECT_TRUE(Child<QPushButton>(dialog, "BitBtn1")->isVisible());
    });
    for (int step = 0; !over && step < 100000; ++step) {
        if (step % 10 == 0 && table.board.CurrentPlayerIndex() == 1 && table.board.InputEnabled()) {
            // The first move of the guest is the hint, asked for before any card of the turn is
            // face up. It only becomes active at the host once the request has been delivered.
            if (!hinted && table.board.RevealIndex() < 0) {
                Trigger("mmNahodnaNapoveda");
                table.net.Deliver();
                hinted = table.board.HintActive();
                ASSERT_TRUE(hinted);
            } else if (const int card = AvailableCard(table.board.Cards()); card >= 0) {
                QTest::mouseClick(guest.View().ImageAt(card), Qt::LeftButton);
            }
        }
        Wait(TKarta::AnimationInterval);
        table.net.Deliver();
    }
    ASSERT_TRUE(over);
    EXPECT_TRUE(hinted);
    const auto* latency = form->findChild<QLabel*>(QStringLiteral("sbOdezva"));
    ASSERT_NE(latency, nullptr);
    // What the host told at its last ping, on a link without delay.
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("^Odezva: (\\d+) ms$")).match(latency->text());
    ASSERT_TRUE(told.hasMatch()) << latency->text().toStdString();
    // The link has no delay of its own and messages are delivered after every wait of one
    // animation step, so the time told cannot be longer than such a step.
    EXPECT_LE(told.captured(1).toInt(), TKarta::AnimationInterval);
    EXPECT_TRUE(latency->isVisible());
    // The panel for the round trip is an extra one, so the window has to be at least as wide as
    // the status bar wants to be.
    EXPECT_GE(form->width(), form->statusBar()->sizeHint().width()) << "no panel hides another";
    QCoreApplication::processEvents();
    EXPECT_EQ(env.dialogs.shown.last(), QStringLiteral("KonecHry"));
    ASSERT_EQ(form->History().Count(), 1);
    EXPECT_EQ(form->History().Items(0)->PictureSetName, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(form->Records().Count(), 1) << "the statistics count it at once";
    EXPECT_TRUE(QFile::exists(env.paths.HistoryFile())) << "saved at the end, not at exit";
    EXPECT_FALSE(form->Action("mmNahodnaNapoveda")->isEnabled());
}

// On a guest the board that screen readers see is the guest's, lying over the session's on
// the same panel: its cards, their places and names, and the marked card as the focus; the
// session's comes back once the guest leaves.
TEST_F(MainForm, AGuestsBoardIsTheOneScreenReadersSee)
{
    TableElsewhere table(env);
    FakeNetwork::Link link = table.net.NewLink();
    table.host.Accept(std::move(link.hostEnd));
    form->JoinTable(std::move(link.guestEnd), QStringLiteral("Vnuk"));
    table.net.Deliver();
    table.host.NewGame();
    table.net.Deliver();
    GuestBoard& guest = *form->Guest();
    TPanel* panel = Child<TPanel>(*form, "Panel1");
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->childCount(), 16);
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(guest.View().ImageAt(5));
    ASSERT_NE(card, nullptr);
    // The same index on the panel and in the guest's view. With four columns, index 5 is row 2 and
    // column 2, as the card's name says.
    EXPECT_EQ(board->indexOfChild(card), 5);
    EXPECT_EQ(card->text(QAccessible::Name), QString::fromUtf8("řádek 2, sloupec 2, rubem nahoru"));
    QApplication::setActiveWindow(form.get());
    panel->setFocus();
    // Marks a card on the guest's board; the panel then has to report that card as its focused
    // child and not one of the session's board.
    guest.Focus().SetFocusIndex(5);
    EXPECT_EQ(board->focusChild(), card);

    table.host.Close();
    table.net.Deliver();
    // The guest is removed in a queued event after the host's goodbye has come in.
    QCoreApplication::processEvents();
    ASSERT_EQ(form->Guest(), nullptr);
    EXPECT_EQ(board->childCount(), 0) << "the session's board, with no cards yet";
    env.dialogs.messages.clear();
}

// A guest who joins before the deal sees who sits where until the cards come.
TEST_F(MainForm, AGuestWhoJoinsBeforeTheDealSeesTheSeats)
{
    TableElsewhere table(env);
    FakeNetwork::Link link = table.net.NewLink();
    table.host.Accept(std::move(link.hostEnd));
    form->JoinTable(std::move(link.guestEnd), QStringLiteral("Vnuk"));
    table.net.Deliver();
    TPanel* panel = Child<TPanel>(*form, "Panel1");
    // The text tells each seat's number and name and what sits there; the guest's own seat is
    // marked as this computer.
    EXPECT_EQ(panel->Hint(), QString::fromUtf8("Stůl čeká na začátek hry. U stolu sedí:\n"
                                               "1. Babička (počítač)\n"
                                               "2. Vnuk (tento počítač)"));
    table.host.NewGame();
    table.net.Deliver();
    EXPECT_TRUE(panel->Hint().isEmpty());
    EXPECT_EQ(form->Guest()->Mirror().Cards().Count(), 16);

    // The host stops the game for a new one, which waits on its seats again.
    table.board.StopGame();
    table.board.Cards().Clear();
    table.host.SendTable();
    table.net.Deliver();
    EXPECT_EQ(form->Guest()->Mirror().Cards().Count(), 0) << "nothing of the last game";
    EXPECT_TRUE(panel->Hint().startsWith(QString::fromUtf8("Stůl čeká na začátek hry.")));
}

// During a game at a table elsewhere, "Nová hra…", "Hrát po síti…" and closing the window
// ask first; only a yes leaves the table, with a goodbye to the host. Between games they do
// not ask.
TEST_F(MainForm, AGuestAsksBeforeLeavingARunningGameAndSaysGoodbye)
{
    TableElsewhere table(env);
    FakeNetwork::Link link = table.net.NewLink();
    table.host.Accept(std::move(link.hostEnd));
    form->JoinTable(std::move(link.guestEnd), QStringLiteral("Vnuk"));
    table.net.Deliver();
    // No game has been dealt, so the dialog opens without a question. It has no step and counts as
    // cancelled, which leaves the guest at the table.
    Trigger("mmHratPoSiti");
    EXPECT_TRUE(env.dialogs.messages.empty()) << "no game runs yet";
    ASSERT_EQ(env.dialogs.shown.last(), QStringLiteral("SitovaHra"));
    ASSERT_NE(form->Guest(), nullptr) << "cancelled";

    table.host.NewGame();
    table.net.Deliver();
    // The number of dialogs before the three attempts. No answers are queued, so each question
    // counts as a no, and no dialog may follow.
    const qsizetype shown = env.dialogs.shown.size();
    Trigger("mmNovaHra");
    Trigger("mmHratPoSiti");
    EXPECT_FALSE(form->close());
    ASSERT_EQ(env.dialogs.messages.size(), 3u);
    EXPECT_EQ(env.dialogs.messages[0].text,
              QStringLiteral("Právě probíhá hra. Pokud chcete zahájit novou hru, musíte tuto "
                             "přerušit.\n\nOpravdu zahájit novou hru?"));
    const QString leave = QStringLiteral(
        "Právě probíhá hra u stolu jinde. Pokud od stolu odejdete, hra se na tomto počítači "
        "nezapíše.\n\nOpravdu odejít od stolu?");
    EXPECT_EQ(env.dialogs.messages[1].text, leave);
    EXPECT_EQ(env.dialogs.messages[2].text, leave);
    for (const auto& message : env.dialogs.messages)
        EXPECT_EQ(message.kind, ScriptedDialogs::Kind::Question);
    EXPECT_EQ(env.dialogs.shown.size(), shown) << "no dialog after a no";
    EXPECT_TRUE(form->isVisible());
    ASSERT_NE(form->Guest(), nullptr);
    // The host still counts the guest, so a question answered with no has sent nothing.
    EXPECT_EQ(table.host.GuestCount(), 1);

    env.dialogs.messages.clear();
    env.dialogs.answers.push_back(true);
    Trigger("mmNovaHra");
    EXPECT_EQ(form->Guest(), nullptr);
    EXPECT_EQ(env.dialogs.shown.last(), QStringLiteral("Nastaveni"));
    // Carries the goodbye to the host, which then counts no guests but keeps the seat for a
    // return.
    table.net.Deliver();
    EXPECT_EQ(table.host.GuestCount(), 0) << "the guest said goodbye";
    EXPECT_TRUE(table.host.SeatTaken(1)) << "a guest who left in peace may come back";
    // Lets late events of the closed link run. They must not bring a message about a lost table,
    // so the question stays the only one.
    QCoreApplication::processEvents();
    ASSERT_EQ(env.dialogs.messages.size(), 1u) << "no error box after the question";
    env.dialogs.messages.clear();
}

// What the links say when a table cannot be opened or joined (no network plugin, a port taken)
// reaches the player, and nothing is hosted or joined.
TEST_F(MainForm, ATableThatCannotBeOpenedOrJoinedIsReportedWithTheLinksReason)
{
    // Makes the links refuse to open a table and gives the reason, which has to appear word for
    // word in the message after the port.
    env.links.openRefusal = QStringLiteral("Síťová hra není k dispozici: modul chybí");
    env.dialogs.modalSteps.push_back(
        [](QDialog& dialog) { dynamic_cast<TSitovaHra&>(dialog).btnOk()->click(); });
    Trigger("mmHratPoSiti");
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text,
              QStringLiteral("Stůl se nepodařilo založit na portu 47474: Síťová hra není k "
                             "dispozici: modul chybí"));
    // The options for the table must not be offered when the table itself could not be opened.
    EXPECT_EQ(env.dialogs.shown, QStringList{QStringLiteral("SitovaHra")}) << "no options";
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("stůl")));

    env.dialogs.messages.clear();
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        auto& network = dynamic_cast<TSitovaHra&>(dialog);
        network.rbPripojit()->click();
        network.leAdresa()->setText(QStringLiteral("babicka.example.org"));
        network.leKod()->setText(QStringLiteral("abcd efgh"));
        network.leJmeno()->setText(QStringLiteral("Vnuk"));
        network.btnOk()->click();
    });
    Trigger("mmHratPoSiti");
    ASSERT_EQ(env.links.connected.size(), 1u);
    EXPECT_EQ(env.links.connected[0].host, QStringLiteral("babicka.example.org"));
    // No port was typed, so the default one is used, the same that the failed hosting named.
    EXPECT_EQ(env.links.connected[0].port, 47474);
    EXPECT_EQ(env.links.connected[0].code, QStringLiteral("ABCDEFGH"));
    // The link's end, then the window's answer to it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Guest(), nullptr);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QString::fromUtf16(FakeNetworkLinks::NoTable));
    env.dialogs.messages.clear();
}
