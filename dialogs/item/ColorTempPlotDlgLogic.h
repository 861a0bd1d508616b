#pragma once
// The duv line page of the blackbody locus sheet, on its own copy of the locus's grid settings:
// whether the constant-duv and isotemperature lines are drawn, the first duv value, the step, the
// number of duv lines (at least 2), the sub-line count (1 to 20) and the four line styles, each
// shown by its check and edited in the line style dialog. OK writes them into the item.
#include <string>
#include <string_view>

#include "dialogs/item/ItemPageLogic.h"
#include "items/BBLocus_PlotForm.h"

namespace Brisol {

class ColorTempPlotDlgLogic final : public ItemPageLogic {
public:
    static constexpr int kPlot = 1222;
    static constexpr int kSubLines = 1223;  // with its up-down control 1224
    static constexpr int kUpDown = 1224;
    static constexpr int kFirstDuv = 1225;
    static constexpr int kStep = 1226;
    static constexpr int kCount = 1227;
    static constexpr int kSetRange = 1075;  // never enabled
    static constexpr int kMinSubLines = 1;
    static constexpr int kMaxSubLines = 20;
    static constexpr int kMinCount = 2;

    // The four line styles: their check box and button.
    enum class Line { DuvMain, DuvSub, TempMain, TempSub };
    struct LineIds {
        int check;
        int button;
    };
    static LineIds IdsOf(Line line);

    ColorTempPlotDlgLogic(const BBLocus_PlotForm& locus, NestedDialogPort& nested);

    const BBLocus_PlotForm& Record() const { return record_; }
    bool Drawn() const { return record_.gridOn; }
    const std::string& FirstDuvText() const { return firstText_; }
    const std::string& StepText() const { return stepText_; }
    const std::string& CountText() const { return countText_; }
    int SubLines() const { return record_.duvSubdivisions; }
    const gLineProp& StyleOf(Line line) const;

    // Enabling: the boxes and checks follow the drawn flag; a style's button also needs its style
    // shown and the line style dialog.
    bool BoxesEnabled() const { return record_.gridOn; }
    bool ButtonEnabled(Line line) const;

    void OnPlot(bool on) { record_.gridOn = on; }
    // Typed values, taken only when they differ from the shown text; a text that is not a number
    // beeps and keeps the value.
    void OnFirstDuvEdited(std::string_view text) { CommitDouble(record_.duvStart, firstText_, text); }
    void OnStepEdited(std::string_view text) { CommitDouble(record_.duvStep, stepText_, text); }
    // A count below 2 becomes 2; one above what the locus draws becomes that.
    void OnCountEdited(std::string_view text);
    void OnSubLines(int count);
    void OnStyleCheck(Line line, bool on);
    // The line style dialog on a copy of the style; true when it ended with OK.
    bool OnStyleButton(Line line);

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    static void CommitDouble(double& value, std::string& shown, std::string_view text);

    BBLocus_PlotForm record_;
    NestedDialogPort& nested_;
    std::string firstText_;
    std::string stepText_;
    std::string countText_;
};

}  // namespace Brisol
