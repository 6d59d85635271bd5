// SPDX-License-Identifier: MIT
#include "board/BoardAccess.h"
#include "cards/CardImage.h"
#include "support/AccessibleEventLog.h"
#include "support/BoardFixture.h"
#include "support/CardQueries.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Everything a key may change on the board, to compare before and after.
struct BoardState {
    // Indexed by the card's place on the board, like the flags below.
    std::vector<CardSide> sides;
    std::vector<bool> flipping;
    // It is -1 when no card has been revealed.
    int revealIndex;
    int player;
    std::vector<int> scores;
    // Compares member by member, so a field added here is compared without further work.
    bool operator==(const BoardState&) const = default;
};

// Sends real key events to a focused panel, so the tests pass through the same handlers as a
// player's keys, and reads the outcome from the board.
class BoardAccess_ : public BoardFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to come first, because the lines below use its panel.
        BoardFixture::SetUp();
        Listen();
        // A widget gets the keyboard focus just in the active window. Without this the check below
        // would fail, and a fatal failure in SetUp keeps the test body from running.
        QApplication::setActiveWindow(&panel);
        panel.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(panel.hasFocus());
    }
    BoardAccess& Access() { return *access; }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&panel, key, modifiers);
    }
    // Moves the mark to the card with keys only: to the top left, then down and right.
    void KeysTo(int index)
    {
        // Cards are numbered row by row: on a 4 x 4 board card 6 is reached with one Down and two
        // Right.
        const int dimension = board->Dimension();
        Key(Qt::Key_Home, Qt::ControlModifier);
        for (int row = 0; row < index / dimension; ++row)
            Key(Qt::Key_Down);
        for (int column = 0; column < index % dimension; ++column)
            Key(Qt::Key_Right);
        // A fatal failure leaves just this helper and the calling test goes on, so later failures
        // may follow from this one.
        ASSERT_EQ(Access().Focus().FocusIndex(), index);
    }
    BoardState State()
    {
        // The values follow the order of the fields; the three vectors start empty and are filled
        // below.
        BoardState state{{}, {}, board->RevealIndex(), board->CurrentPlayerIndex(), {}};
        for (int i = 0; i < board->Cards().Count(); ++i) {
            state.sides.push_back(Card(i).Side());
            state.flipping.push_back(Card(i).IsFlipping());
        }
        for (int i = 0; i < board->PlayerCount(); ++i)
            state.scores.push_back(board->Players().Items(i)->Score());
        return state;
    }
    int Events(QObject* object, QAccessible::Event type) { return events.Count(object, type); }

    AccessibleEventLog events;
};

} // namespace

TEST_F(BoardAccess_, GameIsPlayedToItsEndWithTheKeysOnly)
{
    // Two users on board size 1, which is 6 x 6: 36 cards or 18 pairs.
    DealUsers(2, 1);
    bool over = false;
    // The flag set here is what ends the loop below.
    board->OnGameOver = [&](THraciPlocha&) { over = true; };
    // A miss first: the turn passes and both cards turn back.
    const int first = AvailableCard(board->Cards());
    KeysTo(first);
    Key(Qt::Key_Space);
    KeysTo(NonPartner(first));
    // Space, Return and Enter each turn a card somewhere in this test.
    Key(Qt::Key_Return);
    // Time passes just when the test advances it: first the flip of the second card, then the
    // interval for which the miss is shown.
    env.timers.advance(FlipTime + THraciPlocha::FlipBackInterval);
    ASSERT_EQ(board->CurrentPlayerIndex(), 1);
    ASSERT_EQ(board->Cards().FaceDownCount(), 36);
    while (!over) {
        const int card = AvailableCard(board->Cards());
        // Without a card to turn the loop could never end, so this stops it.
        ASSERT_GE(card, 0);
        KeysTo(card);
        Key(Qt::Key_Space);
        KeysTo(Partner(card));
        Key(Qt::Key_Enter);
        // The flips have to end before the next card is tried, as keys are refused while cards
        // turn.
        Finish();
    }
    EXPECT_FALSE(board->GameRunning());
    // The miss gave the turn to the second player, who then found pair after pair and so kept it:
    // all 18 are theirs.
    EXPECT_EQ(board->Players().Items(1)->Score(), 18);
    EXPECT_EQ(board->Cards().FaceUpCount(), 36);
}

TEST_F(BoardAccess_, KeysMoveTheMarkAndStopAtTheEdges)
{
    DealUsers(1, 0);
    EXPECT_EQ(Access().Focus().FocusIndex(), 0);
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    // On 4 x 4 the index is 4 x row + column, so 5 is the second card of the second row. Right
    // from 3 and Left from 4 stay, as the mark does not run on into the next row. Home and End
    // keep to the row, with Ctrl they go to the first and last card, and an arrow with Shift does
    // nothing.
    const Case cases[] = {
        {0, Qt::Key_Left, Qt::NoModifier, 0},       {0, Qt::Key_Up, Qt::NoModifier, 0},
        {0, Qt::Key_Right, Qt::NoModifier, 1},      {3, Qt::Key_Right, Qt::NoModifier, 3},
        {4, Qt::Key_Left, Qt::NoModifier, 4},       {5, Qt::Key_Up, Qt::NoModifier, 1},
        {5, Qt::Key_Down, Qt::NoModifier, 9},       {13, Qt::Key_Down, Qt::NoModifier, 13},
        {6, Qt::Key_Home, Qt::NoModifier, 4},       {5, Qt::Key_End, Qt::NoModifier, 7},
        {10, Qt::Key_Home, Qt::ControlModifier, 0}, {5, Qt::Key_End, Qt::ControlModifier, 15},
        {5, Qt::Key_Right, Qt::ShiftModifier, 5},
    };
    for (const Case& c : cases) {
        // Sets the mark directly, so that no case depends on where the one before ended.
        Access().Focus().SetFocusIndex(c.from);
        Key(c.key, c.modifiers);
        EXPECT_EQ(Access().Focus().FocusIndex(), c.to) << "from " << c.from << " key " << c.key;
    }
    EXPECT_EQ(State().revealIndex, -1) << "moving the mark reveals nothing";

    // The mark is moved to the last card so that finding it at 0 can be put down to the deal.
    Key(Qt::Key_End, Qt::ControlModifier);
    DealUsers(1, 0);
    EXPECT_EQ(Access().Focus().FocusIndex(), 0) << "a new deal starts at the top left";
}

TEST_F(BoardAccess_, KeyOnARefusedCardChangesNothing)
{
    // A computer on turn: its move timers are the only thing that runs.
    Deal(0, {{PlayerRole::Computer, 4}, {PlayerRole::User, 0}});
    // No time is advanced between the two states, so the computer cannot move and any difference
    // comes from the key.
    BoardState before = State();
    Key(Qt::Key_Space);
    EXPECT_EQ(State(), before) << "computer on turn";

    Deal(0, {{PlayerRole::User, 0}, {PlayerRole::User, 0}});
    const int first = AvailableCard(board->Cards());
    KeysTo(first);
    Key(Qt::Key_Space);
    // Lets the flip end, so that the state compared is that of a card lying face up and not one in
    // motion.
    Finish();
    before = State();
    Key(Qt::Key_Space);
    EXPECT_EQ(State(), before) << "card already face up";

    KeysTo(NonPartner(first));
    Key(Qt::Key_Space);
    Finish();
    // Proves that the miss is still on show, as otherwise the key below would be tried in the
    // wrong state.
    ASSERT_TRUE(board->FlipBackTimer().isEnabled());
    // Taken before the mark moves, so the comparison covers the arrow keys as well as Enter.
    before = State();
    KeysTo(AvailableCard(board->Cards()));
    Key(Qt::Key_Enter);
    EXPECT_EQ(State(), before) << "input disabled while the miss is shown";
}

TEST_F(BoardAccess_, FocusMarkIsDrawnOverTheCardOnlyAfterKeyboardUse)
{
    DealUsers(1, 0);
    // The places before the mark is ever drawn, to show later that drawing it moves no card.
    std::vector<QRect> layout;
    for (int i = 0; i < 16; ++i)
        layout.push_back(View(i).Image()->geometry());
    const QImage plain = View(5).Image()->grab().toImage();

    Click(AvailableCard(board->Cards()));
    Finish();
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(View(i).Image()->FocusMark()) << "a mouse player never sees the mark";

    // The mark is placed on 4 and one real key takes it to 5; the key is what makes it visible.
    Access().Focus().SetFocusIndex(4);
    Key(Qt::Key_Right);
    ASSERT_TRUE(View(5).Image()->FocusMark());
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(View(i).Image()->FocusMark(), i == 5);
        EXPECT_EQ(View(i).Image()->geometry(), layout[i]) << "card " << i;
    }
    const QImage marked = View(5).Image()->grab().toImage();
    EXPECT_NE(marked, plain);
    // The mark has to fit inside the card: the picture changes but its size does not.
    EXPECT_EQ(marked.size(), plain.size());

    panel.clearFocus();
    EXPECT_FALSE(View(5).Image()->FocusMark()) << "no mark without the focus";
}

TEST_F(BoardAccess_, CardNamesSayWhatTheCardsShowAndWhoFoundThePair)
{
    DealUsers(1, 0);
    board->Players().Items(0)->SetName(QStringLiteral("Jana"));
    // The mark starts on card 0, so the first Space below needs no move.
    const int first = 0;
    const int partner = Partner(first);
    const int other = NonPartner(first);
    // Rows and columns are counted from 1, and a card lying face down does not tell its picture.
    EXPECT_EQ(Access().News().CardName(first), QStringLiteral("řádek 1, sloupec 1, rubem nahoru"));
    Key(Qt::Key_Space);
    Finish();
    // Skips the parts with the row and the column; the rest starts with the space after the second
    // comma.
    EXPECT_EQ(Access().News().CardName(first).section(u',', 2),
              QStringLiteral(" lícem nahoru: obrázek %1").arg(Card(first).PairId()));
    KeysTo(partner);
    Key(Qt::Key_Space);
    Finish();
    // Both cards of the pair name the finder, not just the one turned last.
    for (const int card : {first, partner})
        EXPECT_TRUE(Access().News().CardName(card).endsWith(
            QStringLiteral(", nalezeno: obrázek %1 (Jana)").arg(Card(first).PairId())));
    KeysTo(other);
    Key(Qt::Key_Space);
    const int miss = NonPartner(other);
    KeysTo(miss);
    Key(Qt::Key_Space);
    Finish();
    // Checked before the flip-back interval has passed, while the two cards still lie face up.
    EXPECT_TRUE(Access().News().CardName(miss).endsWith(QStringLiteral(", neshoda")));
}

// What a blind player hears of the game, in order.
class BoardNews_ : public BoardAccess_ {
protected:
    void SetUp() override
    {
        // Must run before the handler is set, as it is what prepares the board.
        BoardAccess_::SetUp();
        // The cards turned, to know what was said of them.
        board->OnCardRevealed = [this](TKarta& card) {
            // The board has one handler for a revealed card, so this one notes the index and then
            // passes the card on; without that nothing would be said of it.
            turned.push_back(board->Cards().IndexOf(&card));
            access->CardRevealed(card);
        };
    }
    // Builds the expected words from the board itself: card 6 of a 4 x 4 board is in row 2, column
    // 3.
    QString Place(int index) const
    {
        const int dimension = board->Dimension();
        return QStringLiteral("obrázek %1, řádek %2, sloupec %3")
            .arg(board->Cards().Items(index)->PairId())
            .arg(index / dimension + 1)
            .arg(index % dimension + 1);
    }
    // Hands over the messages and empties the list, so a call gives what was said since the one
    // before. A call whose result is ignored just discards them.
    QStringList Said()
    {
        QStringList said = env.announcer.messages;
        env.announcer.messages.clear();
        return said;
    }
    // Deals to players named as the options dialog names them.
    void DealNamed(int boardSize, std::initializer_list<std::pair<PlayerRole, int>> players)
    {
        board->SetPlayerCount(static_cast<int>(players.size()));
        // The names have to be set before the deal, because the deal announces them.
        for (int i = 0; i < board->PlayerCount(); ++i)
            board->Players().Items(i)->SetName(QStringLiteral("Hráč č.%1").arg(i + 1));
        Deal(boardSize, players);
    }
    // Does not wait for the flip, so a test can turn the second card while the first is still
    // moving. A test that needs the cards at rest calls Finish itself.
    void Turn(int index)
    {
        KeysTo(index);
        Key(Qt::Key_Space);
    }

    // Board indices in the order of turning. It grows until a test clears it.
    std::vector<int> turned;
};

TEST_F(BoardNews_, OwnTurnsPairsMissesAndTheTurnPassingAreToldNewsFirst)
{
    DealNamed(0, {{PlayerRole::User, 0}, {PlayerRole::User, 0}});
    // Renamed after the deal, so the opening news still has the old name and the later news the
    // new one.
    board->Players().Items(0)->SetName(QStringLiteral("Jana"));
    EXPECT_EQ(Said(), (QStringList{QStringLiteral("Nová hra, 4 x 4, hráči: Hráč č.1; Hráč č.2. "
                                                  "Začíná Hráč č.1."),
                                   BoardNews::Description()}))
        << "the keys with the first game";
    // A return to the board says the keys short.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Description),
              BoardNews::ShortDescription());
    const int first = AvailableCard(board->Cards());
    // Turn walks the mark over the board, yet the messages expected below hold just the two turned
    // cards.
    Turn(first);
    Turn(Partner(first));
    Finish();
    // The second card comes with what it brought, which is the news.
    EXPECT_EQ(
        Said(),
        (QStringList{Place(first) + u'.',
                     QStringLiteral("Dvojice: %1. Jana má 1 bod.").arg(Place(Partner(first)))}));

    const int other = AvailableCard(board->Cards());
    const int miss = NonPartner(other);
    Turn(other);
    Turn(miss);
    Finish();
    EXPECT_EQ(Said(),
              (QStringList{Place(other) + u'.', QStringLiteral("Neshoda: %1.").arg(Place(miss))}));
    // Asked while the miss is still shown: both cards and the outcome come in one sentence with
    // the player's name.
    access->RepeatLastTurn();
    EXPECT_EQ(Said(),
              QStringList{QStringLiteral("Jana: %1; %2. Neshoda.").arg(Place(other), Place(miss))});
    // The turn passes when the cards go back, so this is told now and not together with the miss.
    env.timers.advance(THraciPlocha::FlipBackInterval);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Na tahu: Hráč č.2.")});

    Key(Qt::Key_Home, Qt::ControlModifier);
    // Drops whatever the jump to the corner said, leaving the answer to the Up key alone.
    Said();
    Key(Qt::Key_Up);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Okraj. ") + Access().News().CardName(0)})
        << "an arrow against the edge says where the mark stays";
    DealNamed(0, {{PlayerRole::User, 0}, {PlayerRole::User, 0}});
    const QStringList again = Said();
    // Guards the call of back, which is not allowed on an empty list.
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again.back(),
              QStringLiteral("Nová hra, 4 x 4, hráči: Hráč č.1; Hráč č.2. Začíná Hráč č.1."));
    EXPECT_FALSE(again.contains(BoardNews::Description())) << "the keys only with the first game";
}

TEST_F(BoardNews_, ComputerCardsHintRefusalsAndScoresAreTold)
{
    DealNamed(0, {{PlayerRole::User, 0}, {PlayerRole::Computer, 4}});
    Said();
    board->RandomHint();
    ASSERT_TRUE(board->HintActive());
    // The hint reveals two cards through the same handler, which gives their places for the
    // sentence below.
    ASSERT_EQ(turned.size(), 2U);
    EXPECT_EQ(
        Said(),
        QStringList{QStringLiteral("Nápověda: %1; %2.").arg(Place(turned[0]), Place(turned[1]))});
    Key(Qt::Key_Space);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Počkejte, karty se otáčejí.")});
    // The hinted cards have to turn up and back again before the player can begin.
    env.timers.advance(FlipTime + THraciPlocha::FlipBackInterval);
    turned.clear();

    const int first = AvailableCard(board->Cards());
    Turn(first);
    Finish();
    Key(Qt::Key_Space);
    // The list also holds what was said when the card turned, so just the last message is looked
    // at.
    EXPECT_EQ(Said().back(), QStringLiteral("Karta je už otočená."));
    Turn(NonPartner(first));
    env.timers.advance(FlipTime + THraciPlocha::FlipBackInterval);
    EXPECT_EQ(Said().back(), QStringLiteral("Na tahu: Hráč č.2, počítač."));
    Key(Qt::Key_Space);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Na tahu je počítač.")});

    // The computer's turn: each card with its place, the second with the outcome.
    turned.clear();
    // Steps of 10 keep the loop from running far past the moment when the turn comes back. It also
    // ends if the game does.
    while (board->CurrentPlayerIndex() == 1 && board->GameRunning())
        env.timers.advance(10);
    const QStringList said = Said();
    ASSERT_GE(turned.size(), 2U);
    ASSERT_EQ(turned.size() % 2, 0U);
    // The search goes on from the last match, so the messages have to come in the order the cards
    // were turned.
    int at = 0;
    for (std::size_t i = 0; i < turned.size(); ++i) {
        // The full stop at the end is why the text is escaped before it goes into the expression:
        // there it has to match itself. Cards at even positions open a pair and are told plainly;
        // those at odd ones follow the word for a pair or a miss.
        const QString card = Place(turned[i]) + u'.';
        at = static_cast<int>(
            i % 2 == 0 ? said.indexOf(card, at)
                       : said.indexOf(QRegularExpression(QStringLiteral("^(Dvojice|Neshoda): ") +
                                                         QRegularExpression::escape(card)),
                                      at));
        EXPECT_GE(at, 0) << "computer's card " << turned[i] << " in "
                         << said.join(u'|').toStdString();
    }
    EXPECT_EQ(said.back(), QStringLiteral("Na tahu: Hráč č.1."));
    // A pair keeps the turn and a miss ends it, so however many pairs the computer found, there is
    // one miss.
    EXPECT_EQ(said.filter(QRegularExpression(QStringLiteral("^Neshoda: "))).size(), 1);

    access->SpeakStatus(QStringLiteral("0:00:12"));
    // How many pairs the computer found is not fixed, so its score and the cards left are taken
    // from the board.
    const int left = board->Cards().FaceDownCount();
    EXPECT_EQ(Said(),
              QStringList{QStringLiteral("Na tahu: Hráč č.1. Skóre: Hráč č.1 má 0, Hráč č.2 "
                                         "má %1. Zbývá karet: %2. Čas hry: 0:00:12.")
                              .arg(board->Players().Items(1)->Score())
                              .arg(left)});
}

TEST_F(BoardNews_, NoFaceDownPictureIsEverToldAndNothingWhileNobodyListens)
{
    Deal(0, {{PlayerRole::Computer, 1}, {PlayerRole::Computer, 4}});
    env.timers.advance(20000);
    access->SpeakStatus(QStringLiteral("0:00:20"));
    access->RepeatLastTurn();
    const QString said = Said().join(u'|');
    ASSERT_FALSE(said.isEmpty());
    for (int i = 0; i < board->Cards().Count(); ++i) {
        // A picture counts as seen if either card of its pair was turned, since its number may
        // then have been told.
        const bool pairSeen = std::any_of(turned.begin(), turned.end(), [&](int t) {
            return Card(t).PairId() == Card(i).PairId();
        });
        // The word boundary keeps picture 1 from being found in the number of picture 12.
        const QRegularExpression picture(QStringLiteral("obrázek %1\\b").arg(Card(i).PairId()));
        if (!pairSeen) {
            EXPECT_FALSE(said.contains(picture)) << "picture of unseen card " << i;
        }
    }

    // From here on each kind of news is provoked once more, from the deal to the end of the game,
    // and none may reach the announcer.
    env.announcer.listening = false;
    DealUsers(2, 0);
    const int first = AvailableCard(board->Cards());
    Turn(first);
    Turn(NonPartner(first));
    env.timers.advance(FlipTime + THraciPlocha::FlipBackInterval);
    Key(Qt::Key_Up);
    access->SpeakStatus(QStringLiteral("0:00:01"));
    access->RepeatLastTurn();
    access->GameOver(QStringLiteral("0:00:01"));
    EXPECT_EQ(Said(), QStringList());
}

TEST_F(BoardAccess_, MovingTheMarkMakesTheCardTheAccessibleFocus)
{
    DealUsers(1, 0);
    // Forgets the events of the setup and the deal, so that the counts start at the key below.
    events.Clear();
    Key(Qt::Key_Down);
    EXPECT_EQ(Events(View(4).Image(), QAccessible::Focus), 1);
    // The first Up goes from 4 back to 0, the second meets the edge; one event for card 0 shows
    // that the second sent none.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(Events(View(0).Image(), QAccessible::Focus), 1) << "no event at the edge";
}
