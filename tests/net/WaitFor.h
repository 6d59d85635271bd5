// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Runs the event loop until real sockets or processes have done what the test waits for; the
// limit only guards against a hang. Whether it came true.
bool WaitFor(const std::function<bool()>& done);
