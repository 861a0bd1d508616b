/*
 * This file gives the RGB data dialog its caption and control texts, and runs its two nested
 * dialogs. answer_ starts from the request's base and mode. The handlers change it only when their
 * nested dialog returns OK, so Cancel leaves it as it was. Enabled asks the nested port whether
 * each nested dialog exists, and the handlers return false at once when it does not.
 */
#include "dialogs/item/RGB_DataSetDlgLogic.h"

#include "core/StringTable.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"

namespace Brisol {

namespace {

constexpr unsigned kPrimariesString = 496;
constexpr unsigned kNormalString = 497;
constexpr unsigned kMaxString = 504;

}  // namespace

RGB_DataSetDlgLogic::RGB_DataSetDlgLogic(const PointSystemRequest& request, NestedDialogPort& nested)
    : request_(request), nested_(nested)
{
    answer_.base = request.base;
    answer_.mode = request.mode;
}

std::string RGB_DataSetDlgLogic::Caption() const
{
    // An empty title falls back to "RGB data".
    return request_.title.empty() ? std::string("RGB data") : request_.title;
}

std::string RGB_DataSetDlgLogic::ControlText(int id)
{
    switch (id) {
    case kRgbSystem:
        return "RGB system";
    case kRmax:
        return "Rmax";
    case kGmax:
        return "Gmax";
    case kBmax:
        return "Bmax";
    case kPrimariesText:
        return LoadResString(kPrimariesString);
    case kMaxText:
        return LoadResString(kMaxString);
    case kLabXyz:
        return "L*a*b* XYZ";
    case kNormalText:
        return LoadResString(kNormalString);
    default:
        return {};
    }
}

bool RGB_DataSetDlgLogic::Enabled(int id) const
{
    switch (id) {
    case kRgbSystem:
        // Each button is enabled only when the nested port has its dialog.
        return nested_.Exists(NestedDialog::HsvBaseProp);
    case kLabXyz:
        return nested_.Exists(NestedDialog::MultiStdXyz);
    default:
        return true;
    }
}

bool RGB_DataSetDlgLogic::OnRgbSystem()
{
    if (!Enabled(kRgbSystem)) {
        return false;
    }
    HsvBasePropRequest request;
    // The nested request starts from the current edited base, so repeated edits build on each
    // other. Diagram and number settings come from the original request.
    request.base = answer_.base;
    request.diagram = request_.diagram;
    request.numberByStaticId = request_.numberByStaticId;
    request.ownId = request_.ownId;
    request.caption = "Display Color system";
    RelativeSystemBase edited;
    if (!nested_.HsvBaseProp(request, edited)) {
        return false;
    }
    // answer_.base is replaced only after OK. A cancelled edit leaves it as it was.
    answer_.base = edited;
    return true;
}

bool RGB_DataSetDlgLogic::OnLabXyz()
{
    // The && keeps EditReferenceXyz from running when the button is disabled. That call edits
    // answer_.base and answer_.mode in place.
    return Enabled(kLabXyz) &&
           EditReferenceXyz(nested_, true, RelativeSystemBase::kLabDval, answer_.base, answer_.mode);
}

}  // namespace Brisol
