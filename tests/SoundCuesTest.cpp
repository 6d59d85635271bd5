// SPDX-License-Identifier: MIT
#include "SoundCues.h"

#include "MainFormU.h"
#include "board/HraciPlocha.h"
#include "support/BoardFixture.h"
#include "support/CardQueries.h"
#include "support/Child.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Played = RecordingSounds::Played;
// Plays games through the main window on a clock moved by hand and compares the recorded sounds,
// with their start times, to a list built step by step. Turn clicks two cards and then advances
// the clock by this constant, the 13 animation steps after which the two cards are evaluated.
// Turning a missed pair back takes a further advance by the test. A second fixture leaves the
// window out and asks the cues directly which tune ends a game with given roles and scores.
constexpr qint64 FlipTime = 13 * TKarta::AnimationInterval;

// A main window with one picture set, the recording sounds and two players on a 4 x 4 board.
class SoundCuesInGame : public ::testing::Test {
protected:
    // The paths and game files are ready before the form is built, so it finds them from the
    // start.
    void SetUp() override
    {
        env.paths.dataFolder = data.path();
        env.paths.gameFilesFolder = exe.path();
        WriteGameFilesWithOneSet(exe.path(), QStringLiteral("Zvirata"));
        form = std::make_unique<TMainForm>(env.platform);
        form->show();
    }
    void StartGame(int players)
    {
        // The modal dialog runs inside trigger(), so the step that answers it must be queued
        // beforehand.
        env.dialogs.modalSteps.push_back([players](QDialog& dialog) {
            // Typing a digit picks the entry in the combo box; '0' + 2 is the key '2', which works
            // for counts of one digit.
            QTest::keyClick(Child<QComboBox>(dialog, "cbPocetHracu"),
                            static_cast<char>('0' + players));
            QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        });
        form->Action("mmNovaHra")->trigger();
        ASSERT_TRUE(Board().GameRunning());
    }
    THraciPlocha& Board() { return form->Board(); }
    void Click(int index) { ClickCard(*Board().Cards().Items(index)); }
    // Turns a pair or two cards of different pairs and waits until they are evaluated.
    void Turn(bool pair)
    {
        const int first = AvailableCard(Board().Cards());
        Click(first);
        // Both clicks happen before the clock moves, so the two CardTurn sounds carry the same
        // time.
        Click(pair ? PartnerOf(Board().Cards(), first) : NonPartnerOf(Board().Cards(), first));
        env.timers.advance(FlipTime);
    }
    qint64 Now() const { return env.timers.now(); }

    // Declared before the form and therefore destroyed after it, so the platform and both folders
    // outlive the form.
    TestPlatform env;
    QTemporaryDir data;
    QTemporaryDir exe;
    std::unique_ptr<TMainForm> form;
};

} // namespace

TEST_F(SoundCuesInGame, ScriptedGamePlaysEverySoundInOrderWithWhatIsSeen)
{
    StartGame(2);
    EXPECT_TRUE(env.sounds.played.empty()) << "dealing the first turn makes no sound";

    std::vector<Played> expected;
    Turn(false);
    expected.push_back({Sound::CardTurn, 0});
    expected.push_back({Sound::CardTurn, 0});
    expected.push_back({Sound::PairMissed, FlipTime});
    // The turn passes on only after the missed cards have gone back, so PlayerChange comes one
    // FlipBackInterval after PairMissed.
    env.timers.advance(THraciPlocha::FlipBackInterval);
    expected.push_back({Sound::PlayerChange, FlipTime + THraciPlocha::FlipBackInterval});
    EXPECT_EQ(env.sounds.played, expected);

    // Taken before Turn, which moves the clock on by FlipTime.
    const qint64 pairStart = Now();
    Turn(true);
    expected.push_back({Sound::CardTurn, pairStart});
    expected.push_back({Sound::CardTurn, pairStart});
    expected.push_back({Sound::PairFound, pairStart + FlipTime});
    EXPECT_EQ(env.sounds.played, expected);

    const qint64 hintStart = Now();
    form->Action("mmNahodnaNapoveda")->trigger();
    ASSERT_TRUE(Board().HintActive());
    // Long enough for the hinted cards to turn up and back, so a card or turn sound from them
    // would be recorded by now.
    env.timers.advance(FlipTime + THraciPlocha::FlipBackInterval);
    expected.push_back({Sound::Hint, hintStart});
    EXPECT_EQ(env.sounds.played, expected) << "one hint sound and no card or turn sound";

    // The end of the game opens a dialog inside the last Turn, so the click that closes it is
    // queued before the loop.
    env.dialogs.modalSteps.push_back([](QDialog& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    while (Board().GameRunning()) {
        const qint64 start = Now();
        Turn(true);
        expected.push_back({Sound::CardTurn, start});
        expected.push_back({Sound::CardTurn, start});
        // Turn has already evaluated the pair here, so GameRunning is false after the last one and
        // GameWon takes the place of PairFound.
        expected.push_back(
            {Board().GameRunning() ? Sound::PairFound : Sound::GameWon, start + FlipTime});
    }
    EXPECT_EQ(env.sounds.played, expected) << "the last pair plays the tune alone";
}

TEST_F(SoundCuesInGame, NothingIsPlayedWhileTheSwitchIsOff)
{
    QAction* sounds = form->Action("mmZvuky");
    ASSERT_TRUE(sounds->isCheckable());
    ASSERT_TRUE(sounds->isChecked()) << "on by default";
    EXPECT_TRUE(sounds->text().contains(QStringLiteral("&Z")));
    sounds->trigger();
    EXPECT_FALSE(sounds->isChecked());

    StartGame(2);
    Turn(false);
    env.timers.advance(THraciPlocha::FlipBackInterval);
    Turn(true);
    EXPECT_TRUE(env.sounds.played.empty());

    sounds->trigger();
    Turn(true);
    // Two card turns and the found pair: sounds from the silent time are not made up for.
    ASSERT_EQ(env.sounds.played.size(), 3u);
    EXPECT_EQ(env.sounds.played.back().sound, Sound::PairFound);
}

namespace {

struct EndCase {
    const char* what;
    std::vector<std::pair<PlayerRole, int>> players; // role and score
    Sound expected;
};

class SoundCuesGameOver : public BoardFixture {};

} // namespace

TEST_F(SoundCuesGameOver, ComputerBeatingTheOnePersonGetsItsOwnTune)
{
    // ComputerWon needs exactly one person in the game and a computer with the higher score. With
    // two people at 2 points each against a computer at 4, the tune is still GameWon.
    const EndCase cases[] = {
        {"one person alone", {{PlayerRole::User, 8}}, Sound::GameWon},
        {"the person beats the computer",
         {{PlayerRole::User, 5}, {PlayerRole::Computer, 3}},
         Sound::GameWon},
        {"a draw", {{PlayerRole::User, 4}, {PlayerRole::Computer, 4}}, Sound::GameWon},
        {"the computer beats the person",
         {{PlayerRole::Computer, 5}, {PlayerRole::User, 3}},
         Sound::ComputerWon},
        {"the computer beats two people: they played each other too",
         {{PlayerRole::User, 2}, {PlayerRole::Computer, 4}, {PlayerRole::User, 2}},
         Sound::GameWon},
        {"computers alone", {{PlayerRole::Computer, 5}, {PlayerRole::Computer, 3}}, Sound::GameWon},
    };
    for (const EndCase& c : cases) {
        // The board is reused, so count, roles and scores are set anew for each case, and the
        // record is cleared below.
        board->SetPlayerCount(static_cast<int>(c.players.size()));
        for (std::size_t i = 0; i < c.players.size(); ++i) {
            THrac* player = board->Players().Items(static_cast<int>(i));
            player->SetRole(c.players[i].first);
            player->SetScore(c.players[i].second);
        }
        env.sounds.played.clear();
        ::SoundCues cues(env.sounds);
        cues.GameOver(*board);
        // One tune is expected per game; the check also guards the access to the first entry.
        ASSERT_EQ(env.sounds.played.size(), 1u) << c.what;
        EXPECT_EQ(env.sounds.played[0].sound, c.expected) << c.what;
    }
}
