// SPDX-License-Identifier: MIT
#include "IntList.h"

#include "core/KartixError.h"

void TIntList::Add(const Value& value, int position)
{
    if (position != -1 && (position < 0 || position > Count()))
        throw ListIndexError(position);
    if (IndexOf(value, 0) >= 0 && !AllowDuplicates)
        return;
    auto item = std::make_unique<TIntItem>(TIntItem{value});
    if (position == -1)
        items_.push_back(std::move(item));
    else
        items_.insert(items_.begin() + position, std::move(item));
}

int TIntList::IndexOf(const Value& value, int start) const
{
    if (start < 0)
        throw ListIndexError(start);
    for (int i = start; i < Count(); ++i) {
        if (items_[i]->value == value)
            return i;
    }
    return -1;
}

void TIntList::Delete(int index)
{
    CheckListIndex(index, Count());
    items_.erase(items_.begin() + index);
}

void TIntList::Clear()
{
    while (Count() > 0)
        Delete(0);
}

TIntList::Value TIntList::Items(int index) const
{
    CheckListIndex(index, Count());
    return items_[index]->value;
}
