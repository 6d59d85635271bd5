// SPDX-License-Identifier: MIT
#include "support/BoardFixture.h"

namespace {

// One board size with the layout expected of it. The probe is the second card of the second row,
// so its distance from the first card shows the step of the grid both across and down.
struct LayoutCase {
    int boardSize;
    int cardSize;
    int left0;
    int top0;
    int probe;
    int probeLeft;
    int probeTop;
};

// The same fixture serves the plain tests and, with a size and its expected layout, the table.
class BoardLayout : public BoardFixture, public ::testing::WithParamInterface<LayoutCase> {};

} // namespace

TEST_P(BoardLayout, EveryBoardSizeFillsA602By610PanelWithSquareCardsInACentredGrid)
{
    const LayoutCase& c = GetParam();
    DealUsers(1, c.boardSize);
    EXPECT_EQ(view->CardSize(), c.cardSize);
    const CardView& first = View(0);
    EXPECT_EQ(first.Width(), c.cardSize);
    EXPECT_EQ(first.Height(), c.cardSize);
    EXPECT_EQ(first.FullWidth(), c.cardSize);
    EXPECT_EQ(first.Left(), c.left0);
    EXPECT_EQ(first.Top(), c.top0);
    EXPECT_EQ(View(c.probe).Left(), c.probeLeft);
    EXPECT_EQ(View(c.probe).Top(), c.probeTop);
    EXPECT_EQ(View(c.probe).Image()->geometry(),
              QRect(c.probeLeft, c.probeTop, c.cardSize, c.cardSize));
}

// For size 0 the grid is 4 x 4: 602 / 4 is 150 in whole pixels, less 12 gives a card of 138. The
// cards lie 148 apart, so the grid takes 592, which leaves (602 - 592) / 2 = 5 at the left and
// (610 - 592) / 2 = 9 at the top. The probe follows at 5 + 148 = 153.
INSTANTIATE_TEST_SUITE_P(Board, BoardLayout,
                         ::testing::Values(LayoutCase{0, 138, 5, 9, 5, 153, 157},
                                           LayoutCase{1, 91, 7, 11, 7, 105, 109},
                                           LayoutCase{2, 71, 1, 5, 9, 76, 80}));

TEST_F(BoardLayout, WiderPanelTakesTheCardSizeFromItsHeightAndCentresTheGrid)
{
    DealUsers(1, 0);
    panel.resize(900, 400);
    // The shorter side decides: 100 - 12 = 88. With 10 between cards the step is 98, the number
    // used below.
    EXPECT_EQ(view->CardWidth(), 400 / 4 - 12);
    EXPECT_EQ(View(0).Left(), (900 - 98 * 4) / 2);
    EXPECT_EQ(View(0).Top(), (400 - 98 * 4) / 2);
    // Now the width is the shorter side, so the cards keep 88 and the spare room moves above and
    // below.
    panel.resize(400, 900);
    EXPECT_EQ(View(0).Width(), 88);
    EXPECT_EQ(View(0).Left(), 4);
    EXPECT_EQ(View(15).Top(), 3 * 98 + (900 - 98 * 4) / 2);
}

TEST_F(BoardLayout, ResizeWithoutCardsStillStoresTheCardSize)
{
    board->SetBoardSize(2);
    panel.resize(400, 300);
    // Nothing has been dealt, so there is no card to place. The size is 300 / 8 = 37 in whole
    // pixels, less 4, which is 33.
    EXPECT_EQ(view->CardWidth(), 300 / 8 - 4);
    EXPECT_EQ(view->CardHeight(), 300 / 8 - 4);
}

TEST_F(BoardLayout, DimensionAndGapAloneMoveNoCard)
{
    DealUsers(1, 0);
    const QRect before = View(5).Image()->geometry();
    // These setters store their values without laying out the cards again, so a caller can change
    // several of them in turn.
    view->SetDimension(8);
    view->SetGap(1);
    board->SetBoardSize(2);
    EXPECT_EQ(View(5).Image()->geometry(), before);
}

TEST_F(BoardLayout, ResizeDuringAFlipGivesTheFlippingCardItsNewFullWidth)
{
    DealUsers(1, 0);
    ASSERT_TRUE(board->RevealCard(0));
    // Stops three animation steps into the flip, so that the resize comes while the card is still
    // turning.
    env.timers.advance(3 * TKarta::AnimationInterval);
    panel.resize(402, 402);
    // The full width is new at once: 402 / 4 = 100, less 12. The width itself is checked after the
    // flip has ended.
    EXPECT_EQ(View(0).FullWidth(), 88);
    Finish();
    EXPECT_EQ(View(0).Width(), 88);
    EXPECT_EQ(Card(0).Side(), CardSide::FaceUp);
}

TEST_F(BoardLayout, FreedBoardNoLongerHandlesThePanelsResizing)
{
    EXPECT_TRUE(static_cast<bool>(panel.OnResize));
    // The handler belongs to the view, so it has to go with it; otherwise the resize below would
    // call into a view that no longer exists.
    view.reset();
    EXPECT_FALSE(static_cast<bool>(panel.OnResize));
    panel.resize(100, 100);
}
