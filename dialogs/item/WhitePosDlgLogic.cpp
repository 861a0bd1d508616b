/*
 * Holds the white position dialog's state and places its controls. The constructor copies the
 * request and limits the value count to 2 or 3. The layout methods put the value boxes in a row
 * and the illuminant controls to the right of the last box. OnSet and OnRewrite change only the
 * answer and leave the request as given.
 */
#include "dialogs/item/WhitePosDlgLogic.h"

#include <algorithm>

#include "controls/DpiScaling.h"
#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "dialogs/item/ReferenceWhiteEdit.h"

namespace Brisol {

namespace {

// String-table id for the rewrite check's text, read through LoadResString.
constexpr unsigned kRewriteText = 346;

// Reads the process scale again on every call, so each layout method builds its own copy.
WinDPI_Scaling Scale()
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return scale;
}

}  // namespace

// Any count other than 3, including 0, is treated as 2. The answer starts as the request's values
// and rewrite flag.
WhitePosDlgLogic::WhitePosDlgLogic(const WhitePositionRequest& request)
    : request_(request), count_(request.count == 3 ? 3 : 2)
{
    answer_.values = request.values;
    answer_.rewrite = request.rewrite;
}

std::string WhitePosDlgLogic::Caption() const
{
    return request_.caption.empty() ? std::string("White Position") : request_.caption;
}

std::vector<std::string> WhitePosDlgLogic::IlluminantNames()
{
    return StandardIlluminantNames();
}

std::string WhitePosDlgLogic::ControlText(int id)
{
    switch (id) {
    case kRewrite:
        return LoadResString(kRewriteText);
    case kSet:
        return "Set";
    case kIlluminantCaption:
        return "Specify this standard illuminant";
    default:
        return {};
    }
}

ControlRect WhitePosDlgLogic::ValueRect(int index) const
{
    const WinDPI_Scaling scale = Scale();
    // If ScaleX and ScaleY return their argument, index 1 gives left 140, top 50, right 220 and
    // bottom 70.
    const int left = scale.ScaleX(20) + index * scale.ScaleX(120);
    const int top = scale.ScaleY(50);
    return {left, top, left + scale.ScaleX(80), top + scale.ScaleY(20)};
}

ControlRect WhitePosDlgLogic::ValueCaptionRect(int index) const
{
    const WinDPI_Scaling scale = Scale();
    const ControlRect value = ValueRect(index);
    // In the same example the caption runs from 30 to 48, so it ends 2 above its box.
    return {value.left, value.top - scale.ScaleY(20), value.right, value.top - scale.ScaleY(2)};
}

ControlRect WhitePosDlgLogic::Rect(int id) const
{
    const WinDPI_Scaling scale = Scale();
    // With three values at unit scale, the last box ends at 340, so left is 390, captionTop is 10
    // and buttonTop is 40. kRewrite's place does not depend on the count.
    const ControlRect last = ValueRect(count_ - 1);
    const int left = last.right + scale.ScaleX(50);
    const int captionTop = ValueCaptionRect(count_ - 1).top - scale.ScaleY(20);
    const int buttonTop = captionTop + scale.ScaleY(30);
    switch (id) {
    case kIlluminantCaption:
        return {left, captionTop, left + scale.ScaleX(200), captionTop + scale.ScaleY(20)};
    case kSet:
        return {left, buttonTop, left + scale.ScaleX(50), buttonTop + scale.ScaleY(30)};
    case kIlluminants:
        return {left + scale.ScaleX(70), buttonTop, left + scale.ScaleX(140), buttonTop + scale.ScaleY(100)};
    case kRewrite:
        return {scale.ScaleX(20), scale.ScaleY(90), scale.ScaleX(20) + scale.ScaleX(420), scale.ScaleY(130)};
    default:
        return {};
    }
}

void WhitePosDlgLogic::OnSet(int selected)
{
    const auto whites = StandardIlluminantWhites();
    // -1, or any index past the end of the list, leaves the answer untouched.
    if (selected < 0 || selected >= static_cast<int>(whites.size())) {
        return;
    }
    const StandardIlluminantWhite& white = whites[static_cast<std::size_t>(selected)];
    // With two values only x and y are replaced, and the third keeps its old value.
    if (count_ == 2) {
        answer_.values = {white.x, white.y, answer_.values[2]};
    } else if (white.y != 0.0) {
        // The white's XYZ at Y = 1.
        const double r = 1.0 / white.y;
        // For example, x 0.25 and y 0.5 give r = 2, so X is 0.5, Y is 1 and Z is 0.5. If y is 0,
        // the values stay as they were.
        answer_.values = {r * white.x, r * white.y, r * (1.0 - (white.x + white.y))};
    }
}

}  // namespace Brisol
