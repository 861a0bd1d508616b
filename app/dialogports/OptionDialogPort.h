#pragma once
// The option dialogs of the Option menu, as the document's commands open them. Each call is given
// the values the dialog shows and answers true (OK) with the record holding the edited values, or
// false (Cancel) with the record as it came in.
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class OptionDialogPort {
public:
    virtual ~OptionDialogPort() = default;
    virtual bool RunViewOption(ViewOptionValues& values) = 0;
    virtual bool RunProcessOption(ProcessOptionValues& values) = 0;
    virtual bool RunInputOption(InputOptionValues& values) = 0;
    virtual bool RunUpdateTimingOption(UpdateTimingValues& values) = 0;
    virtual bool RunTheOthersOption(TheOthersValues& values) = 0;
    // `registry`: true when the settings are kept in the registry (Qt's native store).
    virtual bool RunInitialSetSelect(bool& registry) = 0;
    virtual bool RunEditNewdata(EditNewdataValues& values) = 0;
    virtual bool RunDataSaveOption(DataSaveOptionValues& values) = 0;
    // "Rendering color space": a dialog with no values of its own; OK or Cancel.
    virtual bool RunBitmapRenderingColor() = 0;
};

}  // namespace Brisol
