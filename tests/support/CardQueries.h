// SPDX-License-Identifier: MIT
#pragma once

#include "cards/Karty.h"

// What a test asks of the cards on the table, by card index; -1 when there is none.

// The other card of the same pair.
int PartnerOf(const TKarty& cards, int index);
// The first face-down card of another pair.
int NonPartnerOf(const TKarty& cards, int index);
// The first card that can be revealed now: face down and not turning.
int AvailableCard(const TKarty& cards);
