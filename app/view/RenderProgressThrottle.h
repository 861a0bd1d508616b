#pragma once
// The render's progress as the status bar shows it: six of every seven non-zero percentages are
// skipped, a zero always passes. Qt-free; the view forwards what passes to the user-interface
// thread.
#include <functional>
#include <string_view>

#include "platform/ProgressPort.h"

namespace Brisol {

class RenderProgressThrottle final : public ProgressPort {
public:
    explicit RenderProgressThrottle(std::function<void(int percent)> show) : show_(std::move(show)) {}
    void SetPercent(int percent) override;
    void SetCaption(int, std::string_view) override {}
    void NextStage() override {}

private:
    std::function<void(int)> show_;
    int skipped_ = 0;
};

}  // namespace Brisol
