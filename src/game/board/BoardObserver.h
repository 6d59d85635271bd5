// SPDX-License-Identifier: MIT
#pragma once

class TKarta;

// What shows a board: the board tells it of a new board size and of every deal, so that the
// rules never know where and how the cards lie.
class BoardObserver {
public:
    virtual ~BoardObserver() = default;
    virtual void BoardSizeChanged(int code) = 0;
    // Before the first card of a deal.
    virtual void DealStarting() = 0;
    // A new card with its pair id and face name, before it is first turned face down.
    virtual void CardDealt(TKarta& card, int index) = 0;
    // After the last card of a deal, or after a deal that failed half-way (complete false).
    virtual void DealEnded(bool complete) = 0;
};
