#pragma once
// What the summary options dialog decides: its texts, which controls the table form enables, the
// limit of the digits, and the eight values it gives back on OK. The column-width box keeps its
// value within SummaryOptions' limits itself.
#include <string>

#include "model/SummaryOptions.h"

namespace Brisol {

class SummOptionDlgLogic {
public:
    explicit SummOptionDlgLogic(const SummaryOptions& options);

    // The control texts, by the dialog's control id (1275 to 1280, 1592, 1621); empty for another id.
    static std::string ControlText(int controlId);

    // The column-width label and box follow the table-form check box.
    bool WidthEnabled() const { return values_.tableForm; }
    // The up-down control's position, 3..16.
    void SetDigits(int digits);

    // The values as edited; the header check shows the header setting itself.
    SummaryOptions& Values() { return values_; }
    const SummaryOptions& Values() const { return values_; }
    // OK: the eight values the dialog edits go into `options` (the others stay).
    void ApplyTo(SummaryOptions& options) const;

private:
    SummaryOptions values_;
};

}  // namespace Brisol
