// SPDX-License-Identifier: MIT
#pragma once

#include "CardQueries.h"

// Clicks the card's image as a user would.
void ClickCard(TKarta& card);
