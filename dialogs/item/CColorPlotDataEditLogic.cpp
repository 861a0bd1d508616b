/*
 * Edits the data page of an RGBW item, or of a graph area's rendering colour space when reduced.
 * All edits go to a private copy, item_, and reach the real item only through WriteBack after
 * OkStep. The page shows a 4×3 grid of boxes (rows R, G, B and W) that mirrors either the item's
 * pairs or its triples, depending on whether the current system has three components. LoadGrid and
 * StoreGrid move values between the grid and the copy, and every action that changes the system or
 * the data calls them in a fixed order. Base settings, item references and paste layouts come from
 * nested dialogs through NestedDialogPort, and CheckBase recomputes the base warning that
 * SheetTitle shows.
 */
#include "dialogs/item/CColorPlotDataEditLogic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/ObserverTables.h"
#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/InputSystemBase.h"
#include "dialogs/item/RgbwClipboardText.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorCoordutil.h"
#include "model/PrimaryColors.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = CColorPlotDataEditLogic;

// Numeric string-table ids for texts that State loads.
constexpr unsigned kSystemCaptionText = 109;
constexpr unsigned kLegendCheckText = 108;
constexpr unsigned kNameAsLegendText = 464;
constexpr unsigned kLegendCaptionText = 465;
constexpr unsigned kCielabCaptionText = 442;
constexpr unsigned kCielabWhiteText = 441;
constexpr unsigned kSetLuminanceText = 129;
constexpr unsigned kWhiteSumText = 14302;
// After a preset the digits become 5. After a white-only luminance step, or a step that cannot
// convert, they become 4.
constexpr int kPresetDigits = 5;
constexpr int kWhiteOnlyDigits = 4;
// The page's own rows are a little lower than the template's.
constexpr double kLayoutHeight = 0.97;
// The compact layout multiplies on top of the base factor: 0.97 × 0.85 = 0.8245 of the template
// height.
constexpr double kCompactHeight = 0.85;

// The controls that the page places, in logical pixels at 96 dpi; the point group's frame stands
// above the column captions, and the note over the CIELAB check box is a line high.
const std::vector<PlacedControl>& LayoutTable()
{
    // The table is built once, on the first call, and reused for every later layout.
    static const std::vector<PlacedControl> table = [] {
        std::vector<PlacedControl> rows{
            {L::kNumber, {20, 12, 110, 36}},          {L::kNameCaption, {120, 16, 170, 34}},
            {L::kName, {172, 12, 420, 36}},           {L::kPlot, {440, 14, 520, 34}},
            {L::kLegend, {20, 50, 150, 70}},          {L::kNameAsLegend, {160, 50, 480, 70}},
            {L::kLegendCaption, {20, 84, 90, 102}},   {L::kLegendText, {92, 80, 420, 104}},
            {L::kSystemCaption, {25, 160, 300, 180}}, {L::kSystemList, {25, 182, 142, 319}},
            {L::kSystemName, {150, 185, 370, 205}},   {L::kReference, {150, 215, 280, 243}},
            {L::kBase, {150, 253, 280, 281}},         {L::kPointGroup, {10, 318, 325, 522}},
            {L::kColumn1, {47, 330, 108, 350}},       {L::kColumn2, {117, 330, 178, 350}},
            {L::kColumn3, {187, 330, 248, 350}},      {L::kWhiteSum, {19, 456, 252, 477}},
            {L::kNotPlotted, {150, 290, 370, 316}},   {L::kDigitsSpin, {255, 420, 306, 444}},
            {L::kDigitsCaption, {255, 446, 320, 464}},
            {L::kPresetGroup, {385, 130, 690, 357}},  {L::kPresetNote, {397, 150, 680, 198}},
            {L::kPresetList, {397, 199, 514, 347}},   {L::kPresetSet, {525, 199, 600, 227}},
            {L::kSetLuminance, {525, 240, 680, 262}}, {L::kLuminance100, {540, 268, 600, 288}},
            {L::kLuminance1, {540, 292, 600, 312}},   {L::kClipboardGroup, {385, 362, 690, 458}},
            {L::kPasteArrow, {395, 396, 440, 414}},   {L::kPaste, {445, 388, 540, 418}},
            {L::kPasteArrow2, {545, 396, 590, 414}},  {L::kCopy, {445, 424, 540, 454}},
            {L::kCopyArrow, {545, 430, 590, 448}},    {L::kCielabCaption, {333, 460, 618, 479}},
            {L::kCielabWhite, {333, 480, 618, 521}},
        };
        // The grid: three columns, rows R, G, B and W, each row with its caption in front.
        constexpr std::array<std::pair<int, int>, 3> columns{{{47, 108}, {117, 178}, {187, 248}}};
        // The W row sits lower than B because the white-sum check box occupies the band between
        // them (456 to 477).
        constexpr std::array<std::pair<int, int>, 4> gridRows{{{353, 381}, {388, 416}, {424, 452}, {482, 510}}};
        constexpr std::array<int, 4> rowCaptions{L::kRowR, L::kRowG, L::kRowB, L::kRowW};
        for (std::size_t row = 0; row < gridRows.size(); ++row) {
            const auto [top, bottom] = gridRows[row];
            // Each row caption is inset 4 pixels from the top and bottom of its boxes.
            rows.push_back({rowCaptions[row], {22, top + 4, 42, bottom - 4}});
            for (std::size_t column = 0; column < columns.size(); ++column) {
                // kGridBoxes holds the boxes row by row, so the box for row `row` and column
                // `column` is at index row·3 + column. For example, W (row 3), column 1 is index
                // 10.
                rows.push_back({L::kGridBoxes[row * 3 + column], {columns[column].first, top, columns[column].second, bottom}});
            }
        }
        return rows;
    }();
    return table;
}

int BoxRow(int id)
{
    const auto found = std::find(L::kGridBoxes.begin(), L::kGridBoxes.end(), id);
    // A box's row is its position divided by 3, and its column (below) is the remainder. Index 10
    // gives row 3 and column 1; an id that is not a grid box gives -1.
    return found == L::kGridBoxes.end() ? -1 : static_cast<int>(found - L::kGridBoxes.begin()) / 3;
}

int BoxColumn(int id)
{
    const auto found = std::find(L::kGridBoxes.begin(), L::kGridBoxes.end(), id);
    return found == L::kGridBoxes.end() ? -1 : static_cast<int>(found - L::kGridBoxes.begin()) % 3;
}

// The item-only controls, which a rendering colour space does not show.
constexpr std::array<int, 9> kItemOnlyControls{L::kCielabWhite, L::kCielabCaption, L::kNumber,
                                               L::kPlot,        L::kLegend,        L::kNameCaption,
                                               L::kNameAsLegend, L::kLegendCaption, L::kLegendText};

bool IsItemOnly(int id) { return std::find(kItemOnlyControls.begin(), kItemOnlyControls.end(), id) != kItemOnlyControls.end(); }

// Presets in these systems give the pairs; all others the triples.
bool PresetGivesPairs(ScaleType type)
{
    switch (type) {
    case kScaleXy:
    case kScaleUv:
    case kScaleUvPrime:
    case kScaleCct1960:
    case kScaleCct1976:
    case kScaleCct1960Old:
    case kScaleCct1976Mpcd:
    case kScaleXy1964:
        return true;
    default:
        return false;
    }
}


}  // namespace

CColorPlotDataEditLogic::CColorPlotDataEditLogic(const RGBW_PlotData& item, ChromaticityFigure* diagram,
                                                 bool numberByStaticId, const std::vector<RgbwPreset>& presets,
                                                 NestedDialogPort& nested, bool reduced)
    : ItemPageLogic(ItemPageKind::RgbwData),
      diagram_(diagram),
      numberByStaticId_(numberByStaticId),
      presets_(presets),
      nested_(nested),
      reduced_(reduced)
{
    // The page edits a copy, so the original item is untouched until WriteBack. The diagram may be
    // null, a case that CheckBase handles.
    item_.CopyFrom(item);
}

bool CColorPlotDataEditLogic::ThreeComponents() const { return IsThreeComponentSystem(item_.scaleType); }

void CColorPlotDataEditLogic::Initialize()
{
    // The grid is loaded before the base is checked. The luminance choice starts over on each
    // Initialize, with "set luminance" cleared.
    LoadGrid();
    // A standard luminance other than 1 or 100 leaves both radios clear.
    const double standard = GetStandardLuminance();
    // A standard luminance of 100 checks the 100 radio, and 1 checks the 1 radio. Any other
    // standard, such as 50, hides both checks but still sets luminance_ to 1.
    luminanceShown_ = standard == 1.0 || standard == 100.0;
    luminance_ = standard == 100.0 ? 100.0 : 1.0;
    setLuminance_ = false;
    CheckBase();
}

// --- The grid ------------------------------------------------------------------------------------

void CColorPlotDataEditLogic::LoadGrid()
{
    // In a two-component system the third column of each row is not written, so it keeps an older
    // value that is hidden.
    for (std::size_t row = 0; row < 4; ++row) {
        if (ThreeComponents()) {
            const ColorTriple& value = item_.triples[row];
            grid_[row * 3] = value.first;
            grid_[row * 3 + 1] = value.second;
            grid_[row * 3 + 2] = value.third;
        } else {
            grid_[row * 3] = item_.pairs[row].x;
            grid_[row * 3 + 1] = item_.pairs[row].y;
        }
    }
}

void CColorPlotDataEditLogic::StoreGrid()
{
    // Only the array of the current system is written. The other array keeps what it last held,
    // which lets a later switch of system bring those values back.
    for (std::size_t row = 0; row < 4; ++row) {
        if (ThreeComponents()) {
            item_.triples[row] = {grid_[row * 3], grid_[row * 3 + 1], grid_[row * 3 + 2]};
        } else {
            item_.pairs[row] = {grid_[row * 3], grid_[row * 3 + 1]};
        }
    }
}

bool CColorPlotDataEditLogic::RowFilled(int row) const
{
    // Rows outside 0 to 3 count as empty.
    if (row < 0 || row > 3) {
        return false;
    }
    const auto first = static_cast<std::size_t>(row) * 3;
    const std::size_t columns = ThreeComponents() ? 3 : 2;
    // A row counts as filled when any of its shown components is non-zero; the hidden third column
    // is ignored in two-component systems.
    for (std::size_t column = 0; column < columns; ++column) {
        if (grid_[first + column] != 0.0) {
            return true;
        }
    }
    return false;
}

std::string CColorPlotDataEditLogic::BoxFormat() const
{
    // Digits are clamped to 0..kMaxDigits, and the field width is digits + 4. For example, 5
    // digits give "%9.5f".
    const int digits = std::clamp(item_.digitsValue, 0, kMaxDigits);
    return CFormat("%%%d.%df", digits + 4, digits);
}

std::vector<int> CColorPlotDataEditLogic::FocusRing() const
{
    const bool three = ThreeComponents();
    // The W row leaves the ring when a three-component system computes white as a sum. An xy
    // system gives 8 boxes, and XYZ with white sum gives 9.
    const int rows = three && item_.whiteSum ? 3 : 4;
    const int columns = three ? 3 : 2;
    std::vector<int> ring;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            ring.push_back(kGridBoxes[static_cast<std::size_t>(row * 3 + column)]);
        }
    }
    return ring;
}

// --- What the controls show ----------------------------------------------------------------------

std::vector<std::string> CColorPlotDataEditLogic::SystemListTexts() const
{
    ColorCoordutil lists;
    // The same tristimulus-only setting is used here, in SystemListPosition and in
    // OnSystemSelected, so list positions and scale types match.
    lists.tristimulusOnly = reduced_;
    return lists.ScaleComboTexts(StandardObserver());
}

int CColorPlotDataEditLogic::SystemListPosition() const
{
    ColorCoordutil lists;
    lists.tristimulusOnly = reduced_;
    return lists.ScaleTypeToComboIndex(item_.scaleType);
}

std::vector<std::string> CColorPlotDataEditLogic::PresetNames() const
{
    std::vector<std::string> names;
    for (const RgbwPreset& preset : presets_) {
        names.push_back(preset.name);
    }
    return names;
}

bool CColorPlotDataEditLogic::ControlEnabledByReference(int id) const
{
    // While the item refers to another item (referenceId ≥ 0), its own system list, luminance
    // setting, copy arrow and grid boxes are disabled.
    return item_.referenceId < 0 || !(id == kSystemList || id == kSetLuminance || id == kCopyArrow || BoxRow(id) >= 0);
}

PageControlState CColorPlotDataEditLogic::State(int id) const
{
    PageControlState state;
    state.enabled = ControlEnabledByReference(id);
    const bool three = ThreeComponents();
    if (const int row = BoxRow(id); row >= 0) {
        const int column = BoxColumn(id);
        // The third column hides in two-component systems. The W row is disabled, though still
        // shown, when white is the sum of the three primaries.
        state.visible = three || column < 2;
        state.enabled = state.enabled && state.visible && !(three && item_.whiteSum && row == 3);
        return state;
    }
    PrimaryColors captions;
    captions.SetScale(item_.scaleType);
    switch (id) {
    case kNumber:
        // The number shows the static id or the order index, as the opener chose.
        state.text = CFormat("No.%d", numberByStaticId_ ? item_.staticId : item_.orderIndex);
        break;
    case kName:
        state.text = item_.name;
        break;
    case kLegendText:
        state.text = item_.legendText;
        // The legend text is editable only while the name does not serve as the legend.
        state.enabled = !item_.nameAsLegend;
        break;
    case kPlot:
        state.checked = item_.plot;
        state.text = LoadResString(14701);
        break;
    case kLegend:
        state.checked = item_.legend;
        state.text = LoadResString(kLegendCheckText);
        break;
    case kNameAsLegend:
        state.checked = item_.nameAsLegend;
        state.text = LoadResString(kNameAsLegendText);
        break;
    case kLegendCaption:
        state.text = LoadResString(kLegendCaptionText);
        break;
    case kNameCaption:
        state.text = "Name";
        break;
    case kSystemCaption:
        state.text = LoadResString(kSystemCaptionText);
        break;
    case kSystemName:
        state.text = item_.referenceId >= 0 ? CFormat("Refer to %d", item_.referenceId)
                                            : ColorCoordutil::GetScaleDisplayName(item_.scaleType);
        break;
    case kReference:
        state.text = "Item Reference";
        // A button whose nested dialog this build lacks stays greyed.
        state.enabled = nested_.Exists(NestedDialog::GenericItemSelect);
        break;
    case kBase:
        state.visible = IsLabSystem(item_.scaleType) || IsHsvSystem(item_.scaleType);
        state.enabled = state.visible && nested_.Exists(NestedDialog::ItemLabSet);
        // "scale Edit" appears only while the button is hidden, for systems with no L*a*b* or HSV
        // base.
        state.text = IsHsvSystem(item_.scaleType) ? "HSV setting" : IsLabSystem(item_.scaleType) ? "L*a*b* setting" : "scale Edit";
        break;
    case kColumn1:
        state.text = captions.first;
        break;
    case kColumn2:
        state.text = captions.second;
        break;
    case kColumn3:
        state.visible = three;
        state.enabled = three;
        state.text = captions.third;
        break;
    case kRowR:
        state.text = "R";
        break;
    case kRowG:
        state.text = "G";
        break;
    case kRowB:
        state.text = "B";
        break;
    case kRowW:
        state.text = "W";
        break;
    case kWhiteSum:
        state.visible = three;
        state.enabled = three;
        state.checked = item_.whiteSum;
        state.text = LoadResString(kWhiteSumText);
        break;
    case kNotPlotted:
        state.text = "* Point ( 0, 0 ) is not plotted";
        break;
    case kDigitsCaption:
        state.text = "digits";
        break;
    case kPointGroup:
        state.text = "Point Data";
        break;
    case kPresetGroup:
        state.text = "Preset Color Space Data";
        break;
    case kPresetNote:
        state.text = "Popular Color Space Data\n    ( Select && Push Set button )";
        break;
    case kPresetSet:
        state.text = "Set";
        break;
    case kSetLuminance:
        state.text = LoadResString(kSetLuminanceText);
        state.checked = setLuminance_;
        break;
    case kLuminance100:
        state.text = "100";
        // When the standard luminance was neither 1 nor 100, both radios stay clear whatever
        // luminance_ holds.
        state.checked = luminanceShown_ && luminance_ == 100.0;
        break;
    case kLuminance1:
        state.text = " 1";
        state.checked = luminanceShown_ && luminance_ == 1.0;
        break;
    case kClipboardGroup:
        state.text = LoadResString(14702);
        break;
    case kPaste:
        state.text = "Paste";
        state.enabled = nested_.Exists(NestedDialog::RgbwPasteForm);
        break;
    case kCopy:
        state.text = "Copy";
        break;
    case kPasteArrow:
    case kPasteArrow2:
        state.text = "<---";
        break;
    case kCopyArrow:
        state.text = "--->";
        break;
    case kCielabWhite:
        state.text = LoadResString(kCielabWhiteText);
        state.checked = item_.labPlot;
        break;
    case kCielabCaption:
        state.text = LoadResString(kCielabCaptionText);
        break;
    default:
        break;
    }
    // This runs after the switch, so in reduced form it overrides anything the cases above set for
    // the item-only controls.
    if (reduced_ && IsItemOnly(id)) {
        state.visible = false;
        state.enabled = false;
    }
    return state;
}

std::vector<PlacedControl> CColorPlotDataEditLogic::Layout() const
{
    return ScalePlacedControls(LayoutTable(), kLayoutHeight * (compact ? kCompactHeight : 1.0));
}

std::string CColorPlotDataEditLogic::SheetTitle() const
{
    // The sheet's title carries a warning while the base last checked was not valid for the
    // current system.
    return BaseWarningTitle(sheetCaption, baseValid_, item_.scaleType);
}

// --- Handlers ------------------------------------------------------------------------------------

void CColorPlotDataEditLogic::CheckBase()
{
    const ScaleType type = item_.scaleType;
    // A null diagram means a rendering colour space, which is judged only by whether the system
    // needs a base.
    if (diagram_ == nullptr) {
        // A rendering colour space offers only x,y and XYZ, which need no base.
        baseValid_ = !IsLabSystem(type) && !IsHsvSystem(type);
        return;
    }
    ColorSystemExchange engine;
    // The validity comes from whether the diagram can configure a coordinate exchange for this
    // base and system; the engine itself is discarded.
    baseValid_ = diagram_->ConfigureCoordinateProf(engine, item_.relativeBase, type, 0);
}

void CColorPlotDataEditLogic::OnSystemSelected(int position)
{
    ColorCoordutil lists;
    lists.tristimulusOnly = reduced_;
    const ScaleType chosen = lists.ComboIndexToScaleType(position);
    // An unknown choice, or the same one, changes nothing. CheckBase still runs either way.
    if (chosen != kScaleUnknown && chosen != item_.scaleType) {
        // When the number of components is the same, the grid's values stay and are read in the
        // new system. When it differs, the grid is first saved into the old system's array, then
        // reloaded from the other array. Going from xy to XYZ, for example, shows the triples last
        // stored.
        if (IsThreeComponentSystem(chosen) == ThreeComponents()) {
            item_.scaleType = chosen;
        } else {
            StoreGrid();
            item_.scaleType = chosen;
            LoadGrid();
        }
    }
    // Also after a preset, which may have left a warning of the earlier system standing.
    CheckBase();
}

void CColorPlotDataEditLogic::OnBaseButton()
{
    const ScaleType type = item_.scaleType;
    if (!IsLabSystem(type) && !IsHsvSystem(type)) {
        return;
    }
    ItemLabSetRequest request;
    // Every L*a*b*-family system is sent as kScaleLab, while HSV systems are sent as they are.
    request.scaleType = IsLabSystem(type) ? kScaleLab : type;
    request.base = item_.relativeBase;
    request.diagram = diagram_;
    request.numberByStaticId = numberByStaticId_;
    request.ownId = item_.staticId;
    ItemLabSetAnswer answer;
    if (nested_.ItemLabSet(request, answer)) {
        // The base changes only on OK, but the base is rechecked either way.
        item_.relativeBase.CopyFrom(answer.base);
    }
    CheckBase();
}

void CColorPlotDataEditLogic::OnReference()
{
    GenericItemSelectRequest request;
    request.diagram = diagram_;
    request.numberByStaticId = numberByStaticId_;
    request.chosenId = item_.referenceId;
    request.chosenPosition = -1;
    request.excludedId = item_.staticId;
    GenericItemSelectAnswer answer;
    if (nested_.GenericItemSelect(request, answer)) {
        // Any negative answer becomes -1, which means no reference. Cancel keeps the earlier
        // reference.
        item_.referenceId = answer.chosenId < 0 ? -1 : answer.chosenId;
    }
}

void CColorPlotDataEditLogic::OnPreset(int selected)
{
    // Values typed into the grid stay with the system they were typed in.
    StoreGrid();
    if (selected >= 0 && selected < static_cast<int>(presets_.size())) {
        const RgbwPreset& preset = presets_[static_cast<std::size_t>(selected)];
        item_.name = preset.name;
        item_.scaleType = preset.scaleType;
        const std::array<ColorTriple, 4> values{preset.r, preset.g, preset.b, preset.w};
        for (std::size_t point = 0; point < values.size(); ++point) {
            // A pair preset takes the first and second numbers of each colour and drops the third;
            // a triple preset is copied whole.
            if (PresetGivesPairs(preset.scaleType)) {
                item_.pairs[point] = {values[point].first, values[point].second};
            } else {
                item_.triples[point] = values[point];
            }
        }
        // Only an xy preset with "set luminance" checked goes through the luminance step, which
        // may turn it into XYZ. Every other preset keeps its system and sets 5 digits.
        if (preset.scaleType != kScaleXy || !setLuminance_) {
            item_.digitsValue = kPresetDigits;
        } else {
            ApplyLuminanceStep();
        }
    }
    LoadGrid();
    CheckBase();
}

void CColorPlotDataEditLogic::ApplyLuminanceStep()
{
    // With all three primaries present, the primaries and white become X, Y, Z scaled so that
    // white's Y equals luminance_. For example, a white with Y 0.5 and luminance 100 gives a
    // factor of 200 for all twelve values.
    item_.LoadInputs();
    const auto& present = item_.present;
    if (item_.allPrimaries) {
        ColorTriple r;
        ColorTriple g;
        ColorTriple b;
        ColorTriple w;
        ColorTriple black;
        std::array<ColorTriple, 4> xyz{};
        // If the primaries cannot be computed or white's Y is 0, xyz stays all zeros.
        if (item_.ComputePrimariesWithOffset(r, g, b, w, black) && w.second != 0.0) {
            const double factor = luminance_ / w.second;
            xyz = {r, g, b, w};
            for (ColorTriple& value : xyz) {
                value = {value.first * factor, value.second * factor, value.third * factor};
            }
        }
        // A white that gives no finite scale leaves twelve zeros.
        for (const ColorTriple& value : xyz) {
            if (!std::isfinite(value.first) || !std::isfinite(value.second) || !std::isfinite(value.third)) {
                xyz = {};
                break;
            }
        }
        std::copy(xyz.begin(), xyz.end(), item_.triples.begin());
        item_.scaleType = kScaleXyz;
        item_.digitsValue = kPresetDigits;
    } else if (present[RGBW_PlotData::kWhite] && !present[RGBW_PlotData::kRed] && !present[RGBW_PlotData::kGreen] &&
               !present[RGBW_PlotData::kBlue]) {
        // With only a white present, X, Y, Z follow from its x and y at luminance_. For x 0.3127,
        // y 0.3290 and luminance 1, this gives about (0.9505, 1, 1.0891).
        const Point2D white = item_.pairs[RGBW_PlotData::kWhite];
        ColorTriple w;
        if (white.y != 0.0) {
            w = {luminance_ / white.y * white.x, luminance_, (1.0 - white.x - white.y) * luminance_ / white.y};
        }
        if (!std::isfinite(w.first) || !std::isfinite(w.third)) {
            w = {};
        }
        // The triples before the white's index are zeroed, so only the white carries values in the
        // new XYZ item.
        std::fill(item_.triples.begin(), item_.triples.begin() + RGBW_PlotData::kWhite, ColorTriple{});
        item_.triples[RGBW_PlotData::kWhite] = w;
        item_.scaleType = kScaleXyz;
        item_.digitsValue = kWhiteOnlyDigits;
    } else {
        // Any other mix of points stays in its own system, and only the digits change.
        item_.digitsValue = kWhiteOnlyDigits;
    }
}

void CColorPlotDataEditLogic::OnDigits(int position) { item_.digitsValue = std::clamp(position, 0, kMaxDigits); }

void CColorPlotDataEditLogic::OnPaste()
{
    const bool three = ThreeComponents();
    RgbwPasteFormRequest request;
    request.scaleType = item_.scaleType;
    // The form is told that a white is present unless a three-component item computes white as a
    // sum.
    request.whitePresent = !three || !item_.whiteSum;
    RgbwPasteFormAnswer form;
    // Cancelling the layout dialog or having no numbers on the clipboard leaves the item
    // unchanged.
    if (!nested_.RgbwPasteForm(request, form)) {
        return;
    }
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return;
    }
    if (three) {
        // Only a three-component item takes its white-sum setting from the form; a two-component
        // item keeps its own.
        item_.whiteSum = !form.whitePresent;
    }
    const RgbwPasteShape shape = FillRgbwInputs(item_, numbers->values, form);
    LoadGrid();
    // Values the clipboard lacks are set to zero here, unlike the keep-old rule of the white and
    // black-point dialogs.
    SayNumbersTaken(*numbers, shape.needed, MissingValues::Zero, shape.rowSize);
}

void CColorPlotDataEditLogic::OnCopy()
{
    // What the boxes show is what is copied.
    StoreGrid();
    SetClipboardText(RgbwInputsText(item_));
}

void CColorPlotDataEditLogic::OkStep()
{
    // Runs before WriteBack so that item_ holds the system and the values the boxes show.
    item_.workingScaleType = item_.scaleType;
    StoreGrid();
}

void CColorPlotDataEditLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    // Only an RGBW item receives the copy; an item of any other kind is left untouched.
    if (auto* rgbw = dynamic_cast<RGBW_PlotData*>(&item); rgbw != nullptr) {
        rgbw->CopyFrom(item_);
    }
}

}  // namespace Brisol
