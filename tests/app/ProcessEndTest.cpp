#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "app/batch/ProcessEnd.h"

namespace Brisol {
namespace {

// The process ends with the job's code, and what it wrote but had not flushed yet still arrives:
// a stream that holds text without a line end keeps it until it is flushed.
TEST(ProcessEnd, FlushesHeldOutputAndEndsWithTheCode)
{
    for (const int code : {0, 1}) {
        EXPECT_EXIT(
            {
                FILE* held = ::fdopen(::dup(STDERR_FILENO), "w");
                std::fputs("held back", held);
                EndProcessNow(code);
            },
            ::testing::ExitedWithCode(code), "held back")
            << code;
    }
}

}  // namespace
}  // namespace Brisol
