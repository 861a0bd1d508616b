#pragma once
// A step function that never decreases (an encoder's code as its input grows, say), kept as the
// least input of each step and answered with a bucket index, so that finding a step costs a few
// loads and comparisons instead of the function itself. `LeastReaching` finds those least
// inputs from the function in a few calls when a close guess is at hand.
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>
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
    // Steps per bucket at most: a step is its bucket's first step plus as many comparisons, made
    // without a branch that would go one way or the other at random.
    static constexpr int kPerBucket = 3;

    MonotoneSteps() = default;

    // `least[s - 1]` is the least key of step s or above, for the steps 1 .. least.size(), never
    // decreasing; keys below least[0] are step 0. Steps are asked for keys from `first` to `last`.
    // The buckets are the widest that hold no more than kPerBucket least keys each.
    MonotoneSteps(std::span<const Key> least, Key first, Key last) : first_(first)
    {
        least_.reserve(least.size() + kPerBucket + 1);
        least_.push_back(std::numeric_limits<Key>::min());
        least_.insert(least_.end(), least.begin(), least.end());
        least_.insert(least_.end(), kPerBucket, std::numeric_limits<Key>::max());
        // Halving the buckets never puts more keys in one of them: the widest width that holds few
        // enough is found by halving the range of widths.
        const auto fits = [&](int shift) { return MostInOneBucket(least, last, shift) <= kPerBucket; };
        int narrow = 0;
        int wide = std::min(static_cast<int>(std::bit_width(static_cast<std::make_unsigned_t<Key>>(last - first))),
                            std::numeric_limits<Key>::digits - 1);
        if (!fits(narrow)) {
            throw std::invalid_argument("more steps share one least key than a bucket holds");
        }
        while (narrow < wide) {
            const int middle = narrow + (wide - narrow + 1) / 2;
            if (fits(middle)) {
                narrow = middle;
            } else {
                wide = middle - 1;
            }
        }
        shift_ = narrow;
        start_.resize(static_cast<std::size_t>((last - first) >> shift_) + 1);
        int step = 0;
        for (std::size_t bucket = 0; bucket < start_.size(); ++bucket) {
            const Key key = first + static_cast<Key>(static_cast<Key>(bucket) << shift_);
            while (key >= least_[static_cast<std::size_t>(step) + 1]) {
                ++step;
            }
            start_[bucket] = static_cast<std::uint16_t>(step);
        }
    }

    // The greatest step s whose least key is `key` or below (0 below them all), first <= key <= last.
    int Step(Key key) const
    {
        const std::size_t step = start_[static_cast<std::size_t>((key - first_) >> shift_)];
        return static_cast<int>(step) + (key >= least_[step + 1]) + (key >= least_[step + 2]) +
               (key >= least_[step + 3]);
    }

    // The least key of step s (1 .. Count()).
    Key Least(int step) const { return least_[static_cast<std::size_t>(step)]; }
    int Count() const { return static_cast<int>(least_.size()) - kPerBucket - 1; }

private:
    // The most least keys above `first_` and up to `last` that one bucket of 2^shift keys holds.
    int MostInOneBucket(std::span<const Key> least, Key last, int shift) const
    {
        int most = 0;
        int run = 0;
        Key runBucket = 0;
        for (const Key key : least) {
            if (key <= first_ || key > last) {
                continue;
            }
            const Key bucket = static_cast<Key>((key - first_) >> shift);
            run = run > 0 && bucket == runBucket ? run + 1 : 1;
            runBucket = bucket;
            most = std::max(most, run);
        }
        return most;
    }

    // least_[0] stands below every key and the last kPerBucket entries above every key.
    std::vector<Key> least_;
    // The step of the first key of each bucket.
    std::vector<std::uint16_t> start_;
    Key first_{};
    int shift_ = 0;
};

}  // namespace Brisol
