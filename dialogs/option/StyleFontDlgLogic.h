#pragma once
// What the font dialog of the diagram font decides: a face, bold and italic, no size. It opens on
// the face cut to kMaxFontFaceCharacters and a weight of 700 or 400; only a weight of exactly 700
// comes back as bold.
#include <string>

#include "dialogs/NestedDialogPort.h"
#include "platform/Canvas.h"

namespace Brisol {

// Whether a chosen weight counts as bold.
inline bool BoldOfWeight(int weight) { return weight == kFontWeightBold; }

class StyleFontDlgLogic {
public:
    explicit StyleFontDlgLogic(const StyleFontRecord& request);

    static std::string Caption() { return "Font"; }
    // The dialog's starting selection.
    const CanvasFont& Start() const { return start_; }

    void OnChosen(const std::string& face, int weight, bool italic);
    const StyleFontRecord& Answer() const { return record_; }

private:
    CanvasFont start_;
    StyleFontRecord record_;
};

}  // namespace Brisol
