// SPDX-License-Identifier: MIT
#include "players/IntList.h"
#include "core/KartixError.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules of TIntList: where Add puts a value, when a duplicate is refused, where IndexOf
// starts, and that a bad index raises ListIndexError and changes nothing. Values copies the
// integers out in order, so a test can compare the whole list at once.
std::vector<int> Values(const TIntList& list)
{
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.IntItem(i));
    return values;
}

} // namespace

TEST(IntList, RefusedDuplicateLeavesEveryPositionAsItWas)
{
    TIntList list;
    list.AllowDuplicates = false;
    list.Add(1, 0);
    list.Add(2, 0);
    list.Add(3, 0);
    // The list is 3, 2, 1 by now. Taking this 2 out and putting it in front would give 2, 3, 1.
    list.Add(2, 0);
    EXPECT_EQ(Values(list), (std::vector<int>{3, 2, 1}));
}

TEST(IntList, AppendsForMinusOneAndForCountInsertsElsewhere)
{
    TIntList list;
    list.Add(1);
    list.Add(2, list.Count());
    list.Add(0, 0);
    list.Add(9, 2);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 9, 2}));
}

TEST(IntList, DuplicatesKeepTheirOrderForIndexOf)
{
    TIntList list;
    for (int v : {5, 7, 5, 5})
        list.Add(v);
    EXPECT_EQ(list.IndexOf(5, 0), 0);
    // The search includes its start position: from 1 the next 5 is at 2, from 3 it is at 3.
    // Starting at Count is allowed and finds nothing.
    EXPECT_EQ(list.IndexOf(5, 1), 2);
    EXPECT_EQ(list.IndexOf(5, 3), 3);
    EXPECT_EQ(list.IndexOf(5, list.Count()), -1);
    EXPECT_EQ(TIntList().IndexOf(5, 0), -1);
}

TEST(IntList, TextsAndIntegersAreNeverEqual)
{
    TIntList list;
    list.AllowDuplicates = false;
    list.Add(QStringLiteral("1"));
    list.Add(1);
    // Refused as equal to the first text, not to the integer.
    list.Add(QStringLiteral("1"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.TextItem(0), QStringLiteral("1"));
    EXPECT_EQ(list.IntItem(1), 1);
}

TEST(IntList, IndexOutOfRangeRaisesAndChangesNothing)
{
    TIntList list;
    list.Add(4);
    EXPECT_THROW(list.Items(1), ListIndexError);
    EXPECT_THROW(list.Items(-1), ListIndexError);
    EXPECT_THROW(list.Delete(1), ListIndexError);
    EXPECT_THROW(list.Add(5, 2), ListIndexError);
    EXPECT_THROW(list.IndexOf(4, -1), ListIndexError);
    EXPECT_THROW(TIntList().IndexOf(4, -1), ListIndexError);
    EXPECT_EQ(Values(list), std::vector<int>{4});
}

TEST(IntList, ClearEmptiesAndIsHarmlessOnAnEmptyList)
{
    TIntList list;
    list.Clear();
    list.Add(1);
    list.Add(2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
