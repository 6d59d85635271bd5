// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <optional>

// The sizes of the board by the code that the options, the board and the history store.
enum class BoardSizeCode : quint8 { Small = 0, Medium = 1, Large = 2 };

// The size a stored code stands for; none for a code outside 0 .. 2.
constexpr std::optional<BoardSizeCode> BoardSizeFromCode(int code)
{
    if (code < 0 || code > 2)
        return std::nullopt;
    return static_cast<BoardSizeCode>(code);
}

// Cards per row and per column: 4, 6 or 8.
constexpr int BoardDimension(BoardSizeCode size)
{
    return 4 + 2 * static_cast<int>(size);
}
