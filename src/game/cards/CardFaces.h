// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the cards of a deal show face up, as the rules know it: the name of the face of each
// pair id, for players who cannot see the pictures. A picture set is one.
class CardFaces {
public:
    virtual ~CardFaces() = default;
    virtual QString FaceName(int pairId) const = 0;
    // The name of the other picture of the pair, where the set pairs two different pictures.
    virtual QString PartnerName(int pairId) const { return FaceName(pairId); }
};
