// SPDX-License-Identifier: MIT
#pragma once

#include "core/KartixError.h"

#include <algorithm>
#include <memory>
#include <vector>

// The items a list class owns, each in an element of its own so that inserting, removing and
// sorting move pointers, not items. Every index is checked: one outside 0 .. Count() - 1
// raises ListIndexError.
template <typename T> class OwningList {
public:
    int Count() const { return static_cast<int>(items_.size()); }

    T* Items(int index) const
    {
        CheckListIndex(index, Count());
        return items_[index].get();
    }

    // Inserts the item before position, 0 .. Count(); gives the stored item.
    T* Insert(int position, std::unique_ptr<T> item)
    {
        if (position < 0 || position > Count())
            throw ListIndexError(position);
        return items_.insert(items_.begin() + position, std::move(item))->get();
    }
    T* Append(std::unique_ptr<T> item) { return Insert(Count(), std::move(item)); }

    void Delete(int index)
    {
        CheckListIndex(index, Count());
        items_.erase(items_.begin() + index);
    }
    void Clear() { items_.clear(); }

    // The position of the item, or -1 when the list does not hold it.
    int IndexOf(const T* item) const
    {
        const auto found = std::find_if(items_.begin(), items_.end(),
                                        [item](const auto& held) { return held.get() == item; });
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    // Orders the items by less(const T&, const T&); equal items keep their order.
    template <typename Less> void Sort(Less less)
    {
        std::stable_sort(items_.begin(), items_.end(),
                         [&less](const auto& a, const auto& b) { return less(*a, *b); });
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};
