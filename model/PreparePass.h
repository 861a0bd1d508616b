#pragma once
// One preparation pass over a diagram (a render or a summary): while it lives, an item that several
// others reference (an Overlap chain that names each item twice, say) is prepared once, however
// many paths lead to it. Outside a pass every preparation runs.
#include <atomic>
#include <cstdint>

#include "model/ChromaticityFigure.h"

namespace Brisol {

class PreparePass {
public:
    explicit PreparePass(ChromaticityFigure& diagram) : diagram_(diagram), outer_(diagram.preparePass)
    {
        static std::atomic<std::uint64_t> passes{0};
        if (outer_ == 0) {
            diagram_.preparePass = ++passes;
        }
    }
    ~PreparePass() { diagram_.preparePass = outer_; }
    PreparePass(const PreparePass&) = delete;
    PreparePass& operator=(const PreparePass&) = delete;

private:
    ChromaticityFigure& diagram_;
    std::uint64_t outer_;
};

}  // namespace Brisol
