#pragma once
// What the progress window of a job shows: a title, two labels, a bar for the current stage and a
// bar for the whole job, which spans eight stages for an image job. Every progress display (the
// window, the terminal line of a batch run) keeps one and shows what it holds.
#include <string>
#include <string_view>

namespace Brisol {

class WaitMessageState {
public:
    static constexpr int kStages = 8;

    // A job of `stages` stages (at least 1): kStages for an image job.
    explicit WaitMessageState(int stages = kStages);

    // The stage bar := percent; the overall bar := (stage x 100 + percent) / stages, at most 100.
    void SetPercent(int percent);
    // Slot 0 the title, 1 the first label, 2 the second label; other slots change nothing.
    void SetCaption(int slot, std::string_view text);
    // The next stage: the overall bar := stage x 100 / stages, at most 100.
    void NextStage();

    int Stages() const { return stages_; }

    int Stage() const { return stage_; }
    int StagePercent() const { return stagePercent_; }
    int OverallPercent() const { return overallPercent_; }
    const std::string& Title() const { return title_; }
    const std::string& FirstLabel() const { return firstLabel_; }
    const std::string& SecondLabel() const { return secondLabel_; }

private:
    // The overall bar at `percent` of the current stage.
    int Overall(int percent) const;

    int stages_;
    int stage_ = 0;
    int stagePercent_ = 0;
    int overallPercent_ = 0;
    std::string title_;
    std::string firstLabel_;
    std::string secondLabel_;
};

}  // namespace Brisol
