// Input systems that need a base, and the sheet title that asks for it.
#include "dialogs/item/InputSystemBase.h"

#include "core/StringTable.h"
#include "model/ColorCoordutil.h"

namespace Brisol {

namespace {

constexpr unsigned kBaseWarningText = 153;

}  // namespace

bool IsLabSystem(ScaleType type) { return type == kScaleLab || type == kScaleLch; }

bool IsHsvSystem(ScaleType type) { return type == kScaleHsvCone || type == kScaleHsvCylinder; }

std::string BaseWarningTitle(const std::string& caption, bool baseValid, ScaleType type)
{
    if (baseValid) {
        return caption;
    }
    std::string title = caption + LoadResString(kBaseWarningText);
    if (IsLabSystem(type)) {
        title += " ---> L*a*b* setting";
    } else if (IsHsvSystem(type)) {
        title += " ---> HSV setting";
    }
    return title;
}

}  // namespace Brisol
