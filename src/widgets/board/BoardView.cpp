// SPDX-License-Identifier: MIT
#include "BoardView.h"

#include "board/HraciPlocha.h"
#include "cards/CardView.h"
#include "core/BoardSize.h"
#include "core/KartixError.h"
#include "sets/PictureSet.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Lays the cards of a board out as a centred square grid on a panel and gives them their pictures.
// The constructor registers the view as the board's observer and as the panel's resize handler.
// The board then drives a deal: DealStarting may hide the panel, CardDealt attaches a view to a
// card, and DealEnded lays out a complete deal and shows the panel again. The card size comes from
// owner_, the centring from panel_. An owner that is not a TPanel throws before anything is
// registered.
TPanel* RequirePanel(QObject* owner)
{
    auto* panel = qobject_cast<TPanel*>(owner);
    if (panel == nullptr)
        throw KartixError(
            QCoreApplication::translate("THraciPlocha", "Vlastnik plochy musí být TPanel!"));
    return panel;
}

} // namespace

BoardView::BoardView(THraciPlocha& board, QObject* owner)
    : board_(board), owner_(RequirePanel(owner))
{
    owner_->OnResize = [this] { Relayout(); };
    board_.SetObserver(this);
}

BoardView::~BoardView()
{
    // The handler captured this view, so it must not outlive it; the pointer is null if the panel
    // went first. The board's links below are cleared only while they still point here, which
    // leaves a successor's alone.
    if (owner_)
        owner_->OnResize = nullptr;
    if (board_.Observer() == this)
        board_.SetObserver(nullptr);
    if (board_.PictureSet() == this)
        board_.SetPictureSet(nullptr);
}

std::unique_ptr<BoardView> BoardView::CreateOn(THraciPlocha& board, TPanel& panel)
{
    auto view = std::make_unique<BoardView>(board, &panel);
    // The constructor sets only the panel that gives the card size; without this call the cards
    // would get no parent.
    view->SetPanel(&panel);
    return view;
}

void BoardView::SetPictureSet(const TPictureSet* set)
{
    pictureSet_ = set;
    // The board receives this view as its source of names, not the set itself, and FaceName and
    // PartnerName pass the questions on.
    board_.SetPictureSet(set ? this : nullptr);
}

QString BoardView::FaceName(int pairId) const
{
    return pictureSet_ ? pictureSet_->Names().Name(pairId) : QString();
}

QString BoardView::PartnerName(int pairId) const
{
    return pictureSet_ ? pictureSet_->Names().PartnerName(pairId) : QString();
}

CardPicture BoardView::FacePictureOf(const TKarta& card) const
{
    const int pairId = card.PairId();
    // The set must not be null here; CardDealt checks it before calling. A card with the picture
    // face shows the picture under any pairing, so the pairing decides only for its partner.
    if (card.Face() == CardFace::Picture)
        return pictureSet_->Items(pairId);
    if (board_.CurrentPairing() == Pairing::PictureAndWord)
        return CardPicture::Word(pictureSet_->Names().Name(pairId));
    return pictureSet_->Partner(pairId);
}

CardView* BoardView::CardAt(int index) const
{
    return CardView::Of(*board_.Cards().Items(index));
}

CardImage* BoardView::ImageAt(int index) const
{
    const CardView* card = CardAt(index);
    return card ? card->Image() : nullptr;
}

void BoardView::BoardSizeChanged(int code)
{
    static constexpr std::array<int, 3> Gaps{10, 7, 4};
    // The code also indexes Gaps, so it must be 0 to 2. Cards already shown keep their places
    // until the next Relayout.
    SetDimension(BoardDimension(static_cast<BoardSizeCode>(code)));
    SetGap(Gaps[code]);
}

void BoardView::DealStarting()
{
    // A card shown on a visible panel asks the display server where the pointer is: a round
    // trip per card on a remote display. Cards shown with their panel do not ask, so a panel
    // inside a window is hidden while they are dealt, keeping its focus.
    panelHidden_ = panel_ && panel_->isVisible() && !panel_->isWindow();
    // Read before hiding, because a hidden widget loses the focus.
    panelHadFocus_ = panelHidden_ && panel_->hasFocus();
    if (panelHidden_)
        panel_->hide();
}

void BoardView::CardDealt(TKarta& card, int index)
{
    CardView& view = CardView::AttachTo(card);
    view.SetParent(panel_);
    if (pictureSet_) {
        // Item 0 of the set is the back shared by the cards.
        view.SetBackPicture(pictureSet_->Items(0));
        view.SetFacePicture(FacePictureOf(card));
    }
    view.SetLeft(CardLeft(index));
    view.SetTop(CardTop(index));
}

void BoardView::DealEnded(bool complete)
{
    if (complete)
        Relayout();
    // Reached after an incomplete deal as well, so a panel hidden for it does not stay hidden.
    if (!panelHidden_ || !panel_)
        return;
    panel_->show();
    if (panelHadFocus_)
        panel_->setFocus(Qt::OtherFocusReason);
}

int BoardView::CardSize() const
{
    const int side = owner_ ? std::min(owner_->width(), owner_->height()) : 0;
    // Margin / Dimension rounded half to even: 4/8 gives 0, not 1.
    const int rounded = static_cast<int>(std::nearbyint(static_cast<double>(Margin) / dimension_));
    // A panel of 600 by 480 with dimension 6 and gap 7 gives 480 / 6 - 7 - 2 * 1 = 71. The smaller
    // side is used so that the grid fits both ways. A tiny panel can give a negative size, which
    // CardView draws as 0.
    return side / dimension_ - gap_ - 2 * rounded;
}

int BoardView::CardLeft(int index) const
{
    const int pitch = cardWidth_ + gap_;
    const int width = panel_ ? panel_->width() : 0;
    // With width 71, gap 7 and dimension 6 the pitch is 78 and the grid 468 wide. On a panel 600
    // wide the left margin is 66, so index 8, in column 2, lies at 222.
    return index % dimension_ * pitch + (width - pitch * dimension_) / 2;
}

int BoardView::CardTop(int index) const
{
    // The width serves for the rows too, since Relayout gives cards equal width and height.
    const int pitch = cardWidth_ + gap_;
    const int height = panel_ ? panel_->height() : 0;
    return index / dimension_ * pitch + (height - pitch * dimension_) / 2;
}

void BoardView::SetCardWidth(int width, const std::vector<CardView*>& shown)
{
    // Stored before the loop, because CardLeft and CardTop compute the pitch from it.
    cardWidth_ = width;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        CardView* card = shown[i];
        if (card == nullptr)
            continue;
        const int index = static_cast<int>(i);
        card->SetWidth(width);
        // The resting width follows, so that a turn in progress ends at the new size and not the
        // old one.
        card->SetFullWidth(width);
        card->SetLeft(CardLeft(index));
        card->SetTop(CardTop(index));
    }
}

void BoardView::SetCardHeight(int height, const std::vector<CardView*>& shown)
{
    cardHeight_ = height;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        CardView* card = shown[i];
        if (card == nullptr)
            continue;
        const int index = static_cast<int>(i);
        card->SetHeight(height);
        card->SetLeft(CardLeft(index));
        card->SetTop(CardTop(index));
    }
}

void BoardView::Relayout()
{
    // The views are looked up once for both passes: a resize event comes many times a second
    // while the window's border is dragged.
    const TKarty& cards = board_.Cards();
    std::vector<CardView*> shown;
    shown.reserve(static_cast<std::size_t>(cards.Count()));
    // A card without a view is kept as a null entry, so that positions in the list remain card
    // indexes.
    for (int i = 0; i < cards.Count(); ++i)
        shown.push_back(CardView::Of(*cards.Items(i)));
    SetCardWidth(CardSize(), shown);
    SetCardHeight(CardSize(), shown);
}
