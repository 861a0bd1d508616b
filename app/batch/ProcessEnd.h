#pragma once
// Ending a finished batch process at once. A batch job's files are complete and in place and its
// settings were only read, so nothing the process still holds needs tearing down: skipping the
// teardown of Qt and of every library's static objects saves a few milliseconds of a job that takes
// a few tens.

namespace Brisol {

// Flushes stdout, stderr and the C++ standard streams, then ends the process with `code` without
// running destructors or exit handlers. The leak check of a sanitizer build does not run either:
// Qt and fontconfig still hold what they would free in their teardown, and the jobs themselves are
// checked where the tests run them inside their own process.
[[noreturn]] void EndProcessNow(int code);

}  // namespace Brisol
