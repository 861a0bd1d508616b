#pragma once
// Ending a finished batch process at once. A batch job's files are complete and in place and its
// settings were only read, so nothing the process still holds needs tearing down: skipping the
// teardown of Qt and of every library's static objects saves a few milliseconds of a job that takes
// a few tens.

namespace Brisol {

// Flushes stdout, stderr and the C++ standard streams, then ends the process with `code` without
// running destructors or exit handlers. Under the address sanitizer the leak check, which an
// ordinary exit would start, runs first.
[[noreturn]] void EndProcessNow(int code);

}  // namespace Brisol
