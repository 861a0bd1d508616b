#pragma once
// What the layout dialog of several RGBW items from the clipboard decides: Form 1 to Form 4 (one
// line per item with W last or first; one line per coordinate with W last or first), whether the
// text has a name column and a white point, and the pictures of each layout. Without a white point
// only Form 1 and Form 3 can be chosen.
#include <string>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class RGBW_MultiPasteLogic {
public:
    static constexpr int kNameColumn = 1075;
    static constexpr int kWhite = 1076;
    static constexpr int kForm1 = 1393;  // 1394 to 1396: Form 2 to Form 4
    static constexpr int kGroup = 1397;
    static constexpr int kExplanation = 1398;

    struct Radio {
        int id = 0;
        ControlRect rect;
        bool shown = true;  // shown and enabled
        bool checked = false;
    };

    explicit RGBW_MultiPasteLogic(const RgbwMultiPasteRequest& request);

    static std::string Explanation();
    static std::string GroupCaption();
    static ControlRect ExplanationRect();
    static ControlRect GroupRect();
    // The check box `id` (name column or white) inside the group.
    static ControlRect CheckRect(int id);

    std::vector<Radio> Radios() const;
    DialogPicture Pictures() const;
    bool NameColumn() const { return answer_.form.nameColumn; }
    bool WhitePresent() const { return answer_.whitePresent; }

    void OnForm(int form);
    void OnNameColumn(bool on) { answer_.form.nameColumn = on; }
    void OnWhite(bool on);
    const RgbwMultiPasteAnswer& Answer() const { return answer_; }

private:
    bool threeCoordinates_;
    RgbwMultiPasteAnswer answer_;
};

}  // namespace Brisol
