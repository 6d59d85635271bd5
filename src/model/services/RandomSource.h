// SPDX-License-Identifier: MIT
#pragma once

#include <random>

// Pseudo-random integers uniform in 0 .. n - 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Random(int n) = 0;
    // Reseeds the generator from the clock.
    virtual void Randomize() = 0;
};

class StdRandom : public RandomSource {
public:
    StdRandom();
    int Random(int n) override;
    void Randomize() override;

private:
    std::mt19937 engine_;
};
