// SPDX-License-Identifier: MIT
#include "board/HraciPlocha.h"

#include "board/TPanel.h"

#include <algorithm>
#include <cmath>

// Fits a square grid of square cards to the board: the card size comes from the owner's shorter
// side, while the positions centre the grid in the panel. The setters store the new size first and
// then move each card, because the positions are computed from cardWidth_.
int THraciPlocha::CardSize() const
{
    const int side = owner_ ? std::min(owner_->width(), owner_->height()) : 0;
    // Margin / Dimension rounded half to even: 4/8 gives 0, not 1.
    const int rounded = static_cast<int>(std::nearbyint(static_cast<double>(Margin) / dimension_));
    return side / dimension_ - gap_ - 2 * rounded;
}

int THraciPlocha::CardLeft(int index) const
{
    const int pitch = cardWidth_ + gap_;
    const int width = panel_ ? panel_->width() : 0;
    // With a width of 480, 4 columns and a gap of 6, cards are 112 wide and the pitch is 118, so
    // card 5 lies at 118 + (480 - 472) / 2 = 122.
    return index % dimension_ * pitch + (width - pitch * dimension_) / 2;
}

int THraciPlocha::CardTop(int index) const
{
    const int pitch = cardWidth_ + gap_;
    const int height = panel_ ? panel_->height() : 0;
    return index / dimension_ * pitch + (height - pitch * dimension_) / 2;
}

void THraciPlocha::SetCardWidth(int width)
{
    cardWidth_ = width;
    for (int i = 0; i < cards_.Count(); ++i) {
        TKarta* card = cards_.Items(i);
        card->SetWidth(width);
        // A flip that is running widens back to this value, so it ends at the new size.
        card->SetFullWidth(width);
        card->SetLeft(CardLeft(i));
        card->SetTop(CardTop(i));
    }
}

void THraciPlocha::SetCardHeight(int height)
{
    cardHeight_ = height;
    for (int i = 0; i < cards_.Count(); ++i) {
        TKarta* card = cards_.Items(i);
        card->SetHeight(height);
        card->SetLeft(CardLeft(i));
        card->SetTop(CardTop(i));
    }
}

void THraciPlocha::Relayout()
{
    SetCardWidth(CardSize());
    SetCardHeight(CardSize());
}
