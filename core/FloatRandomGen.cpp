#include "core/FloatRandomGen.h"

#include <algorithm>

namespace Brisol {
namespace {

struct Recurrence {
    std::int32_t modulus;
    std::int32_t multiplier;
    std::int32_t quotient;   // modulus div multiplier
    std::int32_t remainder;  // modulus mod multiplier
};

constexpr Recurrence kFirst{2147483563, 40014, 53668, 12211};
constexpr Recurrence kSecond{2147483399, 40692, 52774, 3791};
constexpr std::int32_t kTableDivisor = 1 + (kFirst.modulus - 1) / 32;
constexpr double kOutputScale = 1.0 / kFirst.modulus;
constexpr double kOutputCap = 1.0 - 1.2e-7;

// One step by Schrage's method, which never overflows 32 bits.
void Advance(std::int32_t& state, const Recurrence& r)
{
    const std::int32_t k = state / r.quotient;
    state = r.multiplier * (state - k * r.quotient) - r.remainder * k;
    if (state < 0) {
        state += r.modulus;
    }
}

// One draw of the combined, shuffled sequence, scaled to (0, 1) but not yet capped.
double Draw(FloatRandomGen::State& s)
{
    Advance(s.first, kFirst);
    Advance(s.second, kSecond);
    const auto j = static_cast<std::size_t>(s.lastOutput / kTableDivisor);
    s.lastOutput = s.shuffle[j] - s.second;
    s.shuffle[j] = s.first;
    if (s.lastOutput < 1) {
        s.lastOutput += kFirst.modulus - 1;
    }
    return s.lastOutput * kOutputScale;
}

FloatRandomGen::State gGlobalState;

}  // namespace

FloatRandomGen::FloatRandomGen()
{
    Seed(1);
}

void FloatRandomGen::Seed(int seed)
{
    const std::int32_t s = std::max(seed, 1);
    m_state.second = s;
    m_state.first = s;
    // Eight warm-up steps, then 32 that fill the table from its last entry down to the first.
    for (int step = 0; step < 40; ++step) {
        Advance(m_state.first, kFirst);
        if (step >= 8) {
            m_state.shuffle[static_cast<std::size_t>(39 - step)] = m_state.first;
        }
    }
    m_state.lastOutput = m_state.shuffle[0];
}

double FloatRandomGen::Next()
{
    return std::min(Draw(m_state), kOutputCap);
}

float NextGlobalRandom()
{
    return std::min(static_cast<float>(Draw(gGlobalState)), static_cast<float>(kOutputCap));
}

}  // namespace Brisol
