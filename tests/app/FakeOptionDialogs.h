#pragma once
// The option dialogs headless: each records the values it was opened with and answers the values a
// test scripted (OK), or Cancel when none are scripted.
#include <optional>
#include <vector>

#include "app/dialogports/OptionDialogPort.h"

namespace Brisol {

template <class Values>
struct ScriptedDialog {
    std::vector<Values> shown;      // the in-values of each opening
    std::optional<Values> answer;   // OK with these values; none: Cancel

    bool Run(Values& values)
    {
        shown.push_back(values);
        if (!answer) {
            return false;
        }
        values = *answer;
        return true;
    }
};

class FakeOptionDialogs final : public OptionDialogPort {
public:
    bool RunViewOption(ViewOptionValues& values) override { return view.Run(values); }
    bool RunProcessOption(ProcessOptionValues& values) override { return process.Run(values); }
    bool RunInputOption(InputOptionValues& values) override { return input.Run(values); }
    bool RunUpdateTimingOption(UpdateTimingValues& values) override { return update.Run(values); }
    bool RunTheOthersOption(TheOthersValues& values) override { return others.Run(values); }
    bool RunInitialSetSelect(bool& registry) override { return initialSet.Run(registry); }
    bool RunEditNewdata(EditNewdataValues& values) override { return newData.Run(values); }
    bool RunDataSaveOption(DataSaveOptionValues& values) override { return dataSave.Run(values); }
    bool RunBitmapRenderingColor() override
    {
        ++renderingColourRuns;
        return renderingColourAnswer;
    }

    ScriptedDialog<ViewOptionValues> view;
    ScriptedDialog<ProcessOptionValues> process;
    ScriptedDialog<InputOptionValues> input;
    ScriptedDialog<UpdateTimingValues> update;
    ScriptedDialog<TheOthersValues> others;
    ScriptedDialog<bool> initialSet;
    ScriptedDialog<EditNewdataValues> newData;
    ScriptedDialog<DataSaveOptionValues> dataSave;
    int renderingColourRuns = 0;
    bool renderingColourAnswer = false;
};

}  // namespace Brisol
