// SPDX-License-Identifier: MIT
#include "core/EventSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(EventSlot, EmptySlotDoesNothingAndABoundOneGetsTheArguments)
{
    EventSlot<int, std::string&> slot;
    std::string text = "a";
    EXPECT_FALSE(slot);
    EXPECT_NO_THROW(slot(1, text));
    slot = [](int count, std::string& target) { target.append(count, 'b'); };
    EXPECT_TRUE(slot);
    slot(2, text);
    EXPECT_EQ(text, "abb") << "reference arguments reach the handler as references";
    slot = nullptr;
    EXPECT_FALSE(slot);
}

TEST(EventSlot, HandlerMayRebindItsSlotAndStillUsesWhatItCaptured)
{
    // The slot lives on the heap so that a handler running from the slot's own storage would
    // read freed memory once it rebinds the slot (and the sanitizers would say so).
    auto slot = std::make_unique<EventSlot<>>();
    auto captured = std::make_shared<std::string>("captured");
    std::string seen;
    *slot = [&slot, &seen, captured] {
        *slot = [] {};
        seen = *captured;
    };
    captured.reset();
    (*slot)();
    EXPECT_EQ(seen, "captured");
}

TEST(EventSlot, HandlerMayFreeTheObjectHoldingItsSlot)
{
    struct Holder {
        EventSlot<> OnEvent;
    };
    auto holder = std::make_unique<Holder>();
    int calls = 0;
    holder->OnEvent = [&holder, &calls] {
        holder.reset();
        ++calls;
    };
    holder->OnEvent();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder, nullptr);
}
