// SPDX-License-Identifier: MIT
#include "KonecHryU.h"
#include "MainFormU.h"
#include "NastaveniU.h"
#include "VysledkyU.h"
#include "board/HraciPlocha.h"
#include "core/Cp1250.h"
#include "core/DateTime.h"
#include "history/VysledkyHry.h"
#include "support/BoardFixture.h"
#include "support/CardQueries.h"
#include "support/QtPrinters.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr qint64 second = 1000;

void WriteSetIni(const QString& folder, const QString& name)
{
    QFile ini(folder + QStringLiteral("/set.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SET]\r\nName=" + EncodeCp1250(name) + "\r\n");
}

template <typename T> T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Press(QWidget& dialog, const char* button)
{
    QPushButton* target = Child<QPushButton>(dialog, button);
    ASSERT_TRUE(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.paths.dataFolder = data.path();
        env.paths.executableFolder = exe.path();
        const QString set = exe.path() + QStringLiteral("/sets/zvirata");
        QDir().mkpath(set);
        WriteTestPictureSet(set);
        WriteSetIni(set, QString::fromUtf8("Zvířátka"));
        env.clock.now = EncodeDateTime(QDate(2026, 12, 15), QTime(10, 0));
        Open();
    }
    void Open()
    {
        form = std::make_unique<TMainForm>(env.platform);
        form->show();
    }
    void TearDown() override { form.reset(); }

    void Trigger(const char* action) { form->Action(action)->trigger(); }
    // Answers the next options dialog: players, board size, then OK.
    void ChooseOptions(int players, int boardSize,
                       const std::function<void(QDialog&)>& more = nullptr)
    {
        env.dialogs.modalSteps.push_back([=](QDialog& dialog) {
            // Typing the number picks the item as a user would.
            QTest::keyClick(Child<QComboBox>(dialog, "cbPocetHracu"),
                            static_cast<char>('0' + players));
            Child<QComboBox>(dialog, "cbVelikostHracihoPole")->setCurrentIndex(boardSize);
            if (more)
                more(dialog);
            Press(dialog, "BitBtn1");
        });
    }
    void StartUserGame(int players = 1, int boardSize = 0)
    {
        ChooseOptions(players, boardSize);
        Trigger("mmNovaHra");
        ASSERT_TRUE(Board().GameRunning());
    }
    THraciPlocha& Board() { return form->Board(); }
    TKarta& Card(int index) { return *Board().Cards().Items(index); }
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
        env.clock.now += static_cast<double>(ms) / MSecsPerDay;
        env.timers.advance(ms);
    }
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
    std::unique_ptr<TMainForm> form;
};

} // namespace

TEST_F(MainWindow, StartsWithNoGameAndTheGameMenusDisabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kartix"));
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: --"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů:"));
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: --"));
    for (const char* action : {"mmPrerusitHru", "mmNastaveni", "mmNahodnaNapoveda"})
        EXPECT_FALSE(form->Action(action)->isEnabled()) << action;
    for (const char* action : {"mmNovaHra", "mmVysledkyHry", "mmKonec", "mmNapoveda"})
        EXPECT_TRUE(form->Action(action)->isEnabled()) << action;
    EXPECT_EQ(form->Action("mmNovaHra")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(form->Action("mmNahodnaNapoveda")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Board().PlayerCount(), 1);
    EXPECT_EQ(form->SetFolders().Count(), 1);
}

TEST_F(MainWindow, OffersThePlayersOwnSetsAfterTheInstalledOnes)
{
    const QString own = data.path() + QStringLiteral("/Kartix/sets/moje");
    QDir().mkpath(own);
    WriteTestPictureSet(own);
    WriteSetIni(own, QString::fromUtf8("Zvířátka"));
    form.reset();
    Open();

    ASSERT_EQ(form->SetFolders().Count(), 2);
    EXPECT_EQ(form->SetFolders().TextItem(0), exe.path() + QStringLiteral("/sets/zvirata"));
    EXPECT_EQ(form->SetFolders().TextItem(1), own);
    ChooseOptions(1, 0, [](QDialog& dialog) {
        QComboBox* sets = Child<QComboBox>(dialog, "cbPictureSets");
        ASSERT_EQ(sets->count(), 2);
        sets->setCurrentIndex(1);
    });
    Trigger("mmNovaHra");
    ASSERT_TRUE(Board().GameRunning());
    EXPECT_EQ(form->Nastaveni().SelectedPictureSet()->folder, own);
}

TEST_F(MainWindow, UserGamePlayedByClicksFillsTheStatusBarAndPlaysAgainFromTheLastFlip)
{
    StartUserGame();
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 16"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [0]"));
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: 1 - Hráč č.1 (Uživatel)"));
    Wait(999);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
    Wait(1);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry: 00:00:01"));

    PlayPair();
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 14"));
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [1]"));
    for (int pair = 1; pair < 7; ++pair)
        PlayPair();
    Wait(2 * 60 * second + 4 * second);

    bool playedAgain = false;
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
    ASSERT_TRUE(playedAgain);
    EXPECT_TRUE(Board().GameRunning());
    EXPECT_EQ(Board().Cards().FaceDownCount(), 16);
    EXPECT_EQ(form->StatusText(2), QStringLiteral("Skóre hráčů: [0]"));
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry: 00:02:05")) << "until the first tick";
    ASSERT_EQ(form->History().Count(), 1);
    EXPECT_EQ(form->History().Items(0)->PictureSetName, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(form->History().Items(0)->Players.Items(0)->Score(), 8);
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Error).empty());
}

TEST_F(MainWindow, ComputerOnlyGameEndsByItselfAndIsRecorded)
{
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
    for (int step = 0; step < 1000 && Board().GameRunning(); ++step)
        Wait(second);
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(form->History().Count(), 1);
    EXPECT_EQ(Board().Cards().FaceUpCount(), 16) << "the finished board stays on the panel";
}

TEST_F(MainWindow, NewGameDuringAGameAsksAndCancelledOptionsRestoreThePlayers)
{
    StartUserGame(2);
    PlayPair();
    const QString scores = form->StatusText(2);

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
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(Board().PlayerCount(), 4);
        Press(dialog, "BitBtn2");
    });
    Trigger("mmNovaHra");
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(Board().PlayerCount(), 2);
    EXPECT_EQ(Board().Cards().FaceUpCount(), 2) << "the interrupted game's cards stay";
    EXPECT_EQ(form->StatusText(2), scores);
    EXPECT_EQ(form->StatusText(1), QStringLiteral("Zbývá karet: 14")) << "no refresh";
    EXPECT_FALSE(form->Action("mmPrerusitHru")->isEnabled());
}

TEST_F(MainWindow, InterruptingAGameRecordsNothing)
{
    StartUserGame();
    env.dialogs.answers = {true};
    Trigger("mmPrerusitHru");
    EXPECT_FALSE(Board().GameRunning());
    EXPECT_EQ(env.dialogs.messages.back().text, QStringLiteral("Opravdu přerušit aktuální hru?"));
    EXPECT_EQ(form->StatusText(3), QStringLiteral("Aktivní hráč: --"));
    EXPECT_EQ(form->History().Count(), 0);
    Wait(5 * second);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
}

TEST_F(MainWindow, OptionsDuringAGameTurnThePlayerOnTurnIntoAComputerThatPlays)
{
    StartUserGame();
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_FALSE(Child<QComboBox>(dialog, "cbPocetHracu")->isEnabled());
        ClickRadio(Child<QRadioButton>(dialog, "rbPocitac"));
        Press(dialog, "BitBtn1");
    });
    Trigger("mmNastaveni");
    EXPECT_EQ(Board().CurrentPlayer().Role(), PlayerRole::Computer);
    Wait(2 * second);
    EXPECT_LT(Board().Cards().FaceDownCount(), 16);
}

TEST_F(MainWindow, HistoryWindowShowsTheRecordedGamesAndClearsThem)
{
    THraci players;
    for (const auto& [name, score] : {std::pair{"Eva", 3}, std::pair{"Adam", 5}}) {
        THrac* player = players.Add();
        player->SetName(QString::fromLatin1(name));
        player->SetScore(score);
    }
    const double start = EncodeDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    form->History().AddGame(1, players, start, start + 3723.0 / 86400, QStringLiteral("x"));
    QString shown;
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        shown = Child<QPlainTextEdit>(dialog, "memoVysledky")->toPlainText();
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

TEST_F(MainWindow, HistoryIsWrittenAtCloseAndReadAtTheNextStart)
{
    StartUserGame();
    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "BitBtn1"); });
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    StartUserGame();
    form.reset();
    const QString file = data.path() + QStringLiteral("/Kartix/vysledky.ini");
    ASSERT_TRUE(QFile::exists(file));
    Open();
    ASSERT_EQ(form->History().Count(), 1) << "the game in progress is not recorded";
    EXPECT_EQ(form->History().Items(0)->Players.Items(0)->Name(), QStringLiteral("Hráč č.1"));
    EXPECT_TRUE(Messages(ScriptedDialogs::Kind::Warning).empty());
}

TEST_F(MainWindow, MissingPictureIsShownInTheErrorBoxAndNoGameRuns)
{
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
    Wait(5 * second);
    EXPECT_EQ(form->StatusText(0), QStringLiteral("Čas hry:"));
}

TEST_F(MainWindow, UnwritableHistoryFolderGivesTheWarningAtClose)
{
    QFile blocker(data.path() + QStringLiteral("/Kartix"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    StartUserGame();
    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "BitBtn1"); });
    for (int pair = 0; pair < 8; ++pair)
        PlayPair();
    form.reset();
    const auto warnings = Messages(ScriptedDialogs::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, QStringLiteral("Nepodařilo se uložit výsledky odehranýh her."));
    EXPECT_EQ(warnings[0].caption, QStringLiteral("Chyba"));
    QFile kept(data.path() + QStringLiteral("/Kartix"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a folder"));
}

TEST_F(MainWindow, HelpMenuOpensTheHelpTheListOfChangesAndAbout)
{
    env.paths.executableFolder = exe.path() + QStringLiteral("/with blanks");
    StartUserGame();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    Trigger("mmCoJeNoveho");
    env.dialogs.modalSteps.push_back([](QDialog& dialog) { Press(dialog, "Button1"); });
    Trigger("mmOAplikaci");
    EXPECT_EQ(env.desktop.helps,
              QStringList{exe.path() + QStringLiteral("/with blanks/kartix.chm")});
    EXPECT_EQ(env.desktop.files,
              QStringList{exe.path() + QStringLiteral("/with blanks/whatsnew.txt")});
    EXPECT_EQ(env.dialogs.shown.back(), QStringLiteral("About"));
    EXPECT_TRUE(Board().GameRunning()) << "the game goes on behind the help";
}
