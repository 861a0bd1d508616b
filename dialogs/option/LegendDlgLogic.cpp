/*
 * Holds a working copy of a legend's format for the legend dialog, together with two public colour
 * fields that the dialog edits directly. ControlText supplies labels from the string table.
 * Checked, OnCheck and OnRadio read and write the check boxes, the background radios and the
 * shadow radios. CornerMarks draws corner brackets inside a control's rectangle. Answer merges the
 * two colour fields back into the format, so colours set on those fields count only through
 * Answer.
 */
#include "dialogs/option/LegendDlgLogic.h"

#include <cmath>
#include <utility>

#include "core/StringTable.h"

namespace Brisol {

LegendDlgLogic::LegendDlgLogic(std::string caption, double fontSizeBase, const LegendFormat& format)
    : backgroundColour(static_cast<std::uint32_t>(format.backgroundColour)),
      textColour(static_cast<std::uint32_t>(format.textColour)),
      caption_(std::move(caption)),
      fontSizeBase_(fontSizeBase),
      format_(format)
{
}

std::string LegendDlgLogic::ControlText(int id)
{
    switch (id) {
    case kOverlap:
        return LoadResString(113);
    case kSpacing:
        return LoadResString(114);
    case kFringe:
        return LoadResString(115);
    case kReverse:
        return LoadResString(400);
    case kBackgroundGroup:
        return LoadResString(402);
    case kSameBackground:
        return LoadResString(351);
    case kSpecifiedBackground:
        return LoadResString(352);
    case kFontColourText:
        return LoadResString(401);
    case kShadowGroup:
        return LoadResString(486);
    default:
        break;
    }
    // Each shadow radio takes the string whose id is 487 plus its index in kShadowRadios.
    for (unsigned i = 0; i < std::size(kShadowRadios); ++i) {
        if (kShadowRadios[i] == id) {
            return LoadResString(487 + i);
        }
    }
    return {};
}

bool LegendDlgLogic::Checked(int id) const
{
    switch (id) {
    case kOverlap:
        return format_.lineOverMark;
    case kSpacing:
        // Spacing shows as checked for any positive value.
        return format_.spacing > 0.0;
    case kFringe:
        return format_.fringe;
    case kReverse:
        return format_.reverseOrder;
    case kSameBackground:
        return format_.backgroundAsGraph;
    case kSpecifiedBackground:
        return !format_.backgroundAsGraph;
    default:
        break;
    }
    // The shadow enum's value indexes kShadowRadios. A value beyond the array checks no radio.
    const auto shadow = static_cast<std::size_t>(format_.shadow);
    return shadow < std::size(kShadowRadios) && kShadowRadios[shadow] == id;
}

void LegendDlgLogic::OnCheck(int id, bool on)
{
    switch (id) {
    case kOverlap:
        format_.lineOverMark = on;
        break;
    case kSpacing:
        // Checking stores kSpacingOn, so any other earlier positive spacing is replaced.
        format_.spacing = on ? kSpacingOn : 0.0;
        break;
    case kFringe:
        format_.fringe = on;
        break;
    case kReverse:
        format_.reverseOrder = on;
        break;
    default:
        break;
    }
}

void LegendDlgLogic::OnRadio(int id)
{
    if (id == kSameBackground || id == kSpecifiedBackground) {
        format_.backgroundAsGraph = id == kSameBackground;
        return;
    }
    // The radio's index in kShadowRadios becomes the shadow enum. An id that is not in the array
    // changes nothing.
    for (std::size_t i = 0; i < std::size(kShadowRadios); ++i) {
        if (kShadowRadios[i] == id) {
            format_.shadow = static_cast<LegendShadow>(i);
        }
    }
}

DialogPicture LegendDlgLogic::CornerMarks(const ControlRect& marks)
{
    const int a = marks.left;
    const int b = marks.top;
    const int d = marks.right;
    const int c = marks.bottom;
    // Gives the point 30% of the way from near to far, rounded. Example: left 0 and right 100 give
    // e = 30 and f = 70.
    const auto between = [](int near, int far) {
        return static_cast<int>(std::lround(0.3 * far + 0.7 * near));
    };
    const int e = between(a, d);
    const int f = between(d, a);
    const int g = between(b, c);
    const int k = between(c, b);
    DialogPicture picture;
    // Four L-shaped brackets, one at each corner, each running from a point 30% along one side,
    // through the corner, to a point 30% along the other side.
    for (const auto& corner : {std::vector<PicturePoint>{{a, g}, {a, b}, {e, b}},
                               std::vector<PicturePoint>{{f, b}, {d, b}, {d, g}},
                               std::vector<PicturePoint>{{d, k}, {d, c}, {f, c}},
                               std::vector<PicturePoint>{{e, c}, {a, c}, {a, k}}}) {
        picture.polylines.push_back({corner, 2, 0});
    }
    return picture;
}

LegendFormat LegendDlgLogic::Answer() const
{
    // The colour fields are converted back to int and override the copy's own colours.
    LegendFormat format = format_;
    format.backgroundColour = static_cast<int>(backgroundColour);
    format.textColour = static_cast<int>(textColour);
    return format;
}

}  // namespace Brisol
