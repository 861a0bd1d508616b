#pragma once
// Seeded uniform random numbers: L'Ecuyer's combined generator with a 32-entry Bays-Durham shuffle.
// The sequence depends only on the seed, so items and data files that store a seed reproduce it.
#include <array>
#include <cstdint>

namespace Brisol {

class FloatRandomGen {
public:
    // A new generator is seeded with 1.
    FloatRandomGen();

    // Restarts the sequence; seeds below 1 count as 1.
    void Seed(int seed);

    // The next value in (0, 1), at most 0.99999988.
    double Next();

    struct State {
        std::int32_t first = 98765432;
        std::int32_t second = 123456789;
        std::int32_t lastOutput = 0;
        std::array<std::int32_t, 32> shuffle{};
    };

private:
    State m_state;
};

// The next value of the process-wide generator, which starts from the unseeded state and is never
// seeded. Not thread-safe: only the user-interface thread draws on it.
float NextGlobalRandom();

}  // namespace Brisol
