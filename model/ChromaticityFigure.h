#pragma once
// The diagram: its plot items (owned, in drawing-list order, each with a static id 1 to 9999 that is
// unique within the diagram and an order index equal to its list position), its graph areas (the
// last three always the default CIE 1931 x,y, CIE 1960 u,v and CIE 1976 u',v' areas, user areas in
// front of them) with the index of the current one, and the diagram-wide settings. It writes itself
// to a data file and reads itself from one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FloatRandomGen.h"
#include "core/SelectNumberList.h"
#include "model/GraphFontStyle.h"
#include "model/GraphViewProperty.h"
#include "model/ItemKind.h"
#include "model/PlotScaleAndArea.h"

struct RgbwPreset;

namespace Brisol {

class ColorPlotData;
class ColorSystemExchange;
class GraphBitmap;
class Multipoint_PlotData;
class PlotPointMarking;
class ProgressPort;
class QoTextFile;
class RelativeSystemBase;
class RGBW_PlotData;
struct RgbwMultiPasteForm;
struct SummaryTextOptions;

class ChromaticityFigure {
public:
    // Configuration chains through referenced RGBW items end at this depth.
    static constexpr int kMaxProfileDepth = 100;
    // Static ids run from 1 to this.
    static constexpr int kMaxStaticId = 9999;

    // A diagram with the three default areas, the first current, and no items.
    ChromaticityFigure();
    virtual ~ChromaticityFigure();
    ChromaticityFigure(const ChromaticityFigure&) = delete;
    ChromaticityFigure& operator=(const ChromaticityFigure&) = delete;

    // Resets the settings (grids, element size, luminance, digits, face name) and the flags. Items
    // still in the list are freed after the message that asks for an empty list.
    void init();
    // Makes the diagram a copy of `source`: settings, style, font, flags, file path, clones of its
    // items and copies of its areas. The summary mode and the random generator are not copied.
    void CopyFrom(const ChromaticityFigure& source);

    // --- Items --------------------------------------------------------------------------------------
    // Appends the item; with `giveId` it gets the lowest static id no other item carries. Sets the
    // modified and geometry-stale flags and clears every item's geometry-kept flag. False (the item
    // freed) when all ids are taken.
    bool AppendItem(std::unique_ptr<ColorPlotData> item, bool giveId);
    // Inserts the item with a new static id at list position `position` (0 to the item count; any
    // position on an empty list). True when it was inserted; false (the item freed) otherwise.
    bool InsertItem(std::unique_ptr<ColorPlotData> item, int position);
    // Deletes the item at `position`; false for a position outside the list.
    bool RemoveItem(int position);
    // Deletes the items whose flags are set; false when none is, or more are set than exist.
    bool RemoveSelectedItems(const SelectNumberList& flags);
    void FreeItems();
    // Orders the list by ascending order index; false for fewer than two items.
    bool SortItemsByOrder();
    std::unique_ptr<ColorPlotData> CloneFirstItemOfKind(ItemKind kind) const;
    // The first item with this static id, or null.
    ColorPlotData* FindItemById(int staticId) const;
    // The first item with this static id when it is an RGBW or RGBW Data Transformation item.
    RGBW_PlotData* FindRgbwItemById(int staticId) const;
    // Clears every item's selected flag and raises the selection-changed flag.
    void DeselectAllItems();
    // One preset per RGBW item (kind 3) with stored two- or three-dimensional values.
    void CollectRgbwPresets(std::vector<RgbwPreset>& presets) const;
    // One entry per list position: 1 when some Item Bundler lists the item's static id among its
    // members, else 0. With `hidingOnly`, bundlers whose hide-members flag is off are not counted.
    std::vector<std::uint8_t> MarkBundlerMembers(bool hidingOnly) const;

    // --- Import from another diagram ---------------------------------------------------------------
    // Adds copies of the flagged items and graph areas of `source` (one flag per item and per area
    // of `source`; a count that differs is refused with a message). The copies of the items stand
    // at the front of the list in their order in `source`, their static ids given from the last to
    // the first as the lowest free ones; the copied areas stand at the front of the area list and
    // the first of them becomes current. The RGBW items that the L*a*b* or HSV bases of chosen items
    // and areas name come along; `withReferences` also brings every item a chosen item refers to,
    // and the items those refer to. References are rewritten to the copies' ids; one that names an
    // item that did not come along becomes -1. Either everything chosen is added or nothing (too few
    // free static ids: a message). True when something was added.
    bool ImportFrom(ChromaticityFigure& source, const SelectNumberList& itemFlags, const SelectNumberList& areaFlags,
                    bool withReferences);
    // Makes each reference of `item` (and of its L*a*b* or HSV base) to an item this diagram lacks
    // name none (-1), as the import does with one to an item that did not come along.
    void DropMissingReferences(ColorPlotData& item) const;

    // --- Graph areas --------------------------------------------------------------------------------
    int AreaCount() const { return static_cast<int>(areas.size()); }
    // The current area; the first one (after a message) when the index is invalid; null without areas.
    PlotScaleAndArea* GetCurrentGraphArea();
    // The scale type of the current graph area, 0 when the diagram has none.
    ScaleType CurrentAreaScaleType() const;
    // Inserts a copy of the current area (or the x,y defaults) at position 0, names it and makes it
    // current.
    void InsertGraphArea();
    // Appends a copy of the current area (or the x,y defaults) and makes it current.
    void AppendGraphArea();
    void RemoveCurrentGraphArea();
    bool RemoveSelectedGraphAreas(const SelectNumberList& flags);
    // Appends the three default areas, copies of the first area given the default scales.
    void BuildDefaultGraphAreas();
    // Applies the grid settings to the last three areas; false when there are fewer than three.
    bool SetDefaultAreaGrid(bool mainGridOn, bool subGridOn, int subDivisions, int size);
    // "GraphArea_%03d_%03d": a random number below 1000 and the area count.
    std::string MakeGraphAreaName() const;

    // --- Colour-system profiles ---------------------------------------------------------------------
    // Sets up `engine` for the relative record and the output scale type: the gain function, the
    // fixed lightness and the white for L*a*b* and L*C*h outputs, the HSV profile for HSV outputs,
    // only GainXyzSum for every other output. False when the record cannot be applied.
    bool ConfigureCoordinateProf(ColorSystemExchange& engine, const RelativeSystemBase& record, int outputScaleType,
                                 int depth = 0);
    // The fixed value, gain function, primaries, white and transfer curves of an HSV output.
    bool ConfigureHsvProfile(ColorSystemExchange& engine, const RelativeSystemBase& record, int depth);
    // The primaries of the RGBW item that the record's HSV base names, prepared through the
    // preparing renderer.
    bool SetPrimariesFromRgbwItem(ColorSystemExchange& engine, const RelativeSystemBase& record, int depth);

    // --- Markers for new items ----------------------------------------------------------------------
    // A marker for a new point item that differs from the markers of the point items present,
    // drawn from the diagram's random generator (see DistinctMarker.h). `outlineMode` is the paint
    // mode every candidate gets.
    std::unique_ptr<PlotPointMarking> MakeDistinctMarker(int outlineMode, bool reseed, bool defaultsFirst);
    std::unique_ptr<PlotPointMarking> TryDistinctMarker(double threshold, bool& success, int outlineMode,
                                                        bool defaultsFirst);

    // --- Paste of items from clipboard text (ChromaticityFigurePaste.cpp) ----------------------------
    struct PasteOptions {
        bool fillAllowed = false;      // new markers are filled and outlined, else outlined only
        bool names = false;            // Multipoint paste: the first line or column holds the names
        bool distinctMarkers = false;  // each new item gets a marker unlike those present
        bool randomLines = false;      // each new item gets a random line pattern, width and colour
        std::optional<int> seed;       // the random draws' seed; without one the clock's seconds
        ProgressPort* progress = nullptr;  // told how far the paste has come; none: nothing is told
    };
    // The three pastes below make a copy only for a free static id: the data sets (lines or
    // columns) beyond them make no item. What a paste leaves out is said in one message box, with
    // the number of items made.
    //
    // One RGBW item per row of the clipboard text read into the RGBW paste table: row 0 fills the
    // RGBW item with `staticId`, every further row a copy of it; they end in row order from its
    // list position on, and the status text tells how many rows were pasted. The rows that did not
    // fit the table are left out too. A message lists the lines where words in number cells were
    // read as 0. False, with nothing changed, when there is no RGBW item with that id, no row was
    // read, or the text is refused (a message says why: bytes that are no text, a number that is not
    // finite or beyond double's range).
    bool PasteRgbwItems(int staticId, const RgbwMultiPasteForm& form, const PasteOptions& options);
    // One Multipoint item per column of the clipboard's text: column 0 fills `templateItem` (the
    // item at list position `position`), every further column a copy inserted at `position`, so
    // the copies stand in reverse column order in front of it. Items are named "paste %d" by column
    // unless the first line holds names (in a line that holds a TAB, cut at TABs alone). Blank lines
    // are passed over; a field that is not a number counts 0, and a message lists the lines where
    // one did. False, with nothing changed, when the clipboard holds no text ("fail in getting
    // clipboard (NULL)"), text that is refused as PasteRgbwItems refuses it, or `templateItem` is
    // not at `position`.
    bool PasteMultipointByColumns(int position, Multipoint_PlotData& templateItem, const PasteOptions& options);
    // One Multipoint item per line of the clipboard's text (at most kMaxPasteLineValues numbers a
    // line, the rest of a longer line left out; a name first when the paste has names, up to the
    // first TAB in a line that holds one): line 0 fills `templateItem`, every further line a copy;
    // they end in line order from its list position on. Words count 0 as in
    // PasteMultipointByColumns, which it fails as.
    bool PasteMultipointByRows(int position, Multipoint_PlotData& templateItem, const PasteOptions& options);
    static constexpr int kMaxPasteLineValues = 3000;

    // --- Summary ------------------------------------------------------------------------------------
    // The one way item lines reach the summary text (ChromaticityFigSummary.cpp): a normal summary
    // (mode 0) takes `piece` without its '{' and '[' marks, a batch summary (mode 1) without the
    // passages they open, any other mode nothing.
    void AppendSummaryText(std::string& text, std::string_view piece) const;
    // Builds the summary of the current graph area's items into `text` with the renderer prepared
    // for that area. False, after the message "This is not effective Coordinate", when the area's
    // colour system has no summary.
    bool MakeSummaryText(GraphBitmap& renderer, std::string& text, const SummaryTextOptions& options);

    // --- Data file ----------------------------------------------------------------------------------
    // Appends the whole file; `comment` (may be null) becomes a comment after the version.
    void WriteText(std::string& out, const char* comment) const;
    // The property section up to END_PSEC.
    void WriteProperties(std::string& out, const char* comment) const;
    // Writes the file through a temporary file renamed into place (with the backup when asked);
    // false when anything failed, the file then being as it was, and `failure`, when given, says
    // why in one line without the path.
    bool SaveText(const std::string& path, const char* comment, bool keepBackup,
                  std::string* failure = nullptr) const;
    // Reads a data file into the diagram, replacing its items, areas and settings. A failed load
    // leaves the diagram unchanged and, when `failure` is given, says there why it failed in one
    // line without the path, bytes from the file escaped. `quiet` shows no message at all (a newer
    // version is then not read).
    bool LoadText(const std::string& path, bool quiet, std::string* failure = nullptr);

    // --- Fields -------------------------------------------------------------------------------------
    bool modified = false;
    bool selectionChanged = false;  // the item selection changed since the item list last looked
    bool geometryStale = true;
    GraphBitmap* preparingRenderer = nullptr;  // not owned
    std::vector<std::unique_ptr<ColorPlotData>> items;
    GraphFontStyle fontStyle;
    SelectNumberList drawnItems;
    std::string filePath;
    int ditherCell = 1;
    bool dithering = true;
    bool mainGrid = true;         // GRID1
    bool subGrid = true;          // GRID2
    double fineGridStep = 0.05;   // FINE_GRID
    int elementSize = 2;          // AXIS_SIZE, 0 to 3
    int gridWidthFactor = 1;      // GRIDWMAG: written, not read back
    double defaultLuminance = 1.0;
    int significantDigits = 8;    // digits of real numbers in item summaries
    GraphViewProperty style;
    int currentArea = -1;
    std::vector<PlotScaleAndArea> areas;
    int summaryMode = 0;          // 0 normal, 1 batch; not copied
    FloatRandomGen random;
    // The preparation pass under way (a render or a summary; see PreparePass), 0 outside one;
    // not copied.
    std::uint64_t preparePass = 0;

private:
    // The frame of a load into this (empty) diagram; false on a failure.
    // `failure` says why, as LoadText's does.
    bool ReadFile(QoTextFile& file, bool quiet, std::string& failure);
    bool ReadProperties(QoTextFile& file, bool quiet, std::string& failure);
    bool ReadItems(QoTextFile& file);
    // Takes the items, areas and settings of a loaded diagram.
    void TakeLoaded(ChromaticityFigure& loaded);
    void RenumberOrder();
    void TouchItems();
    // The `copies` items of a paste were appended at the end of the list in the order they were
    // made: they move next to the item pasted onto at `position`, after it in that order, or
    // (`inFront`) before it, the last made first. The list is renumbered and touched once.
    void FinishPasteBlock(int position, int copies, bool inFront);
};

}  // namespace Brisol
