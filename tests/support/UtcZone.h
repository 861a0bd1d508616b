#pragma once
// Local time is UTC while a UtcZone lives, so that texts holding a time of day are fixed in tests;
// the zone that was set before comes back afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace velkora_test {

// 2026-12-13 12:00:00 UTC: the fixed clock of the tests that print a date or a time.
inline constexpr std::time_t kNoon = 1797163200;

class UtcZone {
public:
    UtcZone()
    {
        if (const char* zone = std::getenv("TZ")) {
            old_ = zone;
        }
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
    ~UtcZone()
    {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    UtcZone(const UtcZone&) = delete;
    UtcZone& operator=(const UtcZone&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace velkora_test
