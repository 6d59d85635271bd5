// SPDX-License-Identifier: MIT
#include "ScriptedRandom.h"

#include <stdexcept>
#include <string>

// Logs the request, then takes the next scripted value or, with the script empty, draws from the
// seeded engine, where n of 0 or less gives 0.
int ScriptedRandom::Random(int n)
{
    requests.push_back(n);
    if (script_.empty())
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_);
    const int value = script_.front();
    script_.pop_front();
    if (value < 0 || value >= n)
        throw std::logic_error("scripted random value " + std::to_string(value) +
                               " out of range 0.." + std::to_string(n - 1));
    return value;
}
