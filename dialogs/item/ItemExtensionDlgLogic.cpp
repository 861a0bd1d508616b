// The Data Transformation page.
#include "dialogs/item/ItemExtensionDlgLogic.h"

#include <algorithm>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/ItemNumberText.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "model/ChromaticityFigure.h"
#include "model/RelativeSystemBase.h"

namespace Brisol {

namespace {

// String table ids for the page's texts, read through LoadResString in State, TabTitle and
// SheetTitle.
constexpr unsigned kLegendCaptionText = 108;
constexpr unsigned kNameAsLegendText = 464;
constexpr unsigned kLegendLabelText = 465;
constexpr unsigned kRgbwTitle = 405;
constexpr unsigned kMultipointTitle = 406;
constexpr unsigned kSourceButtonText = 407;
constexpr unsigned kInstructionText = 408;
constexpr unsigned kAdaptationGroupText = 434;
constexpr unsigned kAdaptationSettingText = 438;
constexpr unsigned kBlackSettingText = 439;
constexpr unsigned kBlackGroupText = 440;
constexpr unsigned kLabPlotText = 441;
constexpr unsigned kLabCaptionText = 442;
constexpr unsigned kStdXyzCaptionText = 497;
constexpr unsigned kItemCaptionText = 373;
constexpr unsigned kButtonCaptionText = 374;
constexpr unsigned kListCaptionText = 375;

}  // namespace

// The fields common to every item go into the page's own members; the kind-specific data goes into
// one of the two working copies below.
ItemExtensionDlgLogic::ItemExtensionDlgLogic(const ColorPlotData& item, ItemSheetShared& shared,
                                             NestedDialogPort& nested)
    : ItemPageLogic(ItemPageKind::DataTransformation),
      shared_(shared),
      nested_(nested),
      staticId_(item.staticId),
      orderIndex_(item.orderIndex),
      plot_(item.plot),
      legend_(item.legend),
      nameAsLegend_(item.nameAsLegend),
      name_(item.name),
      legendText_(item.legendText)
{
    // An RGBW item fills rgbw_ and keeps the default RGBW mode. A Multipoint item fills multi_ and
    // turns the mode off. Any other item leaves both copies default, in RGBW mode.
    if (const auto* rgbw = dynamic_cast<const RGBW_ExtendData*>(&item); rgbw != nullptr) {
        rgbw_.CopyFrom(*rgbw);
    } else if (const auto* multi = dynamic_cast<const Multi_ExtendData*>(&item); multi != nullptr) {
        multi_.CopyFrom(*multi);
        rgbwMode_ = false;
    }
    const ChromaticityFigure* diagram = shared_.diagram;
    // Without a diagram there are no rows and no source, so sourceValid_ stays false: the tab
    // reads "void data" and the sheet keeps its caption.
    if (diagram == nullptr) {
        return;
    }
    ItemSelectFilter filter;
    filter.kinds = {ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::RgbwExtend, ItemKind::MultiExtend};
    // The edited item is left out so it cannot be its own source; unlike the item-select dialog,
    // this list sets marks and shows no kind column.
    filter.excludedId = item.staticId;
    filter.marks = true;
    rows_ = FillItemSelectList(diagram->items, shared_.numberByStaticId, filter);
    // SourceId reads the copy of the current mode. If that id is listed, ChooseSource sets the
    // mode and validity; otherwise sourceValid_ stays false.
    const int source = SourceId();
    for (const ItemSelectRow& row : rows_) {
        // Rows carry positions, so each is compared by the static id of the item at that position.
        if (diagram->items[static_cast<std::size_t>(row.itemIndex)]->staticId == source) {
            ChooseSource(row.itemIndex);
            break;
        }
    }
}

// Column widths follow the process DPI scale; the two flags are the reverse of the item-select
// dialog's.
std::vector<ListColumn> ItemExtensionDlgLogic::Columns() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return SetupItemSelectColumns(scale.xScale, false, true);
}

// `position` indexes the diagram's items as list rows carry them. The diagram is not checked here;
// rows, and so calls, exist only when it is set.
void ItemExtensionDlgLogic::ChooseSource(int position)
{
    const ColorPlotData& source = *shared_.diagram->items[static_cast<std::size_t>(position)];
    // The source's kind picks the mode. For example, a Multipoint source turns an RGBW item into a
    // Multipoint transformation and stores its id in multi_, while rgbw_ keeps its old source id.
    switch (source.GetKind()) {
    case ItemKind::Rgbw:
    case ItemKind::RgbwExtend:
        rgbwMode_ = true;
        rgbw_.sourceId = source.staticId;
        break;
    case ItemKind::Multipoint:
    case ItemKind::MultiExtend:
        rgbwMode_ = false;
        multi_.sourceId = source.staticId;
        break;
    default:
        // Any other kind only marks the source invalid; the mode and gamutItem keep their earlier
        // values.
        sourceValid_ = false;
        return;
    }
    sourceValid_ = true;
    // The Line & Mark page offers the RGBW-only fills to an RGBW Data Transformation only.
    shared_.gamutItem = rgbwMode_ ? 1 : 0;
}

// A row of -1 or one past the list does nothing.
void ItemExtensionDlgLogic::OnSourceButton(int row)
{
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        ChooseSource(rows_[static_cast<std::size_t>(row)].itemIndex);
    }
}

void ItemExtensionDlgLogic::OnAdaptation()
{
    // Multipoint transformations always adapt.
    rgbw_.adaptationOn = true;
    // Adaptation and black correction exclude each other in rgbw_; turning adaptation on clears
    // black correction.
    rgbw_.blackCorrectionOn = false;
}

void ItemExtensionDlgLogic::OnBlack()
{
    // Black correction applies only to RGBW, so in Multipoint mode the click changes nothing.
    if (rgbwMode_) {
        rgbw_.blackCorrectionOn = true;
        rgbw_.adaptationOn = false;
    }
}

// The request is built from the current mode's copy; only RGBW sends whiteFromSource.
void ItemExtensionDlgLogic::OnAdaptationSetting()
{
    AdaptationRecord request;
    request.rgbw = rgbwMode_;
    if (rgbwMode_) {
        request.whiteFromSource = rgbw_.whiteFromSource;
        request.whiteForm = rgbw_.whiteForm;
        request.sourceWhite = rgbw_.sourceWhite;
        request.targetWhite = rgbw_.targetWhite;
    } else {
        request.whiteForm = multi_.whiteForm;
        request.sourceWhite = multi_.sourceWhite;
        request.targetWhite = multi_.targetWhite;
    }
    AdaptationRecord answer;
    // Cancel leaves both copies unchanged; on OK each field goes back into the same copy it came
    // from.
    if (!nested_.Adaptation(request, answer)) {
        return;
    }
    if (rgbwMode_) {
        rgbw_.whiteFromSource = answer.whiteFromSource;
        rgbw_.whiteForm = answer.whiteForm;
        rgbw_.sourceWhite = answer.sourceWhite;
        rgbw_.targetWhite = answer.targetWhite;
    } else {
        multi_.whiteForm = answer.whiteForm;
        multi_.sourceWhite = answer.sourceWhite;
        multi_.targetWhite = answer.targetWhite;
    }
}

void ItemExtensionDlgLogic::OnBlackSetting()
{
    if (!rgbwMode_) {
        return;
    }
    BlackPointRecord answer;
    // The current black XYZ and mode are sent, and the answer is kept only when the dialog returns
    // true.
    if (nested_.BlackPoint({rgbw_.blackXyz, rgbw_.blackMode}, answer)) {
        rgbw_.blackXyz = answer.blackXyz;
        rgbw_.blackMode = answer.blackMode;
    }
}

void ItemExtensionDlgLogic::OnStdXyz()
{
    // The XYZ normal belongs to Multipoint items only, so RGBW mode ignores the click.
    if (rgbwMode_) {
        return;
    }
    // The white is the item's reference white, which is saved with it (`standardWhite` is only
    // worked out again from it when the item is prepared).
    int mode = static_cast<int>(multi_.xyzStdValApply);
    if (EditReferenceXyz(nested_, false, RelativeSystemBase::kLabExclude, multi_.relativeBase, mode)) {
        // The returned mode is clamped to 0..3 before the cast back, e.g. 5 becomes 3 and -1
        // becomes 0.
        multi_.xyzStdValApply = static_cast<XyzStdValApply>(std::clamp(mode, 0, 3));
    }
}

std::string ItemExtensionDlgLogic::TabTitle() const
{
    // The title follows rgbwMode_ only once a source is valid.
    if (!sourceValid_) {
        return "void data";
    }
    return LoadResString(rgbwMode_ ? kRgbwTitle : kMultipointTitle);
}

std::string ItemExtensionDlgLogic::SheetTitle() const
{
    if (!sourceValid_) {
        return sheetCaption;
    }
    // With numberByStaticId set, the static id itself is shown; otherwise the item's position from
    // ItemPosition is shown. For example, an item with id 12 at position 3 reads "Data No.12" in
    // the first case and "Data No.3" in the second.
    const int number = shared_.numberByStaticId ? staticId_ : ItemPosition(shared_.diagram, staticId_);
    return LoadResString(rgbwMode_ ? kRgbwTitle : kMultipointTitle) + CFormat(" Data No.%d", number);
}

PageControlState ItemExtensionDlgLogic::State(int id) const
{
    // rgbwSource decides whether the black-point and L*a*b* plot controls are shown. adapting is
    // always true in Multipoint mode, so the adaptation check shows as set there.
    const bool rgbwSource = sourceValid_ && rgbwMode_;
    const bool adapting = !rgbwMode_ || rgbw_.adaptationOn;
    switch (id) {
    case kPlot: {
        PageControlState state = Text(LoadResString(14701));
        state.checked = plot_;
        return state;
    }
    case kLegend: {
        PageControlState state = Text(LoadResString(kLegendCaptionText));
        state.checked = legend_;
        return state;
    }
    case kNameAsLegend: {
        PageControlState state = Text(LoadResString(kNameAsLegendText));
        state.checked = nameAsLegend_;
        return state;
    }
    case kName:
        return Text(name_);
    case kLegendText:
    case kLegendCaption: {
        // The legend text and its caption are both disabled while the name serves as the legend.
        PageControlState state = Text(id == kLegendText ? legendText_ : LoadResString(kLegendLabelText));
        state.enabled = !nameAsLegend_;
        return state;
    }
    case kNumber:
        return Text(OwnNumberText(shared_.diagram, shared_.numberByStaticId, staticId_));
    case kInstruction:
        return Text(LoadResString(kInstructionText));
    case kItemCaption:
        return Text(LoadResString(kItemCaptionText));
    case kButtonCaption:
        return Text(LoadResString(kButtonCaptionText));
    case kListCaption:
        return Text(LoadResString(kListCaptionText));
    case kSourceButton:
        return Text(LoadResString(kSourceButtonText));
    case kSourceLabel:
        return Text("Item= " + ItemNumberText(shared_.diagram, shared_.numberByStaticId, SourceId()));
    case kAdaptationGroup:
        return Text(LoadResString(kAdaptationGroupText));
    case kAdaptation: {
        PageControlState state = Text("Apply");
        state.enabled = sourceValid_;
        state.checked = adapting;
        return state;
    }
    case kAdaptationSetting: {
        PageControlState state = Text(LoadResString(kAdaptationSettingText));
        state.enabled = sourceValid_ && adapting;
        return state;
    }
    case kBlackGroup: {
        PageControlState state = Text(LoadResString(kBlackGroupText));
        state.enabled = rgbwSource;
        return state;
    }
    case kBlack: {
        // Shown hides the control unless a valid RGBW source is chosen; its check also needs RGBW
        // mode.
        PageControlState state = Shown(rgbwSource);
        state.text = "Apply";
        state.checked = rgbwMode_ && rgbw_.blackCorrectionOn;
        return state;
    }
    case kBlackSetting: {
        PageControlState state = Shown(rgbwSource);
        // The setting button is shown with the group but is usable only while black correction is
        // on.
        state.enabled = rgbwSource && rgbw_.blackCorrectionOn;
        state.text = LoadResString(kBlackSettingText);
        return state;
    }
    case kLabPlot: {
        PageControlState state = Shown(rgbwSource);
        state.text = LoadResString(kLabPlotText);
        state.checked = rgbwMode_ && rgbw_.labPlot;
        return state;
    }
    case kLabCaption: {
        PageControlState state = Shown(rgbwSource);
        state.text = LoadResString(kLabCaptionText);
        return state;
    }
    case kStdXyzCaption: {
        // The caption is hidden in RGBW mode, where the XYZ normal does not apply.
        PageControlState state = Shown(!rgbwMode_);
        state.text = LoadResString(kStdXyzCaptionText);
        return state;
    }
    case kStdXyz: {
        PageControlState state = Text("L*a*b* XYZ");
        // The button also needs the nested XYZ dialog to exist.
        state.enabled = !rgbwMode_ && nested_.Exists(NestedDialog::MultiStdXyz);
        return state;
    }
    default:
        // Ids this page does not know get a default-constructed state.
        return {};
    }
}

const ColorPlotData* ItemExtensionDlgLogic::WorkingItem() const
{
    // Only the current mode's copy is exposed; the other copy keeps its edits but is not used.
    return rgbwMode_ ? static_cast<const ColorPlotData*>(&rgbw_) : &multi_;
}

std::unique_ptr<ColorPlotData> ItemExtensionDlgLogic::ReplacementItem() const
{
    std::unique_ptr<ColorPlotData> item;
    if (rgbwMode_) {
        auto rgbw = std::make_unique<RGBW_ExtendData>();
        rgbw->CopyFrom(rgbw_);
        item = std::move(rgbw);
    } else {
        auto multi = std::make_unique<Multi_ExtendData>();
        multi->CopyFrom(multi_);
        item = std::move(multi);
    }
    item->staticId = staticId_;
    item->orderIndex = orderIndex_;
    item->plot = plot_;
    item->legend = legend_;
    item->nameAsLegend = nameAsLegend_;
    item->name = name_;
    item->legendText = legendText_;
    return item;
}

}  // namespace Brisol
