#pragma once
// What the Line & Mark page of a point item decides: the line (width, colour, style, edging), the
// marks (shape, paint form, size, outline width, colours, edging, a random new marker), the area
// fill and its kind's dialog, the transmittance of lines and marks and the complementary
// background. The page edits a copy of the item; its style goes back into the item after OK. Every
// control state follows from the copy, so a handler only changes the copy and asks again.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/BoundScrollBars.h"
#include "controls/RatioRows.h"
#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/PlotStylePreviews.h"
#include "model/ItemKind.h"
#include "model/PointChromaData.h"

namespace Brisol {

class MarkerRandomSource;
class NestedDialogPort;

class PlotStyleEditLogic final : public ItemPageLogic {
public:
    // Line column.
    static constexpr int kLineDrawn = 1074;
    static constexpr int kLineWidthBar = 1191;
    static constexpr int kLineWidthBox = 1068;
    static constexpr int kLineWidthLabel = 1304;
    static constexpr int kLineStyleList = 1022;
    static constexpr int kLineFollowsMarks = 1081;
    static constexpr int kLineColour = 1034;
    static constexpr int kLineEdging = 1080;
    static constexpr std::array<int, 3> kLineEdgingRadios{1589, 1590, 1591};
    static constexpr int kLineGroup = 1305;
    // Mark column.
    static constexpr int kMarksDrawn = 1076;
    static constexpr int kShapeList = 1032;
    static constexpr int kPaintFormList = 1031;
    static constexpr int kMarkSizeBar = 1192;
    static constexpr int kMarkSizeBox = 1041;
    static constexpr int kMarkSizeLabel = 1308;
    static constexpr int kAutoWidth = 1073;
    static constexpr int kOutlineWidthBar = 1044;
    static constexpr int kOutlineWidthBox = 1043;
    static constexpr int kOutlineWidthLabel = 1309;
    static constexpr int kFillColour = 1036;
    static constexpr int kOutlineColour = 1045;
    static constexpr int kMarkEdging = 1079;
    static constexpr std::array<int, 3> kMarkEdgingRadios{1592, 1593, 1594};
    static constexpr int kRandomReset = 1260;
    static constexpr int kWhiteOnly = 1072;
    static constexpr int kMarkGroup = 1307;
    // Area column.
    static constexpr int kAreaFill = 1077;
    static constexpr int kFillKindList = 1033;
    static constexpr int kFillDialog = 1039;
    static constexpr int kFillTransmittanceLabel = 1311;
    static constexpr int kFillTransmittanceBar = 1106;
    static constexpr int kFillPercent = 1554;
    static constexpr int kFillScale = 1313;
    static constexpr int kHsvNote = 1500;
    static constexpr int kExcludedArea = 1078;
    static constexpr int kComplementary = 1075;
    static constexpr int kTransmittanceLabel = 1314;
    static constexpr int kTransmittanceBar = 1108;
    static constexpr int kTransmittancePercent = 1553;
    static constexpr int kAreaGroup = 1306;

    // The rows of Sizes(): each a number box showing value / standard value and a log bar.
    enum SizeRow { kLineWidthRow = 0, kMarkSizeRow = 1, kOutlineWidthRow = 2 };
    // Edging widths of the three radios of each trio.
    static constexpr std::array<int, 3> kEdgingWidths{3, 10, 50};

    struct ControlState {
        bool enabled = true;
        bool visible = true;
        bool checked = false;
    };
    struct ListContent {
        std::vector<std::string> entries;
        std::optional<int> selected;
    };

    // `random` draws the Random Reset markers; null: the diagram's own generator.
    PlotStyleEditLogic(const PointChromaData& item, ItemSheetShared& shared, NestedDialogPort& nested,
                       MarkerRandomSource* random = nullptr);
    ~PlotStyleEditLogic() override;

    // The page is shown for the first time: its pictures are made at the page's size.
    void Initialize();
    // The page became the active page: the white-point check and the fill kinds follow the gamut
    // flag as it stands now.
    void OnActivate();

    // The size factor of the page's vertical spacing (0.85 compact).
    double SizeFactor() const { return compact ? 0.85 : 1.0; }
    // The previews' side: round(72 f) logical pixels.
    int PreviewSize() const;

    const ControlState& State(int id) const;
    ListContent Shapes() const;
    ListContent PaintForms() const;
    ListContent FillKinds() const;
    ListContent LineStyles() const;
    // The caption of label 1311 for the current fill kind.
    std::string FillTransmittanceCaption() const;
    int FillTransmittancePosition() const { return fillPosition_; }
    int TransmittancePosition() const { return linesPosition_; }
    std::string FillPercentText() const;
    std::string TransmittancePercentText() const;

    // The three width and size rows; the widgets bind their boxes and bars to them.
    RatioEditRows& Sizes() { return sizes_; }
    // The colour an editor is bound to (0x00BBGGRR); rebind after OnShape or OnRandomReset.
    std::uint32_t* LineColour();
    std::uint32_t* MarkFillColour();
    std::uint32_t* MarkOutlineColour();

    // --- Handlers, named after what the user did ---------------------------------------------------
    void OnLineDrawn(bool on);
    void OnMarksDrawn(bool on);
    void OnLineFollowsMarks(bool on);
    void OnAutoWidth(bool on);
    void OnLineEdging(bool on);
    void OnMarkEdging(bool on);
    void OnLineEdgingRadio(int index);
    void OnMarkEdgingRadio(int index);
    void OnComplementary(bool on);
    void OnAreaFill(bool on);
    void OnFillKind(int position);
    void OnFillDialog();
    void OnShape(int position);
    void OnPaintForm(int position);
    void OnLineStyle(int position);
    void OnRandomReset();
    void OnWhiteOnly(bool on);
    void OnExcludedArea(bool on);
    // A width or size bar moved; answers the box's new text.
    const std::string& OnSizeScroll(int row, ScrollCode code, int thumb);
    // A width or size box took a typed value (the bar has followed).
    void OnSizeCommitted();
    // The transmittance bars (horizontal: a line up is one step left).
    void OnFillTransmittanceScroll(ScrollCode code, int thumb);
    void OnTransmittanceScroll(ScrollCode code, int thumb);
    // A colour editor changed its colour.
    void OnColourChanged();

    // The previews as last drawn; null before Initialize or when a picture could not be made.
    Bitmap24* Preview(PlotStylePreviews::Index index) { return previews_.Image(index); }
    // Lines and marks are shown only while they are drawn.
    bool LinePreviewShown() const { return working_->lineShown; }
    bool MarkPreviewsShown() const { return working_->marker->visible; }

    const PointChromaData& Working() const { return *working_; }
    bool WhiteOnly() const { return whiteOnly_; }
    bool ExcludedArea() const { return excluded_; }

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    bool GamutItem() const { return shared_.gamutItem != 0; }
    int FillKindCount() const { return GamutItem() ? 4 : 2; }
    // The item's fill kind as this item may keep it, shown in the list.
    void RebuildFillKinds();
    // Gives the working item `next` with the old marker's size and widths (and its colours and
    // paint form with `keepLook`).
    void ReplaceMarker(std::unique_ptr<PlotPointMarking> next, bool keepLook);
    void CreateSizeRows();
    void Refresh();
    void Redraw();
    void Set(int id, bool enabled, std::optional<bool> checked = std::nullopt);

    ItemKind kind_;
    ItemSheetShared& shared_;
    NestedDialogPort& nested_;
    MarkerRandomSource* random_;
    std::unique_ptr<PointChromaData> working_;
    bool whiteOnly_ = false;
    bool showExcluded_ = false;
    bool excluded_ = false;
    bool gammaEdited_ = false;
    int fillPosition_ = 0;
    int linesPosition_ = 0;
    RatioEditRows sizes_;
    std::map<int, ControlState> states_;
    PlotStylePreviews previews_;
};

}  // namespace Brisol
