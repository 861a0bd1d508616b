/*
 * Holds the white point pair for the dominant-wavelength dialog. The constructor decides whether
 * the request is the common white and, if so, forces both coordinates to exactly 1/3. The radios
 * switch between common and specified, and OnSetWhite replaces the pair from the white position
 * dialog and refreshes the text. Answer returns the pair as it currently stands.
 */
#include "dialogs/option/DominantWL_WhiteLogic.h"

#include "core/CFormat.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr double kThird = 1.0 / 3.0;
constexpr unsigned kCommonCaption = 524;
constexpr unsigned kSpecifiedCaption = 523;

// Comparison is exact, so 0.3333 does not count as common.
bool CommonCoordinate(double value) { return value == 0.0 || value == kThird; }

}  // namespace

DominantWL_WhiteLogic::DominantWL_WhiteLogic(const DominantWlWhiteRequest& request, NestedDialogPort& nested)
    : nested_(nested),
      x_(request.x),
      y_(request.y),
      common_(CommonCoordinate(request.x) && CommonCoordinate(request.y))
{
    // A request of (0, 1/3) becomes (1/3, 1/3), and the text then shows both values to four
    // places.
    if (common_) {
        x_ = y_ = kThird;
    }
    ShowWhite();
}

std::string DominantWL_WhiteLogic::ControlText(int id)
{
    switch (id) {
    case kCommon:
        return LoadResString(kCommonCaption);
    case kCommonText:
        return "( 1/3 ,  1/3 )";
    case kSpecified:
        return LoadResString(kSpecifiedCaption);
    case kSetWhite:
        return "Set White\n Coordinate";
    default:
        return {};
    }
}

bool DominantWL_WhiteLogic::Checked(int id) const
{
    return id == kCommon ? common_ : id == kSpecified && !common_;
}

bool DominantWL_WhiteLogic::Enabled(int id) const
{
    return id != kSetWhite || (!common_ && nested_.Exists(NestedDialog::WhitePosition));
}

void DominantWL_WhiteLogic::OnCommon()
{
    // whiteText_ is not refreshed, but Answer returns 1/3 for both coordinates.
    common_ = true;
    x_ = y_ = kThird;
}

bool DominantWL_WhiteLogic::OnSetWhite()
{
    WhitePositionAnswer answer;
    // Cancel keeps both the pair and its text.
    if (!nested_.WhitePosition(WhitePointRequest(x_, y_), answer)) {
        return false;
    }
    x_ = answer.values[0];
    y_ = answer.values[1];
    ShowWhite();
    return true;
}

void DominantWL_WhiteLogic::ShowWhite() { whiteText_ = CFormat(" %6.4f , %6.4f", x_, y_); }

}  // namespace Brisol
