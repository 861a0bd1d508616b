#pragma once
// What the paste format dialog decides: form A (one point per text line) or B (one component per
// text line), the paste mode (replace, append, append after a delimiter), and the examples of both
// forms drawn from the opener's component names. Without names the examples are empty.
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class MultiPointPasteDlgLogic {
public:
    static constexpr int kButtonA = 1084;
    static constexpr int kButtonB = 1085;
    static constexpr int kReplace = 1441;
    static constexpr int kAppend = 1442;
    static constexpr int kDelimiter = 1443;
    static constexpr int kExplanation = 1444;
    static constexpr int kGroup = 1539;
    static constexpr int kLxy = 1533;
    static constexpr int kXyL = 1534;
    static constexpr int kCancel = 2;

    explicit MultiPointPasteDlgLogic(const MultipointPasteFormRequest& request);

    static std::string Caption() { return "Paste formatting select"; }
    static std::string ControlText(int id);
    bool Checked(int id) const;
    // The radios "Lxy" and "xyL" stand only beside two layouts.
    bool LayoutRadiosShown() const { return request_.layout2.has_value(); }
    ControlRect ButtonRect(int id) const;
    DialogPicture Pictures() const;

    void OnRadio(int id);
    // A or B: the form, then OK.
    void OnButton(int id) { answer_.form = id == kButtonA ? 1 : 0; }
    const MultipointPasteFormAnswer& Answer() const { return answer_; }

private:
    const PasteLayout* LayoutInUse() const;

    MultipointPasteFormRequest request_;
    MultipointPasteFormAnswer answer_;
};

}  // namespace Brisol
