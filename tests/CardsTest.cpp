// SPDX-License-Identifier: MIT
#include "cards/CardImage.h"
#include "cards/CardView.h"
#include "cards/Karty.h"
#include "core/KartixError.h"
#include "support/ManualTimerService.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks single cards and their collection: how a flip runs, how the counts of sides are kept and
// what may be freed while a flip is under way. AddCard puts a card into the collection with a view
// on the shared panel, and time moves when a test advances the manual timers. A flip takes 13
// ticks: the card narrows, changes its side at the seventh and widens again. FlipWidths runs one
// such flip and returns the width after each tick.
CardPicture SolidPicture(Qt::GlobalColor color, QSize size = QSize(64, 64))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return CardPicture(image);
}

class Cards : public ::testing::Test {
protected:
    // The collection owns the card, so the returned pointer is good until the card is deleted or
    // the collection cleared. The card starts as not shown and counts as neither face down nor
    // face up.
    TKarta* AddCard(int width = 60)
    {
        TKarta* card = cards.Add();
        CardView& view = CardView::AttachTo(*card);
        view.SetParent(&panel);
        view.SetBackPicture(back);
        view.SetFacePicture(face);
        view.SetWidth(width);
        view.SetHeight(width);
        return card;
    }
    static CardView& View(const TKarta& card) { return *CardView::Of(card); }
    // The card's width after each tick of one flip.
    std::vector<int> FlipWidths(TKarta& card)
    {
        std::vector<int> widths;
        card.Flip();
        for (int tick = 0; tick < 13; ++tick) {
            timers.advance(TKarta::AnimationInterval);
            widths.push_back(View(card).Width());
        }
        return widths;
    }

    // Declared before the cards, so that the timers and the panel still exist while the cards are
    // destroyed; members go in reverse order.
    ManualTimerService timers;
    QWidget panel;
    TKarty cards{timers};
    CardPicture back = SolidPicture(Qt::blue);
    CardPicture face = SolidPicture(Qt::red);
};

} // namespace

TEST_F(Cards, FlipNarrowsTurnsAtTheMidpointAndWidensInThirteenTicks)
{
    TKarta* card = AddCard(60);
    card->SetSide(CardSide::FaceDown);
    int done = 0;
    std::vector<CardSide> sides;
    card->OnFlipDone = [&](TKarta& flipped) {
        EXPECT_EQ(&flipped, card);
        ++done;
    };
    card->Flip();
    for (int tick = 0; tick < 13; ++tick) {
        // Looked at before each tick, so the report may come with the thirteenth and no earlier.
        EXPECT_EQ(done, 0);
        timers.advance(TKarta::AnimationInterval);
        sides.push_back(card->Side());
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(card->IsFlipping());
    // Index 5 is the sixth tick and index 6 the seventh, between which the side changes.
    EXPECT_EQ(sides[5], CardSide::FaceDown);
    EXPECT_EQ(sides[6], CardSide::FaceUp);
    EXPECT_EQ(View(*card).Image()->Picture().SourceSize(), face.SourceSize());
    EXPECT_EQ(View(*card).Image()->width(), 60);
    // A timer left running after the flip would report its end again in this extra time.
    timers.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(Cards, FlipWidthsFollowTheSixthOfTheFullWidth)
{
    TKarta* card = AddCard(60);
    // The step is 60 / 6 = 10: six ticks narrow the card to 0, the seventh turns it, and six more
    // widen it to 60.
    EXPECT_EQ(FlipWidths(*card),
              (std::vector<int>{50, 40, 30, 20, 10, 0, 0, 10, 20, 30, 40, 50, 60}));
    View(*card).SetWidth(64);
    // The step is 64 / 6 = 10 in whole numbers, so six ticks leave a width of 4 and the turn sets
    // it to 0. Widening reaches 50, and the last tick jumps to the full 64.
    EXPECT_EQ(FlipWidths(*card),
              (std::vector<int>{54, 44, 34, 24, 14, 4, 0, 10, 20, 30, 40, 50, 64}));
    View(*card).SetWidth(5);
    // Here 5 / 6 gives a step of 0: the width stays at 5 until the turn, then at 0 until the last
    // tick restores it.
    EXPECT_EQ(FlipWidths(*card), (std::vector<int>{5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 5}));
}

TEST_F(Cards, ResizeDuringAFlipEndsAtTheNewFullWidth)
{
    TKarta* card = AddCard(60);
    card->Flip();
    timers.advance(3 * TKarta::AnimationInterval);
    View(*card).SetWidth(90);
    View(*card).SetFullWidth(90);
    timers.advance(TKarta::AnimationInterval);
    // The new step is 90 / 6 = 15, so the fourth tick narrows 90 to 75. The old step of 10 would
    // have given 80.
    EXPECT_EQ(View(*card).Width(), 75);
    timers.advance(9 * TKarta::AnimationInterval);
    EXPECT_EQ(View(*card).Width(), 90);
    EXPECT_FALSE(card->IsFlipping());
}

TEST_F(Cards, MidpointTurnsANotShownCardFaceDown)
{
    TKarta* card = AddCard();
    // The card was never given a side, and its first flip must show the back and not the face.
    FlipWidths(*card);
    EXPECT_EQ(card->Side(), CardSide::FaceDown);
    EXPECT_EQ(cards.FaceDownCount(), 1);
}

TEST_F(Cards, CountsFollowEverySideChange)
{
    TKarta* a = AddCard();
    TKarta* b = AddCard();
    EXPECT_EQ(cards.FaceDownCount(), 0);
    EXPECT_EQ(cards.FaceUpCount(), 0);
    a->SetSide(CardSide::FaceDown);
    b->SetSide(CardSide::FaceDown);
    EXPECT_EQ(cards.FaceDownCount(), 2);
    // Setting the side a card already has must not count it twice.
    a->SetSide(CardSide::FaceDown);
    EXPECT_EQ(cards.FaceDownCount(), 2);

    b->SetSide(CardSide::FaceUp);
    EXPECT_EQ(cards.FaceDownCount(), 1);
    EXPECT_EQ(cards.FaceUpCount(), 1);
    EXPECT_EQ(View(*b).Image()->Picture().SourceSize(), face.SourceSize());

    TKarta* c = AddCard();
    c->SetSide(CardSide::FaceDown);
    c->SetSide(CardSide::NotShown);
    EXPECT_EQ(cards.FaceDownCount(), 1);
    EXPECT_TRUE(View(*c).Image()->Picture().IsNull());

    // Removes the face-up card, after which the not-shown one moves down to index 1. The second
    // deletion takes that one, so the face-down count stays at 1.
    cards.Delete(1);
    EXPECT_EQ(cards.FaceUpCount(), 0);
    cards.Delete(1);
    EXPECT_EQ(cards.FaceDownCount(), 1);
    EXPECT_EQ(cards.Count(), 1);
}

TEST_F(Cards, RefusedSideChangeKeepsTheSideButTheFlipStillEnds)
{
    TKarta* card = AddCard();
    card->SetSide(CardSide::FaceDown);
    // The handler refuses through its reference argument. The flip still runs its 13 ticks and
    // reports its end, so whoever waits for it is not left hanging.
    card->OnSideChanging = [](TKarta&, CardSide, bool& allow) { allow = false; };
    int done = 0;
    card->OnFlipDone = [&](TKarta&) { ++done; };
    FlipWidths(*card);
    EXPECT_EQ(card->Side(), CardSide::FaceDown);
    EXPECT_EQ(done, 1);
}

// A held flip waits narrow and face down at its turn for as long as it is held, then turns
// and widens in the ticks it had left; let go before the turn, it is an ordinary flip.
TEST_F(Cards, HeldFlipWaitsAtItsTurnUntilLetGo)
{
    TKarta* card = AddCard(60);
    card->SetSide(CardSide::FaceDown);
    int done = 0;
    card->OnFlipDone = [&](TKarta&) { ++done; };
    card->SetTurnHeld(true);
    card->Flip();
    // Far more than the 13 ticks of a free flip, so the card must be waiting at width 0 with its
    // old side and without a report.
    timers.advance(50 * TKarta::AnimationInterval);
    EXPECT_EQ(card->Side(), CardSide::FaceDown);
    EXPECT_EQ(View(*card).Width(), 0);
    EXPECT_TRUE(card->IsFlipping());
    EXPECT_EQ(done, 0);

    // Letting go turns the card at once, without a tick. Seven of the 13 ticks are spent, which
    // leaves six for widening.
    card->SetTurnHeld(false);
    EXPECT_EQ(card->Side(), CardSide::FaceUp);
    std::vector<int> widths;
    for (int tick = 0; tick < 6; ++tick) {
        timers.advance(TKarta::AnimationInterval);
        widths.push_back(View(*card).Width());
    }
    EXPECT_EQ(widths, (std::vector<int>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(card->IsFlipping());

    card->SetTurnHeld(true);
    card->Flip();
    timers.advance(3 * TKarta::AnimationInterval);
    // Let go at the third tick, before the turn, so the remaining ten ticks complete the usual 13.
    card->SetTurnHeld(false);
    timers.advance(10 * TKarta::AnimationInterval);
    EXPECT_EQ(card->Side(), CardSide::FaceDown);
    EXPECT_EQ(done, 2);
}

TEST_F(Cards, IndexOfKnowsOnlyItsOwnCards)
{
    TKarta* a = AddCard();
    TKarta* b = AddCard();
    TKarty others(timers);
    TKarta* foreign = others.Add();
    // Belongs to no collection at all, unlike the foreign card, which sits in another one; both
    // must give -1.
    TKarta loose(timers);
    EXPECT_EQ(cards.IndexOf(a), 0);
    EXPECT_EQ(cards.IndexOf(b), 1);
    EXPECT_EQ(cards.IndexOf(foreign), -1);
    EXPECT_EQ(cards.IndexOf(&loose), -1);
    // With two cards the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(cards.Items(2), ListIndexError);
    EXPECT_THROW(cards.Delete(-1), ListIndexError);
}

TEST_F(Cards, NewCardIsTwentyPixelsAndClickReachesTheCollection)
{
    panel.resize(200, 200);
    panel.show();
    TKarta* card = cards.Add();
    CardView::AttachTo(*card).SetParent(&panel);
    EXPECT_EQ(View(*card).Image()->size(), QSize(20, 20));
    EXPECT_EQ(View(*card).Image()->cursor().shape(), Qt::PointingHandCursor);
    TKarta* clicked = nullptr;
    // The handler sits on the collection and not on the card, so a click on the image has to
    // travel through the card to arrive here.
    cards.OnCardClick = [&](TKarta& c) { clicked = &c; };
    ASSERT_TRUE(View(*card).Image()->isVisible());
    QTest::mouseClick(View(*card).Image(), Qt::LeftButton);
    EXPECT_EQ(clicked, card);
}

TEST_F(Cards, DestroyingTheCollectionRemovesEveryImageFromThePanel)
{
    {
        // Lives in its own block, so that the collection is gone while the panel is still there to
        // be searched for leftover images.
        TKarty local(timers);
        for (int i = 0; i < 3; ++i)
            CardView::AttachTo(*local.Add()).SetParent(&panel);
        EXPECT_EQ(panel.findChildren<CardImage*>().size(), 3);
    }
    EXPECT_TRUE(panel.findChildren<CardImage*>().isEmpty());
}

TEST_F(Cards, CardFreedWhileFlippingNeverReportsItsFlip)
{
    TKarta* card = AddCard();
    int done = 0;
    card->OnFlipDone = [&](TKarta&) { ++done; };
    card->Flip();
    timers.advance(4 * TKarta::AnimationInterval);
    cards.Clear();
    timers.advance(1000);
    EXPECT_EQ(done, 0);
    // No timer may stay enabled once its card is gone, or a later tick would reach freed memory.
    EXPECT_EQ(timers.enabledCount(), 0);
}

TEST_F(Cards, FlipDoneHandlerMayFreeEveryCardIncludingItsOwn)
{
    TKarta* first = AddCard();
    TKarta* second = AddCard();
    int done = 0;
    // Both flips are due to end in the same advance. This handler frees its own card and the
    // second one, whose tick is still to come, and then starts a flip on a new card.
    first->OnFlipDone = [&](TKarta&) {
        ++done;
        cards.Clear();
        TKarta* fresh = AddCard();
        fresh->Flip();
    };
    first->Flip();
    second->Flip();
    timers.advance(13 * TKarta::AnimationInterval);
    // The first flip reports once; the card that replaced it has no handler and adds nothing.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cards.Count(), 1);
    timers.advance(13 * TKarta::AnimationInterval);
    EXPECT_FALSE(cards.Items(0)->IsFlipping());
}

TEST_F(Cards, FlipTicksNeverRescaleTheSourceBitmap)
{
    // These locals hide the fixture's members of the same names, so the test has a visible panel
    // of its own.
    ManualTimerService timers;
    QWidget panel;
    panel.resize(300, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QImage source(256, 256, QImage::Format_RGB32);
    source.fill(Qt::green);
    const CardPicture picture(source);
    TKarta card(timers);
    CardView& view = CardView::AttachTo(card);
    view.SetParent(&panel);
    // Back and face share one picture, so a single count covers the scaling for both sides.
    view.SetBackPicture(picture);
    view.SetFacePicture(picture);
    view.SetWidth(120);
    view.SetHeight(120);
    view.SetFullWidth(120);
    card.SetSide(CardSide::FaceDown);
    // Forces the first drawing now, which scales the 256-pixel bitmap to 120 once. The flip that
    // follows must manage with that result, even though the card's width changes at each tick.
    view.Image()->repaint();
    const int scaledBefore = picture.ScaleCount();
    card.Flip();
    timers.advance(13 * TKarta::AnimationInterval);
    EXPECT_EQ(scaledBefore, 1);
    EXPECT_EQ(picture.ScaleCount(), scaledBefore);
    EXPECT_EQ(view.Image()->PictureRect(), QRect(0, 0, 120, 120));
}
