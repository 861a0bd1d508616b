// The colour-difference formula page of the Color Difference sheet.
#include "dialogs/item/ColorDiffDlg2Logic.h"

#include <algorithm>
#include <cmath>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "items/DifferencePlotData.h"
#include "model/IsJapaneseUi.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = ColorDiffDlg2Logic;

constexpr unsigned kAddText = 349;
constexpr unsigned kDeleteText = 350;
constexpr unsigned kCaptionText = 200;
// In compact mode every vertical coordinate is scaled by this factor as well as by the DPI; at 96
// dpi the caption's top of 200 becomes Round(200 * 0.85) = 170.
constexpr double kCompactHeight = 0.85;

// Where a control stands at 96 dpi, and which of the four layout groups it belongs to: 0 the list,
// buttons and radios; 1, 2 and 3 the dE94, dE00 and CMC parameter rows, each led by its first box.
struct LayoutRow {
    int id;
    int group;
    ControlRect rect;
};

// Layout treats the first entry of each group as that row's leader, so each parameter row's first
// box must come before the row's other controls in this table.
constexpr LayoutRow kLayout[] = {
    {L::kListFrame, 0, {14, 18, 270, 162}},
    {L::kList, 0, {28, 41, 254, 152}},
    {L::kAdd, 0, {290, 50, 420, 80}},
    {L::kDelete, 0, {290, 95, 420, 125}},
    {L::kCaption, 0, {125, 200, 560, 225}},
    {L::kGroup, 0, {14, 264, 662, 519}},
    {L::kDeab, 0, {40, 292, 220, 316}},
    {L::kDe94, 0, {40, 320, 220, 344}},
    {L::kDe00, 0, {40, 348, 220, 372}},
    {L::kCmc, 0, {40, 376, 220, 400}},
    {L::kChroma, 0, {250, 292, 470, 316}},
    {L::kFirstSet, 0, {250, 330, 440, 360}},
    {L::kSecondSet, 0, {455, 330, 645, 360}},
    // dE94: K1, K2, KL, KC, KH, each with its label on the left and its usual value under it.
    {1496, 1, {68, 439, 131, 469}},
    {1486, 1, {30, 443, 66, 465}},
    {1487, 1, {50, 472, 150, 492}},
    {1488, 1, {150, 443, 186, 465}},
    {1069, 1, {188, 439, 251, 469}},
    {1489, 1, {170, 472, 270, 492}},
    {1490, 1, {270, 443, 306, 465}},
    {1070, 1, {308, 439, 371, 469}},
    {1491, 1, {308, 472, 371, 492}},
    {1492, 1, {390, 443, 426, 465}},
    {1071, 1, {428, 439, 491, 469}},
    {1493, 1, {428, 472, 491, 492}},
    {1494, 1, {510, 443, 546, 465}},
    {1072, 1, {548, 439, 611, 469}},
    {1495, 1, {548, 472, 611, 492}},
    // dE00: kL, kC, kH.
    {1073, 2, {86, 504, 149, 534}},
    {1497, 2, {48, 508, 84, 530}},
    {1498, 2, {86, 537, 149, 557}},
    {1499, 2, {168, 508, 204, 530}},
    {1074, 2, {206, 504, 269, 534}},
    {1500, 2, {206, 537, 269, 557}},
    {1501, 2, {288, 508, 324, 530}},
    {1080, 2, {326, 504, 389, 534}},
    {1502, 2, {326, 537, 389, 557}},
    // CMC: l, c.
    {1081, 3, {84, 564, 147, 594}},
    {1503, 3, {46, 568, 82, 590}},
    {1504, 3, {84, 597, 147, 617}},
    {1505, 3, {166, 568, 202, 590}},
    {1082, 3, {204, 564, 267, 594}},
    {1506, 3, {204, 597, 267, 617}},
};

// The template texts of the parameter rows' statics.
const char* StaticText(int id)
{
    // Any static not named below gets "1". That covers the usual values under KC, KH, the three
    // dE00 boxes and CMC's c.
    switch (id) {
    case 1486: return "K1=";
    case 1487: return "0.045 or 0.048";
    case 1488: return "K2=";
    case 1489: return "0.015 or 0.014";
    case 1490: return "KL=";
    case 1491: return "1 or 2";
    case 1492: return "KC=";
    case 1494: return "KH=";
    case 1497: return "kl=";
    case 1499: return "kc=";
    case 1501: return "kh=";
    case 1503: return "l =";
    case 1504: return "1 or 2";
    case 1505: return "c =";
    default: return "1";
    }
}

template <std::size_t N>
bool Contains(const std::array<int, N>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The parameter index behind a box of the selected kind's row; -1 for a box of another row.
int ParameterOf(ColorDiffKind kind, int box)
{
    // Maps the dE94 boxes, in table order K1, K2, KL, KC, KH, to parameter slots. For example, box
    // 1496 (K1) reads p[3], and KL reads p[0]. This matches the order OnFirstSet and OnSecondSet
    // write: KL, KC, KH, K1, K2.
    constexpr std::array<int, 5> kDe94Parameters{3, 4, 0, 1, 2};
    for (std::size_t i = 0; i < L::kDe94Boxes.size(); ++i) {
        // The kind is tested inside each loop, so a box from another kind's row matches nothing
        // and falls through to -1.
        if (kind == ColorDiffKind::CIE1976Lab_dE94 && L::kDe94Boxes[i] == box) {
            return kDe94Parameters[i];
        }
    }
    // dE00 boxes kL, kC, kH map straight to p[0], p[1], p[2], and the CMC boxes l, c map to p[0],
    // p[1].
    for (std::size_t i = 0; i < L::kDe00Boxes.size(); ++i) {
        if (kind == ColorDiffKind::CIE1976Lab_dE2000 && L::kDe00Boxes[i] == box) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < L::kCmcBoxes.size(); ++i) {
        if (kind == ColorDiffKind::CMC_dE && L::kCmcBoxes[i] == box) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const char* KindName(ColorDiffKind kind)
{
    switch (kind) {
    case ColorDiffKind::CIE1976Lab_dEab: return "dE*ab";
    case ColorDiffKind::CIE1976Lab_dE94: return "dE94 ";
    case ColorDiffKind::CIE1976Lab_dE2000: return "dE00";
    case ColorDiffKind::CMC_dE: return "CMC";
    case ColorDiffKind::AdamsNickerson: return "AdamsNickerson";
    }
    // Reached only for a value outside the listed kinds.
    return "error";
}

// The radio of a kind; 0 for a kind without one.
int RadioOf(ColorDiffKind kind)
{
    // AdamsNickerson has no radio, so a formula of that kind leaves all four radios unchecked.
    switch (kind) {
    case ColorDiffKind::CIE1976Lab_dEab: return L::kDeab;
    case ColorDiffKind::CIE1976Lab_dE94: return L::kDe94;
    case ColorDiffKind::CIE1976Lab_dE2000: return L::kDe00;
    case ColorDiffKind::CMC_dE: return L::kCmc;
    default: return 0;
    }
}

// std::lround rounds halves away from zero; for example, 14 * 1.25 = 17.5 becomes 18.
int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// The page edits a copy of the item's formulas, with the first line selected, or none when the
// item has no formulas.
ColorDiffDlg2Logic::ColorDiffDlg2Logic(const Difference_PlotData& item, bool compact)
    : ItemPageLogic(ItemPageKind::ColorDiffFormula),
      equations_(item.equations),
      selected_(item.equations.empty() ? -1 : 0),
      heightFactor_(compact ? kCompactHeight : 1.0)
{
}

std::vector<std::string> ColorDiffDlg2Logic::LineTexts() const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < equations_.size(); ++i) {
        // Lines are numbered from 1: a dE2000 formula at index 0 shows as "  No.1 : dE00".
        lines.push_back(CFormat("  No.%d : %s", static_cast<int>(i) + 1, KindName(equations_[i].kind)));
    }
    return lines;
}

ColorDiffEquation* ColorDiffDlg2Logic::SelectedRecord()
{
    // The selection is -1 after deleting the last line or with an empty list; every handler then
    // finds null and does nothing.
    return selected_ >= 0 && selected_ < static_cast<int>(equations_.size())
               ? &equations_[static_cast<std::size_t>(selected_)]
               : nullptr;
}

const ColorDiffEquation* ColorDiffDlg2Logic::SelectedRecord() const
{
    // The const overload reuses the bounds check of the non-const one, which only reads members.
    return const_cast<ColorDiffDlg2Logic*>(this)->SelectedRecord();
}

bool ColorDiffDlg2Logic::RowShown(ColorDiffKind kind) const
{
    const ColorDiffEquation* record = SelectedRecord();
    return record != nullptr && record->kind == kind;
}

PageControlState ColorDiffDlg2Logic::State(int id) const
{
    const ColorDiffEquation* record = SelectedRecord();
    // A formula whose check mark is off keeps its rows visible, but its radios and number boxes
    // are disabled.
    const bool enabled = record != nullptr && record->enabled;
    PageControlState state;
    switch (id) {
    case kAdd:
        state.text = LoadResString(kAddText);
        return state;
    case kDelete:
        state.text = LoadResString(kDeleteText);
        return state;
    case kCaption:
        state.text = LoadResString(kCaptionText);
        return state;
    case kListFrame:
        state.text = IsJapaneseUi() ? "計算する色差式リスト" : "Color difference formulas to compute";
        return state;
    case kGroup:
        if (record != nullptr) {
            const bool japanese = IsJapaneseUi();
            // The group caption is empty without a selection. For a disabled formula it is
            // prefixed with the invalid-state text, and selected_ 2 reads "No.3 : …".
            state.text = (enabled ? "" : japanese ? "無効状態　　" : "Invalid state   ") +
                         CFormat(japanese ? "No.%d : 色差式の選択　パラメータ設定"
                                          : "No.%d : Color difference format and parameter settings",
                                 selected_ + 1);
        }
        return state;
    case kDeab:
    case kDe94:
    case kDe00:
    case kCmc:
        state.enabled = enabled;
        state.checked = record != nullptr && RadioOf(record->kind) == id;
        state.text = id == kDeab ? "dE*ab (CIE1976)" : id == kDe94 ? "dE94 (CIE1994)" : id == kDe00 ? "dE00 (CIE2000)" : "CMC";
        return state;
    case kChroma:
        // The checked test dereferences record only after visible has shown that a dE94 record
        // exists.
        state.visible = state.enabled = RowShown(ColorDiffKind::CIE1976Lab_dE94);
        state.checked = state.visible && record->chromaFlag;
        state.text = "Apply C=Sqrt(C1*C2)";
        return state;
    case kFirstSet:
    case kSecondSet: {
        const bool de94 = RowShown(ColorDiffKind::CIE1976Lab_dE94);
        // The two set buttons appear for dE94 and CMC only. dE94 names its sets Graphic Arts and
        // Textiles, while CMC gets the generic captions.
        state.visible = state.enabled = de94 || RowShown(ColorDiffKind::CMC_dE);
        if (id == kFirstSet) {
            state.text = de94 ? "Set Param. Graphic Arts" : "Set Param. 1";
        } else {
            state.text = de94 ? "Set Param. Textiles" : "Set Param. 2";
        }
        return state;
    }
    default:
        break;
    }
    // The remaining ids are the three rows' boxes and statics; any other id keeps the default
    // state.
    const bool de94 = Contains(kDe94Boxes, id) || Contains(kDe94Statics, id);
    const bool de00 = Contains(kDe00Boxes, id) || Contains(kDe00Statics, id);
    const bool cmc = Contains(kCmcBoxes, id) || Contains(kCmcStatics, id);
    if (de94 || de00 || cmc) {
        const ColorDiffKind kind = de94   ? ColorDiffKind::CIE1976Lab_dE94
                                   : de00 ? ColorDiffKind::CIE1976Lab_dE2000
                                          : ColorDiffKind::CMC_dE;
        state.visible = RowShown(kind);
        const bool box = Contains(kDe94Boxes, id) || Contains(kDe00Boxes, id) || Contains(kCmcBoxes, id);
        // Statics are enabled whenever their row shows, while boxes also need the formula to be
        // enabled. Boxes get no text from State.
        state.enabled = state.visible && (!box || enabled);
        if (!box) {
            state.text = StaticText(id);
        }
    }
    return state;
}

double* ColorDiffDlg2Logic::Bound(int box)
{
    ColorDiffEquation* record = SelectedRecord();
    if (record == nullptr) {
        return nullptr;
    }
    // With a dE94 formula selected, box 1070 (KL) binds to p[0]; the same box under a dE00 formula
    // yields null.
    const int parameter = ParameterOf(record->kind, box);
    return parameter < 0 ? nullptr : &record->p[static_cast<std::size_t>(parameter)];
}

std::vector<PlacedControl> ColorDiffDlg2Logic::Layout() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    // Only the vertical axis takes the compact factor; horizontal positions use the DPI scale
    // alone.
    const double vertical = scale.yScale * heightFactor_;
    auto scaled = [&](const ControlRect& rect) {
        return ControlRect{Round(rect.left * scale.xScale), Round(rect.top * vertical),
                           Round(rect.right * scale.xScale), Round(rect.bottom * vertical)};
    };
    // The first control of each parameter row takes the top of the dE94 row's first box.
    std::array<int, 4> firstTop{};
    for (const LayoutRow& row : kLayout) {
        // Zero marks a group whose leader is not yet seen, and group 0 is never used.
        if (row.group > 0 && firstTop[static_cast<std::size_t>(row.group)] == 0) {
            firstTop[static_cast<std::size_t>(row.group)] = scaled(row.rect).top;
        }
    }
    const int rowTop = firstTop[1];
    std::vector<PlacedControl> placed;
    for (const LayoutRow& row : kLayout) {
        ControlRect rect = scaled(row.rect);
        // Rows 2 and 3 move up onto the dE94 row. At 96 dpi and full height, dE00's leader at 504
        // shifts by 439 − 504 = −65, so its label goes from 508 to 443. CMC shifts by −125.
        if (row.group > 1) {
            const int shift = rowTop - firstTop[static_cast<std::size_t>(row.group)];
            rect.top += shift;
            rect.bottom += shift;
        }
        placed.push_back({row.id, rect});
    }
    return placed;
}

ColorDiffDlg2Logic::Arrow ColorDiffDlg2Logic::ArrowShape() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    Arrow arrow;
    arrow.x = Round(100 * scale.xScale);
    // The top and tip truncate instead of rounding. At 96 dpi in compact mode, the top is
    // (int)157.25 = 157 and the tip is 157 + (int)51 = 208.
    arrow.top = static_cast<int>(185 * scale.yScale * heightFactor_);
    arrow.tip = arrow.top + static_cast<int>(60 * scale.yScale * heightFactor_);
    arrow.headDx = Round(8 * scale.xScale);
    // The head's vertical extent is scaled by the horizontal DPI factor.
    arrow.headDy = Round(16 * scale.xScale);
    return arrow;
}

void ColorDiffDlg2Logic::OnSelect(int line)
{
    // An out-of-range line leaves the selection as it was.
    if (line >= 0 && line < static_cast<int>(equations_.size())) {
        selected_ = line;
    }
}

void ColorDiffDlg2Logic::OnCheck(int line, bool on)
{
    if (line >= 0 && line < static_cast<int>(equations_.size())) {
        // A check mark changes its own line, whether or not that line is selected.
        equations_[static_cast<std::size_t>(line)].enabled = on;
    }
}

void ColorDiffDlg2Logic::OnKind(int kind)
{
    // The radio index becomes the kind by value, so AdamsNickerson cannot be chosen here. The
    // parameters p are kept when the kind changes.
    if (ColorDiffEquation* record = SelectedRecord(); record != nullptr && kind >= 0 && kind <= 3) {
        record->kind = static_cast<ColorDiffKind>(kind);
    }
}

void ColorDiffDlg2Logic::OnAdd()
{
    if (SelectedRecord() == nullptr) {
        return;
    }
    ColorDiffEquation added;
    added.enabled = true;
    equations_.insert(equations_.begin() + selected_ + 1, added);
    ++selected_;
}

void ColorDiffDlg2Logic::OnDelete()
{
    // Checked before the selection, this keeps Delete from ever emptying the list.
    if (equations_.size() < 2) {
        ShowMessageBox(IsJapaneseUi() ? "色差定義式を 0個にはできません" : "It can not be a zero");
        return;
    }
    if (SelectedRecord() == nullptr) {
        return;
    }
    equations_.erase(equations_.begin() + selected_);
    // The index left by erasing now holds the next formula. Deleting the last line clears the
    // selection instead of moving it back: with three formulas, deleting index 2 leaves selected_
    // at -1.
    if (selected_ >= static_cast<int>(equations_.size())) {
        selected_ = -1;
    }
}

void ColorDiffDlg2Logic::OnFirstSet()
{
    ColorDiffEquation* record = SelectedRecord();
    if (record == nullptr) {
        return;
    }
    if (record->kind == ColorDiffKind::CIE1976Lab_dE94) {
        // Sets KL = KC = KH = 1, K1 = 0.045 and K2 = 0.015. For CMC only l and c change, and other
        // kinds are left untouched.
        record->p = {1.0, 1.0, 1.0, 0.045, 0.015};
    } else if (record->kind == ColorDiffKind::CMC_dE) {
        record->p[0] = 1.0;
        record->p[1] = 1.0;
    }
}

void ColorDiffDlg2Logic::OnSecondSet()
{
    ColorDiffEquation* record = SelectedRecord();
    if (record == nullptr) {
        return;
    }
    if (record->kind == ColorDiffKind::CIE1976Lab_dE94) {
        // Sets KL = 2, KC = KH = 1, K1 = 0.048 and K2 = 0.014. CMC gets l = 2 and c = 1.
        record->p = {2.0, 1.0, 1.0, 0.048, 0.014};
    } else if (record->kind == ColorDiffKind::CMC_dE) {
        record->p[0] = 2.0;
        record->p[1] = 1.0;
    }
}

void ColorDiffDlg2Logic::OnChroma(bool on)
{
    // The chroma flag is stored only for a dE94 formula; the check box is hidden for the others.
    if (ColorDiffEquation* record = SelectedRecord();
        record != nullptr && record->kind == ColorDiffKind::CIE1976Lab_dE94) {
        record->chromaFlag = on;
    }
}

void ColorDiffDlg2Logic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    // The edited list replaces the item's formulas only when the item is a Difference_PlotData;
    // other items are left unchanged.
    if (auto* difference = dynamic_cast<Difference_PlotData*>(&item); difference != nullptr) {
        difference->equations = equations_;
    }
}

}  // namespace Brisol
