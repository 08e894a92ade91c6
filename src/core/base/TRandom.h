#pragma once
// The program's one random generator. Random(n) is uniform in 0 ≤ r < n.
// The window seeds it from the clock once at start-up; tests seed it with a fixed value.

#include <cstdint>
#include <random>

class TRandom {
public:
    explicit TRandom(std::uint64_t seed = 0) : FEngine(seed) {}
    void Seed(std::uint64_t seed) { FEngine.seed(seed); }
    // n ≤ 0 gives 0, as there is nothing to choose from.
    int Random(int n) {
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(FEngine);
    }

private:
    std::mt19937_64 FEngine;
};
