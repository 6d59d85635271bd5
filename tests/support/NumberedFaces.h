// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardFaces.h"

// Faces named by their number, for games without pictures: "tvář 3".
class NumberedFaces : public CardFaces {
public:
    QString FaceName(int pairId) const override;
};
