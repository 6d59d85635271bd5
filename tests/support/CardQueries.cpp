// SPDX-License-Identifier: MIT
#include "CardQueries.h"

// Scans the cards in index order, so the lowest match wins and the same table gives the same
// answer. A given index must be valid.
int PartnerOf(const TKarty& cards, int index)
{
    for (int i = 0; i < cards.Count(); ++i) {
        if (i != index && cards.Items(i)->PairId() == cards.Items(index)->PairId())
            return i;
    }
    return -1;
}

// The given card rules itself out by its own pair id. A card still turning is not excluded, as it
// is in AvailableCard.
int NonPartnerOf(const TKarty& cards, int index)
{
    for (int i = 0; i < cards.Count(); ++i) {
        const TKarta& card = *cards.Items(i);
        if (card.PairId() != cards.Items(index)->PairId() && card.Side() == CardSide::FaceDown)
            return i;
    }
    return -1;
}

int AvailableCard(const TKarty& cards)
{
    for (int i = 0; i < cards.Count(); ++i) {
        if (cards.Items(i)->Side() == CardSide::FaceDown && !cards.Items(i)->IsFlipping())
            return i;
    }
    return -1;
}
