// SPDX-License-Identifier: MIT
#pragma once

#include "core/OwningList.h"

#include <QString>

#include <variant>

// An ordered list of integers or texts that can be told to refuse a value it already holds.
class TIntList {
public:
    using Value = std::variant<int, QString>;

    // Stores a copy of the value: appended for position -1, else inserted there. A value equal
    // to one already held is silently refused while duplicates are not allowed.
    void Add(const Value& value, int position = -1);
    int IndexOf(const Value& value, int start = 0) const;
    void Delete(int index);
    void Clear();
    int Count() const { return items_.Count(); }
    Value Items(int index) const;
    int IntItem(int index) const { return std::get<int>(Items(index)); }
    QString TextItem(int index) const { return std::get<QString>(Items(index)); }

    bool AllowDuplicates = true;

private:
    struct TIntItem {
        Value value;
    };
    OwningList<TIntItem> items_;
};
