/*
 * Turns a diagram's items into rows of text cells for the item table. BuildRows walks the item
 * list, skips hidden bundler members and kinds the fill does not accept, and writes the number,
 * name, image and tick of each row. It then hands the row to a RowBuilder, which dispatches on the
 * item's kind to fill the scale column 4 and the value columns 5 to 12, and, for the point kinds
 * it filled, the style columns 13 to 18. The writable FillItemList with a renderer first
 * invalidates every item's geometry and runs the prepare callback so Overlap rows can measure
 * areas; the const overload only reads. SetupItemListColumns and ItemListImage give the column
 * layout and the kind image.
 */
#include "model/ItemListTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/CFormat.h"
#include "core/StringTable.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SummaryItemNumber.h"
#include "model/ChromaticityFigure.h"
#include "model/ScaleListLabel.h"

namespace Brisol {

namespace {

// Placeholder for a value cell that has nothing to show: an unused point, a missing reference or
// an unmeasured area.
constexpr const char* kNoValue = "  -  ";
// Written in the scale column of rows whose kind has no filler of its own, and of Item Bundler
// rows.
constexpr const char* kNoKindValue = "  * * * ";
// Value columns 5 to 12 hold four x/y pairs, so point p goes to columns 5+2p and 6+2p; the style
// columns start right after them.
constexpr int kFirstValueColumn = 5;
constexpr int kLastValueColumn = 12;
constexpr int kFirstStyleColumn = 13;

// The kind whose rows show image i; 0 for an image no kind shows.
constexpr std::array<int, 20> kImageKinds = {0, 0, 0, 3, 4, 5, 8, 9, 10, 6, 7, 11, 0, 0, 0, 0, 0, 0, 0, 0};

// How a row writes its numbers.
enum class RowNumberForm { Fixed4, Fixed, General };

// Fixed4 pads to width 7 with four decimals (0.31271 gives " 0.3127"), Fixed prints six decimals,
// and General uses %g.
std::string FormatNumber(RowNumberForm form, double value)
{
    switch (form) {
    case RowNumberForm::Fixed4:
        return CFormat("%7.4f", value);
    case RowNumberForm::Fixed:
        return CFormat("%f", value);
    case RowNumberForm::General:
        // General falls through to the shared %g return, which any value outside the enumerators
        // also reaches.
        break;
    }
    return CFormat("%g", value);
}

// An RGBW item with a reference shows "ref." in place of its scale label, and its numbers in the
// general form.
RowNumberForm NumberFormOf(const ColorPlotData& item)
{
    // Both checks are needed: an RGBW_PlotData of another kind keeps the scale-based form.
    if (const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(&item);
        rgbw != nullptr && item.GetKind() == ItemKind::Rgbw && rgbw->referenceId >= 0) {
        return RowNumberForm::General;
    }
    const int type = item.scaleType;
    // Scale types 0 to 2 get four decimals, 4 to 16 get six, and 3 and anything else get %g; for
    // example, type 10 gives Fixed.
    if (type >= 0 && type <= 2) {
        return RowNumberForm::Fixed4;
    }
    return type >= 4 && type <= 16 ? RowNumberForm::Fixed : RowNumberForm::General;
}

const char* MarkerShapeName(MarkerShape shape)
{
    switch (shape) {
    case MarkerShape::Circle:
        return "Circle";
    case MarkerShape::Square:
        return "Rectangle";
    case MarkerShape::Triangle:
        return "Triangle";
    case MarkerShape::X:
        return "X";
    case MarkerShape::Asterisk:
        return "asterisk";
    case MarkerShape::Star3:
        return "Star3";
    case MarkerShape::Star5:
        return "Star5";
    case MarkerShape::Star6:
        return "Star6";
    case MarkerShape::Pentagon:
        return "pentagon";
    case MarkerShape::Hexagon:
        return "hexagon";
    }
    // Reached only for a shape value outside the listed enumerators.
    return "Bad shape";
}

// x and y of a white in its form, normalised; false when it has none (a zero sum).
bool WhiteChromaticity(const Tristimulus& white, WhiteForm form, double& x, double& y)
{
    // Zeroed first, so a false return still leaves 0; SetWhites then prints "0.0000" for a missing
    // source white.
    x = 0.0;
    y = 0.0;
    if (form == WhiteForm::Chromaticity) {
        // The third value of a chromaticity white is not part of it.
        if (white[0] == 0.0 && white[1] == 0.0) {
            return false;
        }
        x = white[0];
        y = white[1];
        return true;
    }
    // Example: the tristimulus (95.047, 100, 108.883) sums to 303.93, which gives x 0.3127 and y
    // 0.3290.
    const double sum = white[0] + white[1] + white[2];
    if (sum == 0.0) {
        return false;
    }
    x = white[0] / sum;
    y = white[1] / sum;
    return true;
}

// Builds the cells of one row.
class RowBuilder {
public:
    // `preparing`: the diagram again, writable, when the fill has a renderer that prepares items.
    RowBuilder(const ChromaticityFigure& diagram, ChromaticityFigure* preparing, const ItemListFill& fill,
               std::array<std::string, kItemListColumnCount>& cells)
        : diagram_(diagram), preparing_(preparing), fill_(fill), cells_(cells)
    {
    }

    // The number form and the scale label are computed before the dispatch because the kind
    // fillers read them. A filler returns false when its cast fails, and the row then gets the
    // generic placeholders. A successful filler also gets the style columns, through a static_cast
    // that assumes each of those kinds is a PointChromaData. Bundler rows return early because
    // FillBundler covers every column through the last one and has no style.
    void Fill(ColorPlotData& item, int observerField)
    {
        form_ = NumberFormOf(item);
        scaleLabel_ = ScaleListLabel(ScaleLabelList::ItemTable, item.scaleType, observerField);
        bool styled = true;
        switch (item.GetKind()) {
        case ItemKind::Rgbw:
            styled = FillRgbw(item);
            break;
        case ItemKind::Multipoint:
            styled = FillMultipoint(item);
            break;
        case ItemKind::Overlap:
            styled = FillOverlap(item);
            break;
        case ItemKind::ColorDifference:
            styled = FillDifference(item);
            break;
        case ItemKind::RgbwExtend:
            styled = FillRgbwExtend(item);
            break;
        case ItemKind::MultiExtend:
            styled = FillMultiExtend(item);
            break;
        case ItemKind::MultiBundle:
            FillBundler(item);
            return;
        default:
            styled = false;
            break;
        }
        if (!styled) {
            FillOther();
            return;
        }
        FillStyle(static_cast<const PointChromaData&>(item));
    }

private:
    // Used for bundler members: the member's static id or list position, printed as-is, so an
    // absent item shows -1.
    std::string Number(int id) const { return CFormat("%d", Reference(id)); }
    // How a reference is shown: the static id, or the position of the item it names (-1 when absent).
    int Reference(int id) const
    {
        return fill_.numberByStaticId ? id : SummaryItemNumber(diagram_, id, false);
    }

    // Both ends are inclusive, so SetValues(6, 12, ...) writes seven cells.
    void SetValues(int first, int last, const char* text)
    {
        for (int c = first; c <= last; ++c) {
            cells_[static_cast<std::size_t>(c)] = text;
        }
    }
    void Set(int column, std::string text) { cells_[static_cast<std::size_t>(column)] = std::move(text); }
    // Uses form_, which Fill sets before any filler runs.
    void SetNumber(int column, double value) { Set(column, FormatNumber(form_, value)); }

    bool FillRgbw(ColorPlotData& base)
    {
        auto* item = dynamic_cast<RGBW_PlotData*>(&base);
        if (item == nullptr) {
            return false;
        }
        // An item with a reference shows "ref. N", with N numbered the same way as the row
        // numbers; otherwise it shows the scale label.
        Set(4, item->referenceId >= 0 ? CFormat("ref. %d", Reference(item->referenceId)) : scaleLabel_);
        // The working points are read only after LoadInputs has run on this item.
        item->LoadInputs();
        // Points R, G, B and W fill columns 5–6, 7–8, 9–10 and 11–12, matching the Rx to Wy
        // headers.
        for (int p = 0; p < 4; ++p) {
            const ColorTriple& point = item->working[static_cast<std::size_t>(p)];
            SetNumber(kFirstValueColumn + 2 * p, point.first);
            SetNumber(kFirstValueColumn + 2 * p + 1, point.second);
        }
        return true;
    }

    bool FillMultipoint(ColorPlotData& base)
    {
        const auto* item = dynamic_cast<const Multipoint_PlotData*>(&base);
        if (item == nullptr) {
            return false;
        }
        Set(4, scaleLabel_);
        // The two values of a point record that show the point (zero-based slots).
        std::size_t first = 0;
        std::size_t second = 1;
        switch (item->scaleType) {
        case 10:
        case 11:
        case 14:
        case 15:
        case 16:
            first = 2;
            second = 4;
            break;
        case 3:
        case 4:
        case 12:
            first = 4;
            second = 5;
            break;
        default:
            break;
        }
        const RelativeSystemBase& spectrum = item->relativeBase;
        for (int p = 0; p < 4; ++p) {
            const int column = kFirstValueColumn + 2 * p;
            // Points past the stored count show placeholders, so a two-point item leaves columns 9
            // to 12 as "  -  ".
            if (p >= item->StoredCount()) {
                SetValues(column, column + 1, kNoValue);
            } else if (item->scaleType == kScaleSpectrum) {
                const bool head = p == 0;
                SetNumber(column, head ? spectrum.startWavelength : 0.0);
                const double last = spectrum.startWavelength +
                                    (static_cast<double>(spectrum.sampleCount) - 1.0) * spectrum.wavelengthStep;
                SetNumber(column + 1, head ? last : 0.0);
            } else {
                const MultipointPoint& point = item->points[static_cast<std::size_t>(p)];
                SetNumber(column, point.s[first]);
                SetNumber(column + 1, point.s[second]);
            }
        }
        return true;
    }

    // " %d," and " %d" of target and base, or the measured areas when there is a renderer.
    bool FillOverlap(ColorPlotData& base)
    {
        auto* item = dynamic_cast<Overlap_PlotData*>(&base);
        if (item == nullptr) {
            return false;
        }
        Set(4, "tgt,Base =");
        // An error text takes the place of the two references.
        if (!item->objectErrorText.empty()) {
            Set(5, item->objectErrorText);
        } else {
            // For example, target 3 and base 1 give " 3, 1"; a reference that resolves below 0
            // shows "  -  " in its half.
            const int target = Reference(item->targetId);
            const int baseNumber = Reference(item->baseId);
            Set(5, (target >= 0 ? CFormat(" %d,", target) : std::string(kNoValue)) +
                       (baseNumber >= 0 ? CFormat(" %d", baseNumber) : std::string(kNoValue)));
        }
        // Areas are measured only when the caller passed both a renderer and a writable diagram;
        // otherwise columns 6 to 12 get placeholders.
        if (fill_.renderer == nullptr || preparing_ == nullptr) {
            SetValues(6, kLastValueColumn, kNoValue);
            return true;
        }
        // The overlap is prepared before its total area is read.
        item->Prepare(*fill_.renderer, *preparing_, 0, true);
        bool overlapValid = false;
        const double overlap = item->GetTotalArea(overlapValid);
        bool baseValid = false;
        bool targetValid = false;
        const double baseArea = AreaOf(item->baseId, baseValid);
        const double targetArea = AreaOf(item->targetId, targetValid);
        // Every measure needs both referenced items to be found with valid areas. The overlap cell
        // in column 7 does not also check overlapValid.
        const bool referencesValid = baseValid && targetValid;
        Set(6, "ov.area=");
        Set(7, referencesValid ? CFormat("%g", overlap) : "  -");
        Set(8, "area/B=");
        // For example, overlap 0.02 over base 0.08 gives "  25.0%". A zero base area shows "  -"
        // instead of dividing.
        Set(9, referencesValid && overlapValid && baseArea != 0.0 ? CFormat("%6.1f%%", 100.0 * overlap / baseArea)
                                                                  : "  -");
        Set(10, "tgt/B =");
        // Target over base needs only valid references and a nonzero base area.
        Set(11, referencesValid && baseArea != 0.0 ? CFormat("%6.1f%%", 100.0 * targetArea / baseArea) : "  -");
        Set(12, kNoValue);
        return true;
    }

    // Gives 0 with valid false when the id names no item or names an item that is not a
    // PointChromaData.
    double AreaOf(int id, bool& valid) const
    {
        valid = false;
        auto* item = dynamic_cast<PointChromaData*>(diagram_.FindItemById(id));
        return item != nullptr ? item->GetTotalArea(valid) : 0.0;
    }

    bool FillDifference(ColorPlotData& base)
    {
        const auto* item = dynamic_cast<const Difference_PlotData*>(&base);
        if (item == nullptr) {
            return false;
        }
        Set(4, "sample =");
        const bool errorShown = !item->objectErrorText.empty();
        if (errorShown) {
            Set(5, item->objectErrorText);
        } else {
            // With oneItem set, a single item serves as both sample and reference, so the sample
            // cell shows the reference id.
            Set(5, ReferenceCell(item->oneItem ? item->referenceId : item->sampleId));
        }
        Set(6, "refer =");
        // While an error text is shown, the reference cell stays empty.
        Set(7, errorShown ? std::string() : ReferenceCell(item->referenceId));
        SetValues(8, kLastValueColumn, kNoValue);
        return true;
    }

    // Shows the reference number, or "  -  " when the reference resolves below 0.
    std::string ReferenceCell(int id) const
    {
        const int number = Reference(id);
        return number >= 0 ? CFormat("%d", number) : std::string(kNoValue);
    }

    bool FillRgbwExtend(ColorPlotData& base)
    {
        auto* item = dynamic_cast<RGBW_ExtendData*>(&base);
        if (item == nullptr) {
            return false;
        }
        Set(4, "source =");
        const int source = Reference(item->sourceId);
        // A source that resolves below 0 shows " -  ".
        Set(5, source >= 0 ? CFormat("No.%d", source) : std::string(" -  "));
        // Exactly one of adaptation and black correction must be on; with both on or both off,
        // columns 6 to 12 keep the empty strings a new row starts with.
        if (item->adaptationOn && !item->blackCorrectionOn) {
            Tristimulus white = item->sourceWhite;
            // With whiteFromSource set, the shown source white is taken from the source item found
            // in the diagram instead of the stored sourceWhite.
            if (item->whiteFromSource) {
                bool failed = false;
                white = item->GetSourceWhite(item->FindSourceItem(diagram_), failed);
            }
            SetWhites(white, item->targetWhite, item->whiteForm, " ");
        } else if (item->blackCorrectionOn && !item->adaptationOn) {
            static constexpr const char* kModes[] = {"on RGB", "white point maintained", "RGB are maintained",
                                                     "RGB color & W lumi."};
            Set(6, "Add Black");
            // blackMode 0 to 3 picks a mode text; any other value leaves the cell empty.
            Set(7, item->blackMode >= 0 && item->blackMode < 4 ? kModes[item->blackMode] : "");
            Set(8, "Black=");
            Set(9, CFormat("%6.4g", item->blackXyz.first));
            Set(10, CFormat("%6.4g", item->blackXyz.second));
            Set(11, CFormat("%6.4g", item->blackXyz.third));
            Set(12, " ");
        }
        return true;
    }

    bool FillMultiExtend(ColorPlotData& base)
    {
        const auto* item = dynamic_cast<const Multi_ExtendData*>(&base);
        if (item == nullptr) {
            return false;
        }
        Set(4, "source =");
        const int source = Reference(item->sourceId);
        Set(5, source >= 0 ? CFormat("No.%d", source) : std::string(kNoValue));
        // Unlike the RGBW extension, column 6 gets an empty gap text.
        SetWhites(item->sourceWhite, item->targetWhite, item->whiteForm, "");
        return true;
    }

    // Columns 6 to 12 of an adaptation: the source white, "-->", the target white.
    void SetWhites(const Tristimulus& source, const Tristimulus& target, WhiteForm form, const char* gap)
    {
        double x = 0.0;
        double y = 0.0;
        // The source result is not checked, so a zero source white shows 0.0000 twice. A missing
        // target leaves columns 11 and 12 blank instead.
        WhiteChromaticity(source, form, x, y);
        Set(6, gap);
        Set(7, CFormat("%6.4f", x));
        Set(8, CFormat("%6.4f", y));
        Set(9, " ");
        Set(10, "-->");
        const bool hasTarget = WhiteChromaticity(target, form, x, y);
        Set(11, hasTarget ? CFormat("%6.4f", x) : std::string(" "));
        Set(12, hasTarget ? CFormat("%6.4f", y) : std::string(" "));
    }

    void FillBundler(const ColorPlotData& base)
    {
        // Placeholders are written through the last column (18) first, because bundler rows get no
        // style cells.
        Set(4, kNoKindValue);
        SetValues(kFirstValueColumn, kItemListColumnCount - 1, kNoValue);
        const auto* item = dynamic_cast<const MultipointBundle*>(&base);
        if (item == nullptr) {
            return;
        }
        // An inactive bundler reads "NonOp."; an active one reads Hide or Show according to its
        // hideMembers flag.
        Set(5, !item->active ? "NonOp." : (item->hideMembers ? "Hide" : "Show"));
        // Columns 6 to 17 hold at most 12 member numbers, so with 15 members only the first 12
        // appear.
        const std::size_t shown = std::min<std::size_t>(item->memberIds.size(), 12);
        for (std::size_t m = 0; m < shown; ++m) {
            Set(6 + static_cast<int>(m), Number(item->memberIds[m]));
        }
    }

    void FillOther()
    {
        Set(4, kNoKindValue);
        SetValues(kFirstValueColumn, kLastValueColumn, kNoValue);
    }

    void FillStyle(const PointChromaData& item)
    {
        // Dereferences marker without a check, so every styled point item must have one.
        const PlotPointMarking& marker = *item.marker;
        // Colours are printed as "%#08X", so 0xFF becomes "0X0000FF".
        const std::string style[] = {
            CFormat("%f", item.lineWidth),
            CFormat("%#08X", static_cast<unsigned>(item.lineColour)),
            MarkerShapeName(marker.GetShapeId()),
            CFormat("%f", marker.size),
            CFormat("%#08X", static_cast<unsigned>(marker.outlineColour)),
            CFormat("%#08X", static_cast<unsigned>(marker.fillColour)),
        };
        // The six style texts fill columns 13 to 18.
        std::copy(std::begin(style), std::end(style), cells_.begin() + kFirstStyleColumn);
    }

    const ChromaticityFigure& diagram_;
    // Null when the rows are built without preparing; FillOverlap then skips the measures.
    ChromaticityFigure* preparing_;
    const ItemListFill& fill_;
    std::array<std::string, kItemListColumnCount>& cells_;
    RowNumberForm form_ = RowNumberForm::General;
    std::string scaleLabel_;
};

}  // namespace

// widthMode 1 gives name/value widths of 100/60, 3 gives 200/80, and any other value gives 140/65.
// Image columns 0 and 2 are 29 wide, the number column 50, and the scale column 80. Every column
// from 5 to 18 uses the value width.
ItemListLayout SetupItemListColumns(bool selectionMode, double dpiScale, int widthMode)
{
    // The captions in the interface language: a string id, or 0 for the text beside it; the
    // number and name columns are indented.
    static constexpr std::pair<unsigned, const char*> kHeaders[kItemListColumnCount] = {
        {0, ""},       {13021, "  "}, {0, ""},       {13022, "  "}, {13023, ""},   {0, "Rx"},    {0, "Ry"},
        {0, "Gx"},     {0, "Gy"},     {0, "Bx"},     {0, "By"},     {0, "Wx"},     {0, "Wy"},    {13024, ""},
        {13025, ""},   {13026, ""},   {13027, ""},   {13028, ""},   {13029, ""},
    };
    const int nameWidth = widthMode == 1 ? 100 : (widthMode == 3 ? 200 : 140);
    const int valueWidth = widthMode == 1 ? 60 : (widthMode == 3 ? 80 : 65);
    ItemListLayout layout;
    for (int c = 0; c < kItemListColumnCount; ++c) {
        int width = valueWidth;
        switch (c) {
        case 0:
        case 2:
            width = 29;
            break;
        case 1:
            width = 50;
            break;
        case 3:
            width = nameWidth;
            break;
        case 4:
            width = 80;
            break;
        default:
            break;
        }
        ListColumn& column = layout.columns[static_cast<std::size_t>(c)];
        const auto& [text, fixed] = kHeaders[c];
        // A nonzero id appends the loaded string to the fixed prefix, so column 1 reads "  " plus
        // string 13021.
        column.header = text != 0 ? std::string(fixed) + LoadResString(text) : std::string(fixed);
        column.width = ScaledListWidth(dpiScale, width);
        column.imageOnly = c == 0 || c == 2;
        column.centred = c == 2;
    }
    // The icon side never drops below 16 pixels, even with a scale below 1.
    layout.iconSide = std::max(16, ScaledListWidth(dpiScale, 16));
    layout.headImage = selectionMode ? 2 : 0;
    layout.tickedIcon = selectionMode ? kItemListTickedSelectIcon : kItemListTickedIcon;
    return layout;
}

// Returns the first index whose entry equals the kind's value. Overlap (5) gives 5 and Spectrum
// locus (6) gives 9. Base (0) matches a zero entry and so gives 0, like any kind missing from the
// table.
int ItemListImage(ItemKind kind)
{
    const auto found = std::find(kImageKinds.begin(), kImageKinds.end(), static_cast<int>(kind));
    return found != kImageKinds.end() && *found != 0 ? static_cast<int>(found - kImageKinds.begin()) : 0;
}

namespace {

// The rows of `diagram`; `preparing` is the same diagram, writable, when the fill prepares items.
std::vector<ItemListRow> BuildRows(const ChromaticityFigure& diagram, ChromaticityFigure* preparing,
                                   const ItemListFill& fill, int observerField)
{
    // Holds one flag per item when hiding members. The empty vector used otherwise makes the skip
    // test below pass over every item.
    const std::vector<std::uint8_t> hidden =
        fill.hideBundlerMembers ? diagram.MarkBundlerMembers(true) : std::vector<std::uint8_t>();
    std::vector<ItemListRow> rows;
    rows.reserve(diagram.items.size());
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        ColorPlotData& item = *diagram.items[i];
        const ItemKind kind = item.GetKind();
        if (!hidden.empty() && hidden[i] != 0) {
            continue;
        }
        // A null kind list accepts every kind.
        if (fill.acceptedKinds != nullptr &&
            std::find(fill.acceptedKinds->begin(), fill.acceptedKinds->end(), kind) == fill.acceptedKinds->end()) {
            continue;
        }
        ItemListRow& row = rows.emplace_back();
        row.itemIndex = static_cast<int>(i);
        row.staticId = item.staticId;
        row.image = ItemListImage(kind);
        row.checked = item.plot;
        // Only plotted items other than bundlers are marked, and only when the last drawing left
        // them out of drawnItems.
        const bool notDrawn = fill.markUndrawn && item.plot && kind != ItemKind::MultiBundle &&
                              !diagram.drawnItems.IsSelected(static_cast<int>(i));
        const int number = fill.numberByStaticId ? item.staticId : item.orderIndex;
        // Both patterns keep the same width: number 7 gives "!   7" or "    7".
        row.cells[1] = CFormat(notDrawn ? "! %3d" : "  %3d", number);
        row.cells[3] = item.name;
        // Cells 1 and 3 are written before RowBuilder fills columns 4 onward.
        RowBuilder(diagram, preparing, fill, row.cells).Fill(item, observerField);
    }
    return rows;
}

}  // namespace

std::vector<ItemListRow> FillItemList(ChromaticityFigure& diagram, const ItemListFill& fill)
{
    // Without a renderer nothing is prepared, so this defers to the read-only overload.
    if (fill.renderer == nullptr) {
        return FillItemList(std::as_const(diagram), fill);
    }
    // Marks the diagram's geometry stale and drops every item's kept geometry, so the prepare pass
    // recomputes it.
    diagram.geometryStale = true;
    for (const auto& item : diagram.items) {
        item->geometryKept = false;
    }
    if (fill.prepare) {
        // The prepare callback is optional; when it is empty, the Overlap rows still prepare their
        // own item.
        fill.prepare(*fill.renderer, diagram);
    }
    const PlotScaleAndArea* area = diagram.GetCurrentGraphArea();
    // The current graph area's observer field picks the scale labels; it is 0 when there is no
    // current area.
    const int observerField = area != nullptr ? area->background.observerField : 0;
    std::vector<ItemListRow> rows = BuildRows(diagram, &diagram, fill, observerField);
    // Leaves the diagram's preparing renderer null on return.
    diagram.preparingRenderer = nullptr;
    return rows;
}

std::vector<ItemListRow> FillItemList(const ChromaticityFigure& diagram, const ItemListFill& fill)
{
    // With no writable diagram and observer field 0, Overlap rows show placeholders for their
    // measures.
    return BuildRows(diagram, nullptr, fill, 0);
}

}  // namespace Brisol
