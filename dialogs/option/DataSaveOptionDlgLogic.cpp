// The save option dialog: two check boxes, the second following the first.
#include "dialogs/option/DataSaveOptionDlgLogic.h"

#include "core/StringTable.h"

namespace Brisol {

// Both switches are check boxes captioned from the string table.
std::vector<OptionControl> DataSaveOptionDlgLogic::Controls() const
{
    return {
        {kCreateBackup, OptionControlKind::Check, LoadResString(141)},
        {kForceOverwrite, OptionControlKind::Check, LoadResString(142)},
    };
}

bool DataSaveOptionDlgLogic::Checked(int id) const
{
    // Unknown ids read false. The overwrite value is reported even while it is hidden.
    return id == kCreateBackup ? values_.createBackup : id == kForceOverwrite && values_.forceOverwrite;
}

// Each click toggles the matching value and never ends the dialog.
OptionClickEnd DataSaveOptionDlgLogic::OnClicked(int id)
{
    if (id == kCreateBackup) {
        values_.createBackup = !values_.createBackup;
    } else if (id == kForceOverwrite) {
        values_.forceOverwrite = !values_.forceOverwrite;
    }
    return OptionClickEnd::None;
}

}  // namespace Brisol
