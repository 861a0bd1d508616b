#pragma once
// Watches the toolkit open the display. A display that is named but cannot be reached (a
// forwarded display that is gone, a platform that does not exist) makes the toolkit print its own
// lines and abort; while a guard lives, the program says instead, in one line, which display could
// not be opened, and ends with exit code 1. The toolkit's other messages of that time are held
// back and passed on when the guard ends, so a start that succeeds shows them as before.
namespace Brisol {

class DisplayOpenGuard {
public:
    DisplayOpenGuard();
    ~DisplayOpenGuard();
    DisplayOpenGuard(const DisplayOpenGuard&) = delete;
    DisplayOpenGuard& operator=(const DisplayOpenGuard&) = delete;
};

}  // namespace Brisol
