// SPDX-License-Identifier: MIT
#pragma once

#include "services/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

// Answers Random(n) from a script first, then from a fixed seed; a scripted value out of
// range fails the test.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(unsigned seed = 1) : engine_(seed) {}
    void Script(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
    void Seed(unsigned seed) { engine_.seed(seed); }
    int Random(int n) override;
    void Randomize() override { ++reseeds; }
    bool ScriptDone() const { return script_.empty(); }

    std::vector<int> requests; // the n of every call, in order
    int reseeds = 0;

private:
    std::deque<int> script_;
    std::mt19937 engine_;
};
