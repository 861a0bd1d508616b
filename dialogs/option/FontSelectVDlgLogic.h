#pragma once
// What the font page of the graph style sheet decides: the face, bold and italic through the font
// dialog, and the size ratio of the diagram's texts (0.1 to 10) in its box; and its live sample,
// rendered again on each of those changes.
#include <memory>
#include <string>

#include "controls/EditBoxLogic.h"
#include "dialogs/NestedDialogPort.h"
#include "model/GraphFontStyle.h"
#include "render/Bitmap2DC.h"

namespace Brisol {

class FontSamplePreview;

class FontSelectVDlgLogic {
public:
    static constexpr int kFontChange = 164;
    static constexpr int kPageIndex = 2;
    static constexpr double kMinimumRatio = 0.1;
    static constexpr double kMaximumRatio = 10.0;

    // Works on `font` (the sheet's copy, kept alive by the opener).
    FontSelectVDlgLogic(GraphFontStyle& font, NestedDialogPort& nested);
    FontSelectVDlgLogic(const FontSelectVDlgLogic&) = delete;
    FontSelectVDlgLogic& operator=(const FontSelectVDlgLogic&) = delete;
    ~FontSelectVDlgLogic();

    static std::string ControlText(int id) { return id == kFontChange ? "Font change" : std::string(); }
    static std::string SizeCaption() { return "size ratio =\n(typ.=1)"; }
    const std::string& Face() const { return font_.faceName; }
    bool FontDialogExists() const { return nested_.Exists(NestedDialog::StyleFont); }

    // Opens the font dialog; true when it ended with OK and the face, bold and italic changed (the
    // sample then shows them).
    bool OnFontChange();

    // The sample is made when the page is first shown, and rendered in the page's font.
    void StartSample();
    // Renders the sample again in the page's face, bold, italic and size ratio (after the size box
    // showed its value); nothing before StartSample.
    void RenderSample();
    // Where the page shows the sample, in 96-dpi pixels, and the shrunk picture (null until rendered).
    static constexpr int kSampleLeft = 250;
    static constexpr int kSampleTop = 20;
    const Bitmap24* SampleImage() const;

    // The size ratio's box: "%5.2f", limited to 0.1..10 with a beep.
    FloatEditBoxLogic sizeBox;

private:
    GraphFontStyle& font_;
    NestedDialogPort& nested_;
    std::unique_ptr<FontSamplePreview> sample_;
    bool sampleDrawn_ = false;
};

}  // namespace Brisol
