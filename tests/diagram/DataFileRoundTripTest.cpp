// Random diagrams with every item kind and record saved, loaded and saved again: the two files are
// byte-identical and the loaded diagram equals the saved one in everything the file keeps. The
// diagrams come from fixed seeds, in shards that run in parallel; a failure names its seed.
#include <gtest/gtest.h>

#include <string>

#include "fuzz/MemoryFile.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "tests/diagram/RandomDiagram.h"

namespace Brisol {
namespace {

constexpr unsigned kShards = 20;
constexpr unsigned kDiagramsPerShard = 500;

// Empty when the texts are equal; else the lines around the first difference in each.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b) {
        return {};
    }
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const std::size_t from = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    return "at byte " + std::to_string(at) + ":\n" + a.substr(start, at - start + 80) + "\n---\n" +
           b.substr(start, at - start + 80);
}

class DataFileRoundTrip : public testing::TestWithParam<unsigned> {};

TEST_P(DataFileRoundTrip, RandomDiagramsReadBackEqualAndWriteTheSameFile)
{
    RecordingPorts ports;
    MemoryFile file;
    const unsigned first = GetParam() * kDiagramsPerShard + 1;
    for (unsigned seed = first; seed < first + kDiagramsPerShard; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ChromaticityFigure saved;
        RandomDiagram(seed).Fill(saved);
        const std::string text = FileText(saved);
        ASSERT_TRUE(file.Set(text));
        ChromaticityFigure loaded;
        ASSERT_TRUE(loaded.LoadText(file.Path(), false));
        EXPECT_EQ(FirstDifference(text, FileText(loaded)), "");
        ExpectSameDiagram(saved, loaded);
        EXPECT_TRUE(ports.MessageTexts().empty());
        if (HasFailure()) {
            break;  // one diagram's failures are enough to follow its seed
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DataFileRoundTrip, testing::Range(0U, kShards));

}  // namespace
}  // namespace Brisol
