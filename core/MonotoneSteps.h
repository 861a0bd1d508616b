#pragma once
// A step function that never decreases (an encoder's code as its input grows, say), kept as the
// least input of each step and answered with a bucket index, so that finding a step costs a load
// and a comparison or two instead of the function itself. `LeastReaching` finds those least
// inputs from the function in a few calls when a close guess is at hand.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Brisol {

// The least value in [low, high] at which `reaches` holds, for a predicate that, once it holds,
// holds for every greater value; `high` counts as reaching without being asked. The search walks
// from `guess` by doubling steps and then halves the bracket it found, so a guess a few values
// off costs a few calls.
template <std::integral T, class Reaches>
T LeastReaching(T low, T high, T guess, Reaches reaches)
{
    guess = std::clamp(guess, low, high);
    T step = 1;
    const auto widen = [&step] {
        if (step <= std::numeric_limits<T>::max() / 2) {
            step += step;
        }
    };
    if (guess < high && reaches(guess)) {
        high = guess;
        while (low < high) {
            const T probe = high - low > step ? high - step : low;
            if (!reaches(probe)) {
                low = probe + 1;
                break;
            }
            high = probe;
            widen();
        }
    } else if (guess < high) {
        low = guess + 1;
        while (low < high) {
            const T probe = high - low > step ? low + step : high;
            if (probe == high || reaches(probe)) {
                high = probe;
                break;
            }
            low = probe + 1;
            widen();
        }
    }
    while (low < high) {
        const T middle = low + (high - low) / 2;
        if (reaches(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

template <std::integral Key>
class MonotoneSteps {
public:
    MonotoneSteps() = default;

    // `least[s - 1]` is the least key of step s or above, for the steps 1 .. least.size(), never
    // decreasing; keys below least[0] are step 0. Steps are asked for keys from `first` to `last`,
    // which buckets of 2^shift keys index.
    MonotoneSteps(const std::vector<Key>& least, Key first, Key last, int shift) : first_(first), shift_(shift)
    {
        least_.reserve(least.size() + 2);
        least_.push_back(std::numeric_limits<Key>::min());
        least_.insert(least_.end(), least.begin(), least.end());
        least_.push_back(std::numeric_limits<Key>::max());
        start_.resize(static_cast<std::size_t>((last - first) >> shift) + 1);
        int step = 0;
        for (std::size_t bucket = 0; bucket < start_.size(); ++bucket) {
            const Key key = first + static_cast<Key>(static_cast<Key>(bucket) << shift);
            while (key >= least_[static_cast<std::size_t>(step) + 1]) {
                ++step;
            }
            start_[bucket] = static_cast<std::uint16_t>(step);
        }
    }

    // The greatest step s whose least key is `key` or below (0 below them all), first <= key <= last.
    int Step(Key key) const
    {
        int step = start_[static_cast<std::size_t>((key - first_) >> shift_)];
        while (key >= least_[static_cast<std::size_t>(step) + 1]) {
            ++step;
        }
        return step;
    }

    // The least key of step s (1 .. Count()).
    Key Least(int step) const { return least_[static_cast<std::size_t>(step)]; }
    int Count() const { return static_cast<int>(least_.size()) - 2; }

private:
    // least_[0] stands below every key and least_[Count() + 1] above every key.
    std::vector<Key> least_;
    // The step of the first key of each bucket; the step of a key in it is this or a few above.
    std::vector<std::uint16_t> start_;
    Key first_{};
    int shift_ = 0;
};

}  // namespace Brisol
