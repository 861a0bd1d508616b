#pragma once
// What the name and magnitude page of the graph-area sheet decides: the area's name, the size
// factors of its elements, the widths around the graph and the line pattern length in three groups
// of ratio rows, how much coordinate-system information the graph carries, and the rendering
// colour space of the intra-space fill, edited on the RGBW data page and previewed here. The page
// edits the sheet's copy directly.
#include <string>
#include <vector>

#include "controls/DpiScaling.h"
#include "controls/RatioRows.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/option/ChartSheetRecords.h"

namespace Brisol {

class NestedDialogPort;

class CChartPropDlgLogic {
public:
    enum Control : int {
        kNameCaption = 1614,
        kName = 1152,
        kCommentCaption = 1566,
        kGraphNameOnly = 1563,
        kMinimumInfo = 1564,
        kStandardInfo = 1565,
        kRenderGroup = 1613,
        kRenderSpace = 1260,
        kRenderNote = 1615,
    };
    static constexpr int kPageIndex = 0;

    // One group of ratio rows as the page builds it: its caption above, its rows from (x, y).
    struct RatioGroup {
        std::string caption;
        ControlRect captionRect;
        std::vector<std::string> captions;
        std::vector<double*> bound;
        std::vector<RatioRowSetting> settings;
        int x = 0;
        int y = 0;
        int columnStep = 0;
        std::string valueFormat;
        int pageStep = 0;
        int captionIndent = 10;
        int boxIndent = 10;
    };
    static constexpr double kRowScale = 1.5;  // the rows' font and geometry scale

    CChartPropDlgLogic(ChartPropPage& page, const ChartSheetRequest& request, NestedDialogPort& nested);

    PageControlState State(int id) const;
    // Every control at its place; the group 1613 framed around the rendering-space button.
    std::vector<PlacedControl> Layout() const;
    // The three groups: element sizes, widths around the graph, line pattern.
    std::vector<RatioGroup> RatioGroups();
    // The rendering colour space's swatch under its button, or a cross when its primaries cannot be
    // computed.
    DialogPicture Preview() const;

    // --- Handlers --------------------------------------------------------------------------------
    void OnNameEdited(const std::string& text) { page_.name = text; }
    // A comment radio (kGraphNameOnly, kMinimumInfo, kStandardInfo) clicked.
    void OnCommentRadio(int id);
    void OnRenderSpace();

private:
    ControlRect Place(int id) const;

    ChartPropPage& page_;
    const std::vector<RgbwPreset>* presets_;
    NestedDialogPort& nested_;
    WinDPI_Scaling dpi_;
};

}  // namespace Brisol
