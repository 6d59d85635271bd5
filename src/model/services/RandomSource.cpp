// SPDX-License-Identifier: MIT
#include "RandomSource.h"

#include <chrono>

// Draws integers from a Mersenne Twister seeded from the clock on construction.
StdRandom::StdRandom()
{
    Randomize();
}

int StdRandom::Random(int n)
{
    // The distribution needs a range that is not empty, so n = 0 gives 0 without drawing.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void StdRandom::Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(ticks));
}
