// The size error dialog's texts.
#include "dialogs/option/ReduceSizeBmpDlgLogic.h"

#include "core/CFormat.h"

namespace Brisol {

// The factor and the size are formatted into the labels each time this is called. The dialog keeps
// no other state; its answer is only Yes or No.
std::vector<OptionControl> ReduceSizeBmpDlgLogic::Controls() const
{
    return {
        {kFailed, OptionControlKind::Label, "Failed to create the image of a specified size."},
        {kFactor, OptionControlKind::Label, CFormat("size reduce ---> 1/%f", factor_)},
        {kSize, OptionControlKind::Label, CFormat("bitmap size  %d x %d", width_, height_)},
        {kQuestion, OptionControlKind::Label, "Do you want to create the images with this size?"},
    };
}

}  // namespace Brisol
