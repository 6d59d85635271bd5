// SPDX-License-Identifier: MIT
#include "IntList.h"

#include "core/KartixError.h"

// Checks positions and duplicates on top of an owning list that stores each value in an item of
// its own.
void TIntList::Add(const Value& value, int position)
{
    // Checked before the duplicate test, so a bad position raises even for a value that would be
    // refused.
    if (position != -1 && (position < 0 || position > Count()))
        throw ListIndexError(position);
    if (IndexOf(value, 0) >= 0 && !AllowDuplicates)
        return;
    items_.Insert(position == -1 ? Count() : position, std::make_unique<TIntItem>(TIntItem{value}));
}

int TIntList::IndexOf(const Value& value, int start) const
{
    if (start < 0)
        throw ListIndexError(start);
    for (int i = start; i < Count(); ++i) {
        // An int never equals a text: 1 and "1" are different values.
        if (items_.Items(i)->value == value)
            return i;
    }
    return -1;
}

void TIntList::Delete(int index)
{
    items_.Delete(index);
}

void TIntList::Clear()
{
    items_.Clear();
}

TIntList::Value TIntList::Items(int index) const
{
    return items_.Items(index)->value;
}
