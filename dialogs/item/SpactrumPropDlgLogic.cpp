/*
 * Builds the spectral-form dialog's answer from a PointSystemRequest. The constructor copies the
 * request's base and mode into `answer_`, turns off the individual-wavelength flag, clamps the
 * sample count, fills the list of combinable items and sets the combine text. List rows are the
 * diagram's spectral Multipoint items other than the own item, minus any whose combination chain
 * leads back to it. `OnItemSelect` and `OnErase` change only `answer_.base.spectrumItem`, and each
 * calls `ShowCombineItem` so the shown text follows. The reference XYZ is edited through a nested
 * dialog, and only when the nested port has that dialog.
 */
#include "dialogs/item/SpactrumPropDlgLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

constexpr unsigned kNormalString = 497;
constexpr unsigned kCountString = 505;
constexpr unsigned kStartString = 506;
constexpr unsigned kStepString = 507;
constexpr unsigned kCombineGroupString = 508;
constexpr unsigned kRegularString = 509;
constexpr unsigned kIrregularString = 510;
constexpr unsigned kCombineHintString = 511;
constexpr unsigned kEraseString = 512;
constexpr unsigned kItemSelectString = 513;
constexpr unsigned kNoCombineString = 514;
constexpr unsigned kFormatGroupString = 515;
// The lowest sample count. The highest is `Multipoint_PlotData::kMaxSpectrumSamples`; the
// constructor clamp and `BindCountBox` both use this range.
constexpr int kMinimumCount = 1;

// The spectral Multipoint item with static id `id` in `diagram`, or null.
const Multipoint_PlotData* SpectralItem(const ChromaticityFigure& diagram, int id)
{
    // `FindItemById` may give null or an item of another type, and `dynamic_cast` then yields
    // null. The kind and scale checks also reject Multipoint items that are not spectral, so
    // callers only see spectral Multipoint items.
    const auto* item = dynamic_cast<const Multipoint_PlotData*>(diagram.FindItemById(id));
    return item != nullptr && item->GetKind() == ItemKind::Multipoint && item->scaleType == kScaleSpectrum ? item
                                                                                                            : nullptr;
}

// Whether the chain of combinations from `start` reaches the item `ownId`, followed as the
// spectrum is built: from item to combined item, at most as deep as a spectrum may be built.
bool CombinationReaches(const ChromaticityFigure& diagram, const Multipoint_PlotData& start, int ownId)
{
    std::vector<int> visited;
    const Multipoint_PlotData* item = &start;
    // The depth bound stops a long chain after `kMaxSpectrumDepth`+1 links, counting it as not
    // reaching. Example: start A combines with B, and B combines with own. At depth 0, next is B,
    // which is stored as visited. At depth 1, next is own, so the result is true.
    for (int depth = 0; item != nullptr && depth <= Multipoint_PlotData::kMaxSpectrumDepth; ++depth) {
        const int next = item->relativeBase.spectrumItem;
        if (next == ownId) {
            return true;
        }
        // An id below 1 means the chain ends with no combination. An id already visited is a loop
        // that does not pass through `ownId`; returning here keeps the walk from going round it.
        if (next < 1 || std::find(visited.begin(), visited.end(), next) != visited.end()) {
            return false;
        }
        visited.push_back(next);
        // A next id that is not a spectral Multipoint item gives null, which ends the loop with
        // false.
        item = SpectralItem(diagram, next);
    }
    return false;
}

// The list position of the item with static id `id`, or -1.
int ItemPosition(const ChromaticityFigure& diagram, int id)
{
    const auto& items = diagram.items;
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& item) { return item->staticId == id; });
    // This is a linear search on `staticId`. The result is the index into `diagram.items`, so its
    // base is that vector's.
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

SpactrumPropDlgLogic::SpactrumPropDlgLogic(const PointSystemRequest& request, NestedDialogPort& nested)
    : request_(request), nested_(nested)
{
    answer_.base = request.base;
    answer_.mode = request.mode;
    answer_.base.wavelengthPairs = false;
    // A count above `kMaxSpectrumSamples` becomes the maximum, so the count box always starts
    // inside the range it is bound to.
    answer_.base.sampleCount =
        std::clamp(answer_.base.sampleCount, kMinimumCount, Multipoint_PlotData::kMaxSpectrumSamples);
    FillItems();
    // This sets the text from the request's own `spectrumItem`, so an existing combination is
    // shown as soon as the dialog opens.
    ShowCombineItem();
}

std::string SpactrumPropDlgLogic::ControlText(int id)
{
    // Controls not listed here, such as the start, step, count, items and combine-text ids, get an
    // empty string.
    switch (id) {
    case kNormalText:
        return LoadResString(kNormalString);
    case kCountText:
        return LoadResString(kCountString);
    case kStartText:
        return LoadResString(kStartString);
    case kStepText:
        return LoadResString(kStepString);
    case kCombineGroup:
        return LoadResString(kCombineGroupString);
    case kCombineHint:
        return LoadResString(kCombineHintString);
    case kErase:
        return LoadResString(kEraseString);
    case kItemSelect:
        return LoadResString(kItemSelectString);
    case kFormatGroup:
        return LoadResString(kFormatGroupString);
    case kRegular:
        return LoadResString(kRegularString);
    case kIrregular:
        return LoadResString(kIrregularString);
    case kLabXyz:
        return "L*a*b* XYZ";
    default:
        return {};
    }
}

bool SpactrumPropDlgLogic::Enabled(int id) const
{
    switch (id) {
    case kIrregular:
        // Never enabled, which matches the constructor leaving only the regular form.
        return false;
    case kLabXyz:
        return nested_.Exists(NestedDialog::MultiStdXyz);
    default:
        return true;
    }
}

void SpactrumPropDlgLogic::BindCountBox(IntEditBoxLogic& box)
{
    // The box writes straight into `answer_` through this pointer, so it must not be used after
    // this object is gone.
    box.bound = &answer_.base.sampleCount;
    box.minimum = kMinimumCount;
    box.maximum = Multipoint_PlotData::kMaxSpectrumSamples;
    box.minimumSet = true;
    box.maximumSet = true;
}

std::vector<ListColumn> SpactrumPropDlgLogic::Columns(double dpiScale)
{
    return SetupItemSelectColumns(dpiScale, false, false);
}

void SpactrumPropDlgLogic::FillItems()
{
    // Without a diagram the list stays empty, and `OnItemSelect` ignores every row.
    if (request_.diagram == nullptr) {
        return;
    }
    const ChromaticityFigure& diagram = *request_.diagram;
    ItemSelectFilter filter;
    filter.kinds = {ItemKind::Multipoint};
    filter.scaleTypes = std::vector<int>{kScaleSpectrum};
    filter.excludedId = request_.ownId;
    // Excluding `ownId` keeps the item from combining with itself. The filter only lets through
    // spectral Multipoint items.
    rows_ = FillItemSelectList(diagram.items, request_.numberByStaticId, filter);
    // A combination that leads back here would be a loop no spectrum can be built from.
    const int ownId = request_.ownId;
    std::erase_if(rows_, [&](const ItemSelectRow& row) {
        const ColorPlotData* listed = diagram.items[static_cast<std::size_t>(row.itemIndex)].get();
        const auto* item = dynamic_cast<const Multipoint_PlotData*>(listed);
        // Example: the own item is 5, and item 7 combines with 5, so 7 is dropped. Item 8 combines
        // with 7, so its chain 8→7→5 also reaches 5 and 8 is dropped too. Rows whose item is not a
        // Multipoint item are dropped as well.
        return item == nullptr || CombinationReaches(diagram, *item, ownId);
    });
}

void SpactrumPropDlgLogic::OnItemSelect(int row)
{
    // A row outside `rows_`, including -1, or a missing diagram changes nothing, and the current
    // combination stays.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || request_.diagram == nullptr) {
        return;
    }
    const auto& items = request_.diagram->items;
    const int position = rows_[static_cast<std::size_t>(row)].itemIndex;
    const bool present = position >= 0 && position < static_cast<int>(items.size());
    // A row index that no longer points into the items gives -1, the same as `OnErase`.
    answer_.base.spectrumItem = present ? items[static_cast<std::size_t>(position)]->staticId : -1;
    ShowCombineItem();
}

void SpactrumPropDlgLogic::OnErase()
{
    answer_.base.spectrumItem = -1;
    ShowCombineItem();
}

void SpactrumPropDlgLogic::ShowCombineItem()
{
    const int id = answer_.base.spectrumItem;
    // Any negative id means no combination and shows the no-combine string.
    if (id < 0) {
        combineText_ = LoadResString(kNoCombineString);
        return;
    }
    int shown = id;
    if (!request_.numberByStaticId) {
        // When items are numbered by list position, the shown value is the index from
        // `ItemPosition`. Example: static id 12 stored at index 3 shows "Combine item ID=3". It
        // shows -1 if the item or the diagram is missing.
        shown = request_.diagram != nullptr ? ItemPosition(*request_.diagram, id) : -1;
    }
    combineText_ = CFormat("Combine item ID=%d", shown);
}

bool SpactrumPropDlgLogic::OnLabXyz()
{
    // The short-circuit returns false without opening anything when the nested dialog is absent.
    // Otherwise `EditReferenceXyz` edits `answer_.base` and `answer_.mode` in place.
    return Enabled(kLabXyz) &&
           EditReferenceXyz(nested_, false, RelativeSystemBase::kLabDval, answer_.base, answer_.mode);
}

}  // namespace Brisol
