/*
 * Binds the size box to the font record's size ratio and keeps a preview sample in step with the
 * face, bold and italic picked in the nested font dialog. StartSample creates the sample lazily,
 * RenderSample does nothing until then, and SampleImage stays null until one render has succeeded.
 */
#include "dialogs/option/FontSelectVDlgLogic.h"

#include "dialogs/option/FontSamplePreview.h"

namespace Brisol {

FontSelectVDlgLogic::FontSelectVDlgLogic(GraphFontStyle& font, NestedDialogPort& nested) : font_(font), nested_(nested)
{
    sizeBox.bound = &font_.sizeRatio;
    sizeBox.format = "%5.2f";
    sizeBox.minimum = kMinimumRatio;
    sizeBox.maximum = kMaximumRatio;
    sizeBox.notify = true;
    sizeBox.ShowBoundValue();
}

FontSelectVDlgLogic::~FontSelectVDlgLogic() = default;

bool FontSelectVDlgLogic::OnFontChange()
{
    StyleFontRecord chosen;
    // A cancelled dialog leaves the record and the sample untouched.
    if (!nested_.StyleFont({font_.faceName, font_.bold, font_.italic}, chosen)) {
        return false;
    }
    font_.faceName = chosen.faceName;
    font_.bold = chosen.bold;
    font_.italic = chosen.italic;
    RenderSample();
    return true;
}

void FontSelectVDlgLogic::StartSample()
{
    if (!sample_) {
        sample_ = std::make_unique<FontSamplePreview>();
        RenderSample();
    }
}

void FontSelectVDlgLogic::RenderSample()
{
    if (sample_ && sample_->Render(font_)) {
        sampleDrawn_ = true;
    }
}

const Bitmap24* FontSelectVDlgLogic::SampleImage() const { return sampleDrawn_ ? &sample_->Image() : nullptr; }

}  // namespace Brisol
