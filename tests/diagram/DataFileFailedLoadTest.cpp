// A load that fails leaves the diagram it was loading into as it was: the file of a diagram with
// every item kind, cut short at every line, with a bad value in every line, or with a bad version,
// loaded into another random diagram. Whatever fails must leave that diagram's text unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzz/MemoryFile.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "tests/diagram/RandomDiagram.h"

namespace Brisol {
namespace {

class DataFileFailedLoad : public testing::Test {
protected:
    void SetUp() override
    {
        ChromaticityFigure source;
        RandomDiagram(7).Fill(source, true);
        file_ = FileText(source);
        RenewTarget();
    }

    void RenewTarget()
    {
        target_ = std::make_unique<ChromaticityFigure>();
        RandomDiagram(8).Fill(*target_, true);
        before_ = FileText(*target_);
    }

    // Loads `text` into the target; false when the load failed and changed the target. A load
    // that succeeds replaces the target, which is then built again. A newer version is refused by
    // the recording ports' answer, Cancel.
    bool LoadKeepsTargetOnFailure(const std::string& text, int& failures)
    {
        if (!memory_.Set(text)) {
            return false;
        }
        ports_.Clear();
        if (target_->LoadText(memory_.Path(), false)) {
            RenewTarget();
            return true;
        }
        ++failures;
        return FileText(*target_) == before_;
    }

    // The offsets at which the file's lines start.
    std::vector<std::size_t> LineStarts() const
    {
        std::vector<std::size_t> starts{0};
        for (std::size_t at = file_.find('\n'); at != std::string::npos; at = file_.find('\n', at + 1)) {
            starts.push_back(at + 1);
        }
        return starts;
    }

    RecordingPorts ports_;
    MemoryFile memory_;
    std::string file_;
    std::unique_ptr<ChromaticityFigure> target_;
    std::string before_;
};

TEST_F(DataFileFailedLoad, FileCutShortAnywhere)
{
    int failures = 0;
    for (const std::size_t start : LineStarts()) {
        // Cut before the line, and inside its first token.
        for (const std::size_t cut : {start, start + 2}) {
            if (cut >= file_.size()) {
                continue;
            }
            ASSERT_TRUE(LoadKeepsTargetOnFailure(file_.substr(0, cut), failures)) << "cut at " << cut;
        }
    }
    EXPECT_GT(failures, 1000);
}

TEST_F(DataFileFailedLoad, BadValueInAnyLine)
{
    int failures = 0;
    for (const std::size_t start : LineStarts()) {
        const std::size_t value = file_.find_first_of("-0123456789", start);
        if (value == std::string::npos || file_.compare(start, 7, "Velkora") == 0) {
            continue;
        }
        std::string bad = file_;
        bad.replace(value, 1, "x");
        ASSERT_TRUE(LoadKeepsTargetOnFailure(bad, failures)) << bad.substr(start, value - start + 20);
    }
    EXPECT_GT(failures, 500);
}

TEST_F(DataFileFailedLoad, BadVersionOrHead)
{
    const std::string body = file_.substr(file_.find('\n'));
    int failures = 0;
    for (const std::string& head : {std::string("Velkora!"), std::string("Velkora$"), std::string("Velkora"),
                                    std::string("Velkora$z$"), std::string("Velkora{"), std::string("Velkor")}) {
        ASSERT_TRUE(LoadKeepsTargetOnFailure(head + body, failures)) << head;
    }
    EXPECT_EQ(failures, 6);
}

}  // namespace
}  // namespace Brisol
