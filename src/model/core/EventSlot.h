// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// One assignable handler of an event. Raising it runs a copy of the handler, because the
// handler may rebind the slot or free the object that holds it; the raiser therefore touches
// nothing of itself afterwards. Raising an empty slot does nothing.
template <typename... Args> class EventSlot {
public:
    using Handler = std::function<void(Args...)>;

    EventSlot& operator=(Handler handler)
    {
        handler_ = std::move(handler);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    void operator()(Args... args) const
    {
        const Handler handler = handler_;
        if (handler)
            handler(std::forward<Args>(args)...);
    }

private:
    Handler handler_;
};
