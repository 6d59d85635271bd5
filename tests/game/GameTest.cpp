// SPDX-License-Identifier: MIT
#include "board/HraciPlocha.h"
#include "core/KartixError.h"
#include "support/CardQueries.h"
#include "support/ManualTimerService.h"
#include "support/NumberedFaces.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

// A flip takes 13 steps, from 6 down to -6, one for each tick of the animation.
constexpr int FlipTime = 13 * TKarta::AnimationInterval;
// Far more simulated time than any game here takes.
constexpr qint64 TimeLimit = 3600 * 1000;

// Records what a card tells the one that shows it, as "S6 S5 … D S0 … E ".
class RecordingObserver : public CardObserver {
public:
    explicit RecordingObserver(std::string& log) : log_(log) {}
    void FlipStarted() override { log_ += "F "; }
    void FlipStep(int step) override { log_ += 'S' + std::to_string(step) + ' '; }
    void SideChanged(CardSide side) override
    {
        // Any side other than the two faces is logged as "N ", so an unexpected change shows up in
        // the compared text.
        log_ += side == CardSide::FaceUp ? "U " : side == CardSide::FaceDown ? "D " : "N ";
    }
    void FlipEnded() override { log_ += "E "; }

private:
    std::string& log_;
};

// A board of the rules alone on the manual clock, with faces named by number.
class Game : public ::testing::Test {
protected:
    void Players(std::initializer_list<std::pair<PlayerRole, int>> players)
    {
        // The count is set first because it creates the players that the loop then looks up by
        // index. Roles and levels follow in the order listed.
        board.SetPlayerCount(static_cast<int>(players.size()));
        int i = 0;
        for (const auto& [role, level] : players) {
            THrac* player = board.Players().Items(i++);
            player->SetRole(role);
            player->SetLevel(level);
        }
    }
    int Sum() const
    {
        // One point is given for each pair, so on a running board this is also the number of pairs
        // found so far.
        int sum = 0;
        for (int i = 0; i < board.PlayerCount(); ++i)
            sum += board.Players().Items(i)->Score();
        return sum;
    }
    // Whether a user on turn may act now: no card of the turn shown and nothing turning back.
    bool UserMayAct() const
    {
        return board.GameRunning() && board.InputEnabled() && board.RevealIndex() == -1 &&
               !board.FlipBackTimer().isEnabled() &&
               board.CurrentPlayer().Role() == PlayerRole::User;
    }
    void Click(int index) { board.Cards().Items(index)->Click(); }

    // The board is declared last: it is constructed from the timers and the generator, and members
    // are destroyed in reverse order, so it goes before everything it was given.
    ManualTimerService timers;
    ScriptedRandom random{7};
    NumberedFaces faces;
    THraciPlocha board{timers, random};
};

} // namespace

TEST_F(Game, NewGameChecksThePictureSetBeforeThePlayers)
{
    // Returns the message of the refusal, or a null text if the game started, so that both
    // refusals can be compared in one line each.
    const auto error = [&] {
        try {
            board.NewGame();
        } catch (const KartixError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(error(), QStringLiteral("Není přiřazena obrázková sada!"));
    board.SetPictureSet(&faces);
    EXPECT_EQ(error(), QStringLiteral("Není určen ani jeden hráč do hry!"));
    // Both refused calls count, one without a picture set and one without players, so reseeding
    // has to stay ahead of the two checks.
    EXPECT_EQ(random.reseeds, 2) << "the generator is reseeded before either check";
    board.SetPlayerCount(1);
    board.NewGame();
    EXPECT_EQ(board.Cards().FaceDownCount(), 16);
    EXPECT_EQ(board.Cards().Items(0)->FaceName(),
              QStringLiteral("tvář %1").arg(board.Cards().Items(0)->PairId()));
}

TEST_F(Game, CardTellsWhatShowsItEveryStepOfAFlipBeforeItReportsTheFlip)
{
    TKarty cards(timers);
    TKarta& card = *cards.Add();
    std::string log;
    card.SetObserver(std::make_unique<RecordingObserver>(log));
    // Setting the side directly already tells the observer, which is where the leading "D " of the
    // expected log comes from. The flip itself begins with "F ".
    card.SetSide(CardSide::FaceDown);
    card.OnFlipDone = [&](TKarta&) { log += "done "; };
    card.Flip();
    timers.advance(FlipTime);
    // The side changes right after step 0, when half of the flip is over, and the owner's callback
    // comes last, after the observer has seen the end.
    EXPECT_EQ(log, "D F S6 S5 S4 S3 S2 S1 S0 U S-1 S-2 S-3 S-4 S-5 S-6 E done ");
    EXPECT_EQ(cards.FaceUpCount(), 1);
    EXPECT_FALSE(card.IsFlipping());
}

// The person takes the hint on the first turn, misses once and then finds a pair on every
// turn; the computers play on their timers. Only misses pass the turn, each reported once.
TEST_F(Game, TwoComputersAndAPersonPlayAWholeGameWithoutADisplay)
{
    board.SetPictureSet(&faces);
    Players({{PlayerRole::Computer, 2}, {PlayerRole::User, 0}, {PlayerRole::Computer, 3}});
    int misses = 0;
    int turns = 0;
    int pairs = 0;
    int overs = 0;
    board.OnPairMissed = [&](TKarta&, TKarta&) { ++misses; };
    board.OnPlayerChange = [&](THrac&) { ++turns; };
    board.OnPairFound = [&](TKarta& a, TKarta& b) {
        EXPECT_EQ(a.PairId(), b.PairId());
        ++pairs;
    };
    board.OnGameOver = [&](THraciPlocha& over) {
        EXPECT_FALSE(over.GameRunning());
        ++overs;
    };
    board.NewGame();
    // Dealing announces the first player as a change too, which is why the final check expects one
    // turn more than there were misses.
    EXPECT_EQ(turns, 1);

    bool hinted = false;
    bool missed = false;
    int personPairs = 0;
    // The time limit turns a game that stalls into a failed check below instead of an endless
    // loop.
    while (overs == 0 && timers.now() < TimeLimit) {
        if (UserMayAct() && !board.HintActive()) {
            THrac& person = board.CurrentPlayer();
            if (!hinted) {
                hinted = true;
                board.RandomHint();
                ASSERT_TRUE(board.HintActive());
                // The hint's cards are noted while it is active, because they have to be looked at
                // again after it has turned them back and let go of them.
                const int first = board.FirstCard();
                const int second = board.SecondCard();
                timers.advance(FlipTime);
                EXPECT_EQ(board.Cards().Items(first)->Side(), CardSide::FaceUp);
                timers.advance(THraciPlocha::FlipBackInterval);
                EXPECT_EQ(board.Cards().Items(first)->Side(), CardSide::FaceDown);
                EXPECT_EQ(board.Cards().Items(second)->Side(), CardSide::FaceDown);
                EXPECT_EQ(&board.CurrentPlayer(), &person) << "the hint keeps the turn";
                EXPECT_TRUE(person.HintUsed());
                board.RandomHint();
                EXPECT_FALSE(board.HintActive()) << "one hint a turn";
                // The hint has used up simulated time but not the turn, so the loop starts over
                // and the person makes the real move on a later pass.
                continue;
            }
            const int card = AvailableCard(board.Cards());
            // Both cards in the same tick, so that both flips end together.
            Click(card);
            // A deliberate miss needs an available card of another pair. When the helper returns
            // -1 there is none, and the partner is clicked instead.
            if (!missed && NonPartnerOf(board.Cards(), card) != -1) {
                missed = true;
                Click(NonPartnerOf(board.Cards(), card));
            } else {
                Click(PartnerOf(board.Cards(), card));
                ++personPairs;
            }
            // The second click counts at once, before either card has finished turning, so the
            // rules know of both cards from here on.
            ASSERT_EQ(board.RevealIndex(), 1);
        }
        timers.advance(TKarta::AnimationInterval);
    }
    // The game may end while something still runs, so one more flip's time passes before the
    // timers are counted. It would also bring out a game over reported twice.
    timers.advance(FlipTime);

    ASSERT_EQ(overs, 1) << "the game ended";
    EXPECT_TRUE(hinted);
    EXPECT_TRUE(missed);
    EXPECT_EQ(pairs, 8);
    EXPECT_EQ(Sum(), 8);
    EXPECT_GE(board.Players().Items(1)->Score(), personPairs);
    // With three misses, for example, there are four announcements: one from the deal and one for
    // each miss. A found pair adds none.
    EXPECT_EQ(turns, 1 + misses) << "a miss passes the turn once and is reported once";
    EXPECT_EQ(board.Cards().FaceUpCount(), 16);
    EXPECT_EQ(timers.enabledCount(), 0);
}

// The last card's flip ends the game, and the handler deals the next one at once, freeing that
// card: the rules touch nothing afterwards (AddressSanitizer checks).
TEST_F(Game, NewGameStartedFromInsideGameOverPlaysOn)
{
    board.SetPictureSet(&faces);
    Players({{PlayerRole::Computer, 1}, {PlayerRole::Computer, 4}});
    std::vector<int> sums;
    board.OnGameOver = [&](THraciPlocha& over) {
        // The sum is taken before the next deal, since NewGame sets the scores back to 0.
        sums.push_back(Sum());
        if (sums.size() < 3) {
            over.NewGame();
            EXPECT_TRUE(over.GameRunning());
            EXPECT_EQ(over.Cards().FaceDownCount(), 16);
            EXPECT_EQ(Sum(), 0);
        }
    };
    board.NewGame();
    // Having three sums is not enough to stop: the loop also waits until no timer is enabled, so
    // anything left over from an earlier game would still get to run and show itself.
    while (!(sums.size() == 3 && timers.enabledCount() == 0) && timers.now() < TimeLimit)
        timers.advance(TKarta::AnimationInterval);
    EXPECT_EQ(sums, (std::vector<int>{8, 8, 8}));
    EXPECT_FALSE(board.GameRunning());
}

namespace {

// Faces whose partner pictures have names of their own.
class PartneredFaces : public CardFaces {
public:
    QString FaceName(int pairId) const override { return QStringLiteral("číslo %1").arg(pairId); }
    QString PartnerName(int pairId) const override
    {
        return QStringLiteral("tečky %1").arg(pairId);
    }
};

// Holds copies rather than pointers to the cards, as the next deal frees the cards of the one
// before.
struct DealtCard {
    int pairId;
    CardFace face;
    QString name;
};

std::vector<DealtCard> Deal(THraciPlocha& board, Pairing pairing)
{
    // The pairing is set before the deal, which is when each card is given its face.
    board.SetPairing(pairing);
    board.NewGame();
    std::vector<DealtCard> dealt;
    for (int i = 0; i < board.Cards().Count(); ++i) {
        const TKarta& card = *board.Cards().Items(i);
        dealt.push_back({card.PairId(), card.Face(), card.FaceName()});
    }
    return dealt;
}

} // namespace

// Whatever the pairing, one seed deals the same pair ids in the same places, so a player who
// keeps the same pictures plays exactly the game of before.
TEST_F(Game, EachPairingShowsOnePairFaceOnEachCardOfAPair)
{
    PartneredFaces partnered;
    board.SetPictureSet(&partnered);
    board.SetPlayerCount(1);
    board.SetBoardSize(1);
    // The partner name of the first case is never compared, because with the same picture on both
    // cards no card has the partner face.
    const struct {
        Pairing pairing;
        QString partnerName; // %1 the pair id
    } cases[] = {
        {Pairing::SamePictures, QStringLiteral("číslo %1")},
        {Pairing::PictureAndWord, QStringLiteral("slovo: číslo %1")},
        {Pairing::PartnerPictures, QStringLiteral("tečky %1")},
    };
    std::vector<int> firstPairIds;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pairing));
        // Seeding again before each deal makes the pairing the only difference between the cases,
        // so the pair ids can be compared place by place.
        random.Seed(11);
        const std::vector<DealtCard> dealt = Deal(board, c.pairing);
        std::vector<int> pairIds;
        // Size 1 has 36 cards and so pair ids 1 to 18. The vectors have 19 entries so that an id
        // serves directly as an index, and entry 0 stays unused.
        std::vector<int> partners(19, 0);
        bool partnerFirst = false;
        bool pictureFirst = false;
        std::vector<bool> seen(19, false);
        for (const DealtCard& card : dealt) {
            pairIds.push_back(card.pairId);
            const bool partner = card.face == CardFace::Partner;
            partners[card.pairId] += partner ? 1 : 0;
            // Only the first card met of each pair decides which face came first. The conditional
            // expression selects the flag that is then set.
            if (!seen[card.pairId]) {
                (partner ? partnerFirst : pictureFirst) = true;
                seen[card.pairId] = true;
            }
            EXPECT_EQ(card.name,
                      (partner ? c.partnerName : QStringLiteral("číslo %1")).arg(card.pairId));
        }
        if (firstPairIds.empty())
            firstPairIds = pairIds;
        EXPECT_EQ(pairIds, firstPairIds);
        // Two equal pictures contain no partner face. In the other pairings each pair must have
        // exactly one, since two would leave the pair without its picture.
        const int expected = c.pairing == Pairing::SamePictures ? 0 : 1;
        for (int pairId = 1; pairId <= 18; ++pairId)
            EXPECT_EQ(partners[pairId], expected) << "pair " << pairId;
        if (c.pairing != Pairing::SamePictures) {
            EXPECT_TRUE(partnerFirst && pictureFirst)
                << "the word must not always lie after its picture";
        }
    }
}

TEST_F(Game, AWordAndItsPictureAreAPairAndTwoWordsNever)
{
    board.SetPictureSet(&faces);
    board.SetPlayerCount(1);
    Deal(board, Pairing::PictureAndWord);
    const TKarty& cards = board.Cards();
    // Each of the eight pairs has one word card in this pairing, so both searches find a card
    // before running off the end.
    int word = 0;
    while (cards.Items(word)->Face() != CardFace::Partner)
        ++word;
    int otherWord = word + 1;
    while (cards.Items(otherWord)->Face() != CardFace::Partner)
        ++otherWord;
    Click(word);
    Click(otherWord);
    // The wait covers both flips and the time a miss is shown, after which the two words must lie
    // face down again without a point.
    timers.advance(FlipTime + THraciPlocha::FlipBackInterval);
    EXPECT_EQ(board.Players().Items(0)->Score(), 0);
    EXPECT_EQ(cards.FaceUpCount(), 0);

    const int picture = PartnerOf(cards, word);
    EXPECT_EQ(cards.Items(picture)->Face(), CardFace::Picture);
    // This time the picture comes first and the word second. A found pair stays up, so the time of
    // the flip is enough.
    Click(picture);
    Click(word);
    timers.advance(FlipTime);
    EXPECT_EQ(board.Players().Items(0)->Score(), 1);
    EXPECT_EQ(cards.FaceUpCount(), 2);
    EXPECT_EQ(cards.Items(word)->FaceName(),
              QStringLiteral("slovo: ") + cards.Items(picture)->FaceName());
}

TEST_F(Game, FacesDrawnFromTheWholeSetAreDistinctAndFollowTheSeed)
{
    board.SetPictureSet(&faces);
    board.SetPlayerCount(1);
    for (const int size : {0, 1, 2}) {
        board.SetBoardSize(size);
        const int pairs = board.Dimension() * board.Dimension() / 2;
        std::vector<int> seen(201, 0);
        for (int game = 0; game < 20; ++game) {
            random.Seed(100 + game);
            const QList<int> drawn = board.DrawFaces(200);
            random.Seed(100 + game);
            EXPECT_EQ(board.DrawFaces(200), drawn) << "the same seed draws the same faces";
            ASSERT_EQ(drawn.size(), pairs);
            // The faces come in the order drawn. Sorting a copy puts duplicates side by side for
            // adjacent_find and the smallest and largest at the ends, while the original order is
            // kept for SetFaces.
            std::vector<int> sorted(drawn.begin(), drawn.end());
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
            EXPECT_GE(sorted.front(), 1);
            EXPECT_LE(sorted.back(), 200);
            for (const int face : drawn)
                ++seen[face];

            board.SetFaces(drawn);
            board.NewGame();
            std::vector<int> dealt;
            for (int i = 0; i < board.Cards().Count(); ++i)
                dealt.push_back(board.Cards().Items(i)->PairId());
            std::sort(dealt.begin(), dealt.end());
            // Builds the expected deal from the sorted faces: 3 and 7 become 3, 3, 7, 7, which is
            // compared with the sorted pair ids on the board.
            std::vector<int> twice;
            for (const int face : sorted)
                twice.insert(twice.end(), {face, face});
            EXPECT_EQ(dealt, twice) << "each drawn face on two cards";
            EXPECT_EQ(board.Cards().Items(0)->FaceName(),
                      QStringLiteral("tvář %1").arg(board.Cards().Items(0)->PairId()));
        }
        // Skips entries 0 to 32. The largest board has 32 pairs, so a draw that merely numbered
        // the pairs from 1 would leave everything beyond them at zero.
        EXPECT_GT(std::count_if(seen.begin() + 33, seen.end(), [](int n) { return n > 0; }), 0)
            << "faces beyond 32 are drawn";
        // A set of exactly as many faces as pairs gives each of them.
        QList<int> all = board.DrawFaces(pairs);
        std::sort(all.begin(), all.end());
        QList<int> expected(pairs);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(all, expected);
    }
    // The board still has the largest size from the last round of the loop, so 31 faces are one
    // too few.
    EXPECT_THROW(board.DrawFaces(31), KartixError) << "8 x 8 needs 32 faces";
    // An empty list drops the faces drawn earlier, and the deal numbers the pairs by itself again.
    board.SetFaces({});
    board.NewGame();
    EXPECT_EQ(PartnerOf(board.Cards(), 0) != -1, true);
    EXPECT_LE(board.Cards().Items(0)->PairId(), 32) << "without drawn faces the pairs are 1..P";
}

TEST_F(Game, FacesThatDoNotFitTheBoardAreRefused)
{
    board.SetPictureSet(&faces);
    board.SetPlayerCount(1);
    board.SetFaces({1, 2, 3});
    // Three faces cannot fill the eight pairs of the default board. The list is accepted when set
    // and refused only by the deal, which must leave no game running.
    EXPECT_THROW(board.NewGame(), KartixError);
    EXPECT_FALSE(board.GameRunning());
}

// Two computers play a game, pausing again and again at every kind of moment (thinking, a
// card turning, a miss shown): counted in the time played, every card comes exactly when it
// comes in the same game without pauses, and nothing at all happens during a pause.
TEST_F(Game, PauseStopsEveryTimerAndResumesExactly)
{
    board.SetPictureSet(&faces);
    Players({{PlayerRole::Computer, 2}, {PlayerRole::Computer, 3}});
    qint64 start = 0;
    qint64 pausedTime = 0;
    std::vector<std::pair<qint64, int>> log;
    board.OnCardRevealed = [&](TKarta& card) {
        // Each reveal is logged in played time. With a pause every 1000 ms, a card that comes 500
        // ms after the second pause is seen at 22500 ms on the clock. Less the two pauses of 10000
        // ms, that is 2500 ms, as in the game without pauses.
        log.emplace_back(timers.now() - start - pausedTime, board.Cards().IndexOf(&card));
    };
    bool over = false;
    board.OnGameOver = [&](THraciPlocha&) { over = true; };
    const auto play = [&](qint64 pauseEvery) {
        log.clear();
        over = false;
        pausedTime = 0;
        start = timers.now();
        // The same seed is set before each deal, so cards and computer choices repeat and only the
        // pauses can make the logs differ.
        random.Seed(5);
        board.NewGame();
        while (!over && timers.now() - start - pausedTime < TimeLimit) {
            timers.advance(pauseEvery);
            if (over)
                break;
            board.Pause();
            ASSERT_TRUE(board.Paused());
            // The state is noted after pausing, so the checks below compare one moment of the
            // pause with a later one. The hint and the reveal tried in between must have no effect
            // either.
            const size_t before = log.size();
            const int enabled = timers.enabledCount();
            const int faceUp = board.Cards().FaceUpCount();
            board.RandomHint();
            if (const int card = AvailableCard(board.Cards()); card != -1) {
                EXPECT_FALSE(board.RevealCard(card));
            }
            timers.advance(10000);
            pausedTime += 10000;
            EXPECT_EQ(log.size(), before) << "no card is revealed during a pause";
            EXPECT_EQ(timers.enabledCount(), enabled);
            EXPECT_EQ(board.Cards().FaceUpCount(), faceUp) << "no card turns during a pause";
            EXPECT_FALSE(board.HintActive());
            board.Resume();
        }
        timers.advance(FlipTime);
        EXPECT_TRUE(over);
        EXPECT_FALSE(board.Paused());
    };
    // A single advance of the whole limit plays the game to its end before the first pause is
    // reached, which gives the log without pauses.
    play(TimeLimit);
    const auto reference = log;
    // The computers reveal two cards a turn, so a finished game has an even number of reveals.
    ASSERT_EQ(reference.size() % 2, 0u);
    // The spacings run from a few milliseconds to a second, so the pauses fall at many different
    // points within thinking, turning and showing a miss.
    for (const qint64 every : {7, 97, 211, 1000}) {
        play(every);
        EXPECT_EQ(log, reference) << "pausing every " << every << " ms";
    }
}

TEST_F(Game, StopGameEndsAPause)
{
    board.SetPictureSet(&faces);
    Players({{PlayerRole::Computer, 1}});
    board.NewGame();
    board.Pause();
    board.StopGame();
    EXPECT_FALSE(board.Paused());
    board.NewGame();
    // A pause carried over from the stopped game would hold the computer back here, and no card
    // would be revealed.
    timers.advance(1000);
    EXPECT_GE(board.RevealIndex(), 0) << "the computer plays the next game";
    board.StopGame();
    board.Pause();
    EXPECT_FALSE(board.Paused()) << "no pause without a game";
}

struct MissLookCase {
    THraciPlocha::MissLook look;
    PlayerRole role;
    qint64 shown; // -1: until the next click or key
};

class MissLook : public Game, public ::testing::WithParamInterface<MissLookCase> {};

// A user reveals two cards of different pairs in one tick; how long they stay face up.
TEST_P(MissLook, MissStaysFaceUpForItsLook)
{
    const MissLookCase& c = GetParam();
    board.SetPictureSet(&faces);
    // The player whose miss is tested sits at index 0, and the second player is there so that the
    // turn can be seen to pass to index 1.
    Players({{c.role, 1}, {PlayerRole::User, 0}});
    board.SetMissLook(c.look);
    int missed = 0;
    board.OnPairMissed = [&](TKarta&, TKarta&) { ++missed; };
    board.NewGame();
    int first = -1;
    int second = -1;
    if (c.role == PlayerRole::User) {
        first = 0;
        second = NonPartnerOf(board.Cards(), 0);
        Click(first);
        Click(second);
        timers.advance(FlipTime);
    } else {
        // Until the computer misses.
        random.Seed(3);
        // Steps of 1 ms stop the clock at the very moment the miss is reported, from which the
        // time shown is measured. Found pairs keep the turn, so the first miss is still that of
        // player 0.
        while (missed == 0 && timers.now() < TimeLimit)
            timers.advance(1);
        first = board.FirstCard();
        second = board.SecondCard();
    }
    ASSERT_EQ(missed, 1);
    const auto up = [&] {
        return board.Cards().Items(first)->Side() == CardSide::FaceUp &&
               board.Cards().Items(second)->Side() == CardSide::FaceUp;
    };
    if (c.shown < 0) {
        // An hour of simulated time must not end this look. Only input does, and the click that
        // ends it is used up by that and does not also reveal the clicked card.
        timers.advance(TimeLimit);
        EXPECT_TRUE(up()) << "the miss waits";
        EXPECT_TRUE(board.MissWaiting());
        const int other = AvailableCard(board.Cards());
        Click(other);
        EXPECT_FALSE(up()) << "a click ends the look";
        EXPECT_EQ(board.Cards().Items(other)->Side(), CardSide::FaceDown) << "and reveals nothing";
        EXPECT_EQ(board.CurrentPlayerIndex(), 1);
        EXPECT_FALSE(board.EndMissLook()) << "nothing waits any more";
        return;
    }
    // From the end of the first flip.
    timers.advance(c.shown - 1);
    // The limit is checked to the millisecond: for 2000, both cards are still up after 1999 and no
    // longer after one more.
    EXPECT_TRUE(up());
    timers.advance(1);
    EXPECT_FALSE(up());
    EXPECT_FALSE(board.MissWaiting());
    EXPECT_EQ(board.CurrentPlayerIndex(), 1);
}

// The look chosen applies only to a person's miss. After a computer's miss even the long and the
// waiting look last the standard 2000 ms, so the game goes on by itself.
INSTANTIATE_TEST_SUITE_P(
    Looks, MissLook,
    ::testing::Values(MissLookCase{THraciPlocha::MissLook::Standard, PlayerRole::User, 2000},
                      MissLookCase{THraciPlocha::MissLook::Long, PlayerRole::User, 4000},
                      MissLookCase{THraciPlocha::MissLook::UntilInput, PlayerRole::User, -1},
                      MissLookCase{THraciPlocha::MissLook::Long, PlayerRole::Computer, 2000},
                      MissLookCase{THraciPlocha::MissLook::UntilInput, PlayerRole::Computer,
                                   2000}));

TEST_F(Game, MissWaitingForAKeyIgnoresItWhileACardTurnsAndDuringAPause)
{
    board.SetPictureSet(&faces);
    board.SetPlayerCount(1);
    board.SetMissLook(THraciPlocha::MissLook::UntilInput);
    board.NewGame();
    Click(0);
    // The second card starts one tick after the first, so the flips end after 13 and 14 ticks.
    // Between the two the miss is already waiting while one card still turns.
    timers.advance(TKarta::AnimationInterval);
    Click(NonPartnerOf(board.Cards(), 0));
    // The first flip ends while the second card still turns.
    timers.advance(FlipTime - TKarta::AnimationInterval);
    ASSERT_TRUE(board.MissWaiting());
    EXPECT_FALSE(board.EndMissLook()) << "the second card still turns";
    // With the second flip over, the pause is the only thing left that can refuse the input. After
    // resuming, the same call succeeds and turns both cards down at once.
    timers.advance(TKarta::AnimationInterval);
    board.Pause();
    EXPECT_FALSE(board.EndMissLook()) << "paused";
    board.Resume();
    EXPECT_TRUE(board.EndMissLook());
    EXPECT_EQ(board.Cards().FaceDownCount(), 16);
    EXPECT_TRUE(board.InputEnabled());
}
