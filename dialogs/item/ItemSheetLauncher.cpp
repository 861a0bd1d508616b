/*
 * Opens the property sheet of one diagram item and, on OK, puts its edits into the diagram. Each
 * item kind maps to a fixed table of pages, tab titles, page numbers, undo label and write-back
 * order. Launch makes the pages through the factory and runs the sheet. Then, in order, it takes
 * the generation choice for clipboard RGBW items, stores the active page, takes the undo snapshot,
 * writes each page's copy into the current diagram's item, pastes any clipboard items and
 * publishes the change. Pages share one ItemSheetShared record with the launcher; the paste
 * answers and the table spacing come back through it.
 */
#include "dialogs/item/ItemSheetLauncher.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// One page of a kind's sheet: its tab title (a string id, or a literal for pages that show their
// own caption) and the number it reports when active.
struct PageRow {
    ItemPageKind page;
    unsigned title;
    const char* literalTitle;
    int number;
};

// The size the item pages ask of their sheet, in logical pixels at 96 dpi.
constexpr int kSheetWidth = 710;
constexpr int kSheetHeight = 670;
// Compact sheets are 85 percent as high: 670 × 0.85 = 569.5 logical pixels before scaling.
constexpr double kCompactHeight = 0.85;
// The wider Multipoint sheet.
constexpr int kMultipointExtraWidth = 10;
// The faces of "DIALOGSTYLE" / "ITEMDLG_FONT" 1 to 4, at 9 points.
constexpr std::array<const char*, 4> kSheetFaces{"MS UI Gothic", "Meiryo UI", "Yu Gothic UI", "Yu Gothic UI Semibold"};
constexpr int kSheetFontPoints = 9;

using P = ItemPageKind;

}  // namespace

struct ItemSheetLauncher::SheetKind {
    unsigned caption;  // 0: the literal
    const char* literalCaption;
    std::array<PageRow, 4> rows;
    // Only the first rowCount entries of rows and writeOrder are used. Rows and WriteOrder both
    // cut to it, so each table must list the same number of pages in both arrays.
    int rowCount;
    // The string id of the undo snapshot, which is skipped when the sheet was opened from an
    // insert.
    unsigned undoLabel;
    // The order in which the pages' copies go back into the item.
    std::array<ItemPageKind, 4> writeOrder;
    // Added to the 710 logical width before scaling.
    int extraWidth;
    bool sizedPages;     // the pages size the sheet (every sheet but the two locus sheets)
    bool tablePage;      // a page with a point table, whose double spacing survives Cancel
    bool dataTransform;  // the data page's copy replaces the item object

    std::span<const PageRow> Rows() const { return {rows.data(), static_cast<std::size_t>(rowCount)}; }
    std::span<const ItemPageKind> WriteOrder() const
    {
        return {writeOrder.data(), static_cast<std::size_t>(rowCount)};
    }
};

namespace {

using SheetKind = ItemSheetLauncher::SheetKind;

// The Line & Mark, label and option pages report 1, 2 and 3 in every sheet that has them. A stored
// page number therefore names the same page for whichever kind opens next.
constexpr PageRow kLineMark{P::LineMark, 219, nullptr, 1};
constexpr PageRow kStringLabel{P::StringLabel, 220, nullptr, 2};
constexpr PageRow kItemOption{P::ItemOption, 525, nullptr, 3};

// RGBW: data page 0, then the three common pages, written back in tab order.
constexpr SheetKind kRgbwSheet{217, nullptr,
                               {{{P::RgbwData, 218, nullptr, 0}, kLineMark, kStringLabel, kItemOption}},
                               4, 221,
                               {P::RgbwData, P::LineMark, P::StringLabel, P::ItemOption},
                               0, true, false, false};
// The Multipoint sheet is 10 pixels wider and has a point table, so its spacing is handed back
// even after Cancel.
constexpr SheetKind kMultipointSheet{222, nullptr,
                                     {{{P::MultipointData, 223, nullptr, 0}, kLineMark, kStringLabel, kItemOption}},
                                     4, 224,
                                     {P::MultipointData, P::LineMark, P::StringLabel, P::ItemOption},
                                     kMultipointExtraWidth, true, true, false};
// The bundler sheet has no option page and shares its undo label with the Multipoint sheet.
constexpr SheetKind kBundlerSheet{462, nullptr,
                                  {{{P::ItemBundler, 462, nullptr, 0}, kLineMark, kStringLabel}},
                                  3, 224,
                                  {P::ItemBundler, P::LineMark, P::StringLabel},
                                  0, true, false, false};
constexpr SheetKind kOverlapSheet{225, nullptr,
                                  {{{P::Overlap, 226, nullptr, 0}, kLineMark, kStringLabel, kItemOption}},
                                  4, 227,
                                  {P::Overlap, P::LineMark, P::StringLabel, P::ItemOption},
                                  0, true, false, false};
// The colour difference sheet opens on the Overlap page, followed by the formula page under a
// literal tab title.
constexpr SheetKind kColorDifferenceSheet{
    190, nullptr,
    {{{P::Overlap, 191, nullptr, 0}, {P::ColorDiffFormula, 0, "CIELAB", 0}, kLineMark, kStringLabel}},
    4, 192,
    {P::Overlap, P::ColorDiffFormula, P::LineMark, P::StringLabel},
    0, true, false, false};
// The two transformation sheets differ only in the data page's title id; both replace the item
// object on write-back.
constexpr SheetKind kRgbwTransformSheet{0, "ext item",
                                        {{{P::DataTransformation, 405, nullptr, 0}, kLineMark, kStringLabel, kItemOption}},
                                        4, 403,
                                        {P::DataTransformation, P::LineMark, P::StringLabel, P::ItemOption},
                                        0, true, false, true};
constexpr SheetKind kMultiTransformSheet{0, "ext item",
                                         {{{P::DataTransformation, 406, nullptr, 0}, kLineMark, kStringLabel, kItemOption}},
                                         4, 403,
                                         {P::DataTransformation, P::LineMark, P::StringLabel, P::ItemOption},
                                         0, true, false, true};
// Locus sheets are not sized by their pages and keep their table spacing after Cancel. The marking
// page is written back before the name page, unlike the tab order.
constexpr SheetKind kSpectrumLocusSheet{228, nullptr,
                                        {{{P::LocusName, 0, "Item Name", 0},
                                          {P::LocusMarking, 229, nullptr, 1},
                                          {P::LocusList, 234, nullptr, 2}}},
                                        3, 230,
                                        {P::LocusMarking, P::LocusName, P::LocusList},
                                        0, false, true, false};
// The duv page is written first, then the marking, name and list pages.
constexpr SheetKind kBlackbodyLocusSheet{231, nullptr,
                                         {{{P::LocusName, 0, "Item Name", 0},
                                           {P::LocusMarking, 232, nullptr, 1},
                                           {P::DuvLine, 0, "duv Line", 2},
                                           {P::LocusList, 235, nullptr, 3}}},
                                         4, 233,
                                         {P::DuvLine, P::LocusMarking, P::LocusName, P::LocusList},
                                         0, false, true, false};

// Kinds without a table have no sheet; Edit and ItemKindHasSheet both treat them as not editable.
const SheetKind* SheetOf(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Rgbw:
        return &kRgbwSheet;
    case ItemKind::Multipoint:
        return &kMultipointSheet;
    case ItemKind::MultiBundle:
        return &kBundlerSheet;
    case ItemKind::Overlap:
        return &kOverlapSheet;
    case ItemKind::ColorDifference:
        return &kColorDifferenceSheet;
    case ItemKind::RgbwExtend:
        return &kRgbwTransformSheet;
    case ItemKind::MultiExtend:
        return &kMultiTransformSheet;
    case ItemKind::SpectrumLocus:
        return &kSpectrumLocusSheet;
    case ItemKind::BlackbodyLocus:
        return &kBlackbodyLocusSheet;
    default:
        return nullptr;
    }
}

// A non-null literal wins over the string id, so a table entry with id 0 and a literal never loads
// a string.
std::string TextOf(unsigned id, const char* literal) { return literal != nullptr ? literal : LoadResString(id); }

// RGBW and RGBW transformation items are the gamut items; only they keep a triangle-shade or
// intra-space fill.
bool IsGamutKind(ItemKind kind) { return kind == ItemKind::Rgbw || kind == ItemKind::RgbwExtend; }

// How the marks and lines of items made from the clipboard are drawn.
ChromaticityFigure::PasteOptions NewItemsOptions(bool fillAllowed, bool randomMarks, bool randomLines,
                                                 std::optional<int> seed)
{
    // Copies the dialog's choices into the diagram's paste options. The progress port is set
    // later, inside the progress window's work.
    ChromaticityFigure::PasteOptions options;
    options.fillAllowed = fillAllowed;
    options.distinctMarkers = randomMarks;
    options.randomLines = randomLines;
    options.seed = seed;
    return options;
}

}  // namespace

ItemFillKind FillKindForItem(ItemFillKind kind, bool gamutItem)
{
    // A non-gamut item with a gamut-only fill falls back to Solid; every other combination keeps
    // its fill.
    if (!gamutItem && (kind == ItemFillKind::TriangleShade || kind == ItemFillKind::IntraSpace)) {
        return ItemFillKind::Solid;
    }
    return kind;
}

ItemSheetLauncher::ItemSheetLauncher(ItemSheetHost& host, ItemSheetRunner& runner, NestedDialogPort& nested,
                                     const ItemPageFactory& pages)
    : host_(host), runner_(runner), nested_(nested), pages_(pages)
{
}

bool ItemKindHasSheet(ItemKind kind, const ItemPageFactory& pages)
{
    const ItemSheetLauncher::SheetKind* sheet = SheetOf(kind);
    // A kind is editable only when the factory has its first page, the data page; other pages may
    // be missing.
    return sheet != nullptr && pages.Has(sheet->rows[0].page);
}

bool ItemSheetLauncher::Edit(ItemKind kind, int index, bool fromInsert, bool noDefaultButton)
{
    // Both transformation kinds go through one method, which picks the sheet from the item's own
    // kind.
    switch (kind) {
    case ItemKind::Rgbw:
        return EditRgbwItem(index, fromInsert, noDefaultButton);
    case ItemKind::Multipoint:
        return EditMultipointItem(index, fromInsert, noDefaultButton);
    case ItemKind::MultiBundle:
        return EditItemBundler(index, fromInsert, noDefaultButton);
    case ItemKind::Overlap:
        return EditOverlapItem(index, fromInsert, noDefaultButton);
    case ItemKind::ColorDifference:
        return EditColorDifferenceItem(index, fromInsert, noDefaultButton);
    case ItemKind::RgbwExtend:
    case ItemKind::MultiExtend:
        return EditDataTransformationItem(index, fromInsert, noDefaultButton);
    case ItemKind::SpectrumLocus:
        return EditSpectrumLocusItem(index, fromInsert, noDefaultButton);
    case ItemKind::BlackbodyLocus:
        return EditBlackbodyLocusItem(index, fromInsert, noDefaultButton);
    default:
        return false;
    }
}

bool ItemSheetLauncher::EditRgbwItem(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kRgbwSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditMultipointItem(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kMultipointSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditItemBundler(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kBundlerSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditOverlapItem(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kOverlapSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditColorDifferenceItem(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kColorDifferenceSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditDataTransformationItem(int index, bool fromInsert, bool noDefaultButton)
{
    const ChromaticityFigure& diagram = host_.Diagram();
    // A bad index or an empty slot picks the RGBW transformation sheet, and Launch then rejects
    // the index.
    const bool multipoint = index >= 0 && index < static_cast<int>(diagram.items.size()) &&
                            diagram.items[static_cast<std::size_t>(index)] != nullptr &&
                            diagram.items[static_cast<std::size_t>(index)]->GetKind() == ItemKind::MultiExtend;
    return Launch(multipoint ? kMultiTransformSheet : kRgbwTransformSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditSpectrumLocusItem(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kSpectrumLocusSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::EditBlackbodyLocusItem(int index, bool fromInsert, bool noDefaultButton)
{
    return Launch(kBlackbodyLocusSheet, index, fromInsert, noDefaultButton);
}

bool ItemSheetLauncher::Launch(const SheetKind& kind, int index, bool fromInsert, bool noDefaultButton)
{
    ItemSheetShared shared;
    const int font = host_.ItemDialogFont();
    // Font setting 1 also makes the sheet compact.
    shared.compact = font == 1;
    ChromaticityFigure& diagram = host_.Diagram();
    // An out-of-range index, an empty slot or a missing data page opens nothing and returns false
    // before the diagram is touched.
    if (index < 0 || index >= static_cast<int>(diagram.items.size()) ||
        diagram.items[static_cast<std::size_t>(index)] == nullptr || !pages_.Has(kind.rows[0].page)) {
        return false;
    }
    const ColorPlotData& item = *diagram.items[static_cast<std::size_t>(index)];
    shared.diagram = &diagram;
    shared.numberByStaticId = host_.NumberByStaticId();
    shared.doubleSpace = host_.DoubleSpace();
    // Decided from the item before editing; write-back uses it for the fill correction of
    // transformed items.
    shared.gamutItem = IsGamutKind(item.GetKind()) ? 1 : 0;

    ItemSheet sheet;
    // For an item with static id 7 at index 2 the suffix is " Data No.7" by static id and " Data
    // No.2" by position.
    sheet.caption = TextOf(kind.caption, kind.literalCaption) +
                    CFormat(" Data No.%d", shared.numberByStaticId ? item.staticId : index);
    // OK is the default button only when the host asks for it and the caller has not ruled out a
    // default button.
    sheet.defaultOk = !noDefaultButton && host_.ItemEditOneCursor();
    int slot = 0;
    const ItemPageContext context{item, item.GetKind(), shared, nested_, host_.RgbwPresets()};
    for (const PageRow& row : kind.Rows()) {
        // A page the factory lacks, or cannot make for this item's class, is left out. Positions
        // in the sheet can therefore differ from the table's rows.
        std::unique_ptr<ItemPageLogic> page = pages_.Has(row.page) ? pages_.Make(row.page, context) : nullptr;
        if (!page) {
            continue;
        }
        page->number = row.number;
        // Every page writes its number into the same local slot when it becomes active. After the
        // sheet closes, the slot holds the number of the last active page.
        page->pageIndex = &slot;
        page->tabTitle = TextOf(row.title, row.literalTitle);
        page->sheetCaption = sheet.caption;
        page->compact = shared.compact;
        // The first page actually made becomes the data page, whose working item other pages read
        // (the option page's paste button, for example).
        if (sheet.pages.empty()) {
            shared.dataPage = page.get();
        }
        sheet.pages.push_back(std::move(page));
    }
    // The stored page names a page by its number; a sheet without it opens on its first page.
    const int stored = host_.ItemSheetPage().Get();
    for (std::size_t i = 0; i < sheet.pages.size(); ++i) {
        // Matched by number, not position: a stored 3 finds the option page even when a skipped
        // page has shifted it.
        if (sheet.pages[i]->number == stored) {
            sheet.startPosition = static_cast<int>(i);
            break;
        }
    }
    // Settings 1 to 4 pick a face, and any other value sets none; the point size is set in every
    // case.
    if (font >= 1 && font <= static_cast<int>(kSheetFaces.size())) {
        sheet.fontFace = kSheetFaces[static_cast<std::size_t>(font - 1)];
    }
    sheet.fontPoints = kSheetFontPoints;
    if (kind.sizedPages) {
        WinDPI_Scaling scale;
        scale.LoadProcessScale();
        // At 96 dpi a Multipoint sheet asks for 720 by 670, or 720 by 569.5 before scaling when
        // compact.
        sheet.width = scale.ScaleX(kSheetWidth + kind.extraWidth);
        sheet.height = scale.ScaleY(kSheetHeight * (shared.compact ? kCompactHeight : 1.0));
    }

    // Pages that prepare other items (a base check, a reference) draw through the main renderer.
    diagram.preparingRenderer = host_.MainRenderer();
    // The renderer is set only while the sheet runs and is cleared right after, whatever the
    // result.
    const bool ok = runner_.Run(sheet);
    diagram.preparingRenderer = nullptr;
    // Table sheets hand their spacing back before the OK check, so a change made there also stays
    // after Cancel.
    if (kind.tablePage) {
        host_.SetDoubleSpace(shared.doubleSpace);
    }
    if (!ok) {
        return false;
    }
    // Items from the clipboard: how their marks and lines are chosen, before anything is written;
    // Cancel there drops the whole edit.
    MultiRgbwGenRecord generation;
    // The generation dialog is asked only when an RGBW paste was chosen. Its Cancel returns before
    // the undo snapshot, so the item stays as it was.
    if (shared.rgbwPaste && !nested_.MultiRgbwGen(MultiRgbwGenRecord{}, generation)) {
        return false;
    }
    // The page is stored only after OK, so a cancelled sheet does not change where the next one
    // opens.
    host_.ItemSheetPage().Set(slot);
    if (!fromInsert) {
        // Opened from an insert, no snapshot is taken. The snapshot replaces the current diagram,
        // which is why the later steps fetch it again.
        host_.PushUndo(kind.undoLabel);
    }
    // Write-back comes first, so the paste steps find the edited item (its static id, or the
    // Multipoint object itself) in the current diagram.
    WriteBack(kind, sheet, index, shared);
    if (shared.rgbwPaste) {
        PasteRgbwItems(index, *shared.rgbwPaste, generation);
    }
    if (shared.multipointPaste) {
        PasteMultipointItems(index, *shared.multipointPaste);
    }
    // Published once, after write-back and both pastes.
    host_.PublishDataChanged();
    return true;
}

void ItemSheetLauncher::PasteRgbwItems(int index, const RgbwMultiPasteAnswer& layout,
                                       const MultiRgbwGenRecord& generation)
{
    ChromaticityFigure& diagram = host_.Diagram();
    // The index is checked again against the diagram fetched now, which may be the copy made by
    // the snapshot.
    if (index < 0 || index >= static_cast<int>(diagram.items.size())) {
        return;
    }
    ChromaticityFigure::PasteOptions options =
        NewItemsOptions(generation.fillAllowed, generation.randomMarks, generation.randomLines, pasteSeed);
    // The new items are placed by the edited item's static id, read before the progress window
    // starts.
    const int staticId = diagram.items[static_cast<std::size_t>(index)]->staticId;
    // Its own reports ("Data paste %d items", what it left out) say how it went.
    host_.RunWithProgress([&](ProgressPort& progress) {
        // The port exists only while the work runs, so it is set inside the callback. The options
        // and layout are captured by reference; RunWithProgress returns only after the work has,
        // so they outlive it.
        options.progress = &progress;
        diagram.PasteRgbwItems(staticId, layout.form, options);
    });
}

void ItemSheetLauncher::PasteMultipointItems(int index, const MultipointMultiPasteChoice& choice)
{
    ChromaticityFigure& diagram = host_.Diagram();
    if (index < 0 || index >= static_cast<int>(diagram.items.size())) {
        return;
    }
    auto* item = dynamic_cast<Multipoint_PlotData*>(diagram.items[static_cast<std::size_t>(index)].get());
    // Only a Multipoint_PlotData whose kind is Multipoint gets pasted items; anything else at the
    // index does nothing.
    if (item == nullptr || item->GetKind() != ItemKind::Multipoint) {
        return;
    }
    ChromaticityFigure::PasteOptions options =
        NewItemsOptions(choice.fillAllowed, choice.randomMarks, choice.randomLines, pasteSeed);
    options.names = choice.names;
    // A failure has said its own message; the edit stands either way.
    host_.RunWithProgress([&](ProgressPort& progress) {
        options.progress = &progress;
        if (choice.transpose) {
            diagram.PasteMultipointByColumns(index, *item, options);
        } else {
            diagram.PasteMultipointByRows(index, *item, options);
        }
    });
}

void ItemSheetLauncher::WriteBack(const SheetKind& kind, const ItemSheet& sheet, int index, ItemSheetShared& shared)
{
    // After the snapshot the current diagram is a new copy: write into its item, never the one the
    // sheet was opened on.
    ChromaticityFigure& diagram = host_.Diagram();
    if (index < 0 || index >= static_cast<int>(diagram.items.size())) {
        return;
    }
    std::unique_ptr<ColorPlotData>& slot = diagram.items[static_cast<std::size_t>(index)];
    // Only the first page that offers a replacement is used. Assigning it to the slot destroys the
    // old item object, and every later page writes into the new one.
    if (kind.dataTransform) {
        for (const std::unique_ptr<ItemPageLogic>& page : sheet.pages) {
            if (std::unique_ptr<ColorPlotData> replacement = page->ReplacementItem()) {
                slot = std::move(replacement);
                break;
            }
        }
    }
    // Pages write in the kind's write order, not tab order. Every page of a step writes, in sheet
    // order among pages of the same kind.
    for (const ItemPageKind step : kind.WriteOrder()) {
        for (const std::unique_ptr<ItemPageLogic>& page : sheet.pages) {
            if (page->Kind() == step) {
                page->WriteBack(*slot, shared);
            }
        }
    }
    // A transformation can leave a fill that only gamut items may keep. gamutItem comes from the
    // item's kind before editing, so a Multipoint transformation with triangle shade becomes
    // Solid.
    if (kind.dataTransform) {
        if (auto* point = dynamic_cast<PointChromaData*>(slot.get()); point != nullptr) {
            point->fillKind = FillKindForItem(point->fillKind, shared.gamutItem != 0);
        }
    }
}

}  // namespace Brisol
