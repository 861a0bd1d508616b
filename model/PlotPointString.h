#pragma once
// Label settings of an item and the drawing of label texts beside data points: the text source
// (coordinates, name, option value, running number), five placement forms, lead line, box, dot and
// bordered letters. The settings travel in the "STRING_LABEL" ... "STRING_END" block.
#include <span>
#include <string>
#include <string_view>

#include "core/Point2D.h"
#include "platform/Canvas.h"

namespace Brisol {

class ColorSystemExchange;
class GraphBitmap;
class NumberSeries;
class QoTextFile;

enum class LabelForm : int { Horize = 0, Radius = 1, HzShift = 2, HzRect = 3, CenterAll = 4 };
enum class LabelTextSource : int {
    NoString = 0,
    GraphChroma = 1,
    Name = 2,
    OptionValue = 3,
    OriginalChroma = 4,
    DataIndex = 5,
};
// 0 "(a, b)", 1 "a, b", 2 "a  b".
enum class LabelNumberStyle : int { Kakok = 0, Kannma = 1, Numo = 2 };

// Digits of a fixed-point label number are kept within 0 to 17.
inline constexpr int kMaxLabelDigits = 17;

// The settings that copying a label carries over: the stored ones and the working values that the
// owning item sets before drawing.
struct PointLabelSettings {
    bool plot = false;
    double fontSize = 10.0;
    int fontColour = 0;  // 0x00BBGGRR
    LabelForm form = LabelForm::Horize;
    double angle = 0.0;  // degrees, counter-clockwise from the screen's +x axis
    bool automaticDirection = true;
    bool centredAboveBelow = true;  // working value: the placement flag of form HZ_RECT
    double distance = 5.0;          // in distance units
    double distanceUnit = 1.0;      // working value: nominal pixels per distance unit
    bool distanceFlag = false;      // stored with the distance; the drawing does not read it
    bool inverted = false;          // the text is turned by 180 degrees
    int borderWidth = 0;            // border around the letters, in 0.003 text heights; 0 none
    bool alternateScales = false;   // working value: use the renderer's alternate scales
    LabelTextSource textSource = LabelTextSource::GraphChroma;
    int indexStart = 1;
    LabelNumberStyle numberStyle = LabelNumberStyle::Kakok;
    bool fixedDigits = true;
    int digits = 3;
    bool shiftText = false;    // working value: forms HZ_SHIFT and HZ_RECT shift the text along x
    double shiftFactor = 1.0;  // working value: the shift in average character widths
    bool dot = false;
    double dotSize = 0.0;
    bool leadLine = false;
    double leadStart = 2.5;  // working value, in distance units
    double leadEnd = 5.0;    // working value, in distance units
    bool box = false;
    bool boxFilled = false;
    double leadWidth = 1.0;  // pen width of lead line and box outline, in line-width units
    int leadColour = 0;
    bool sameColour = true;  // text, lead line and box take the item's colour
};

// What the label of one data point reads of its item. The item fills it before it draws its labels.
struct PointLabelItem {
    const ColorSystemExchange* engine = nullptr;  // the item's engine: plane mapper, white, HSV
    std::string_view name;                        // text source "Name"
    int workingScaleType = 0;                     // scale type of the working values of its points
    // Multipoint items number their points ("DataIndex") and may carry an option value per point
    // ("OptionValue"): `optionValues` is empty unless their data form holds one.
    bool multipoint = false;
    int pointCount = 0;
    std::span<const double> optionValues;
};

class PlotPointString : public PointLabelSettings {
public:
    PlotPointString() = default;
    PlotPointString(const PlotPointString&) = delete;
    PlotPointString& operator=(const PlotPointString&) = delete;
    virtual ~PlotPointString() = default;

    // Copies every setting; not the same-colour value, the border mode or the fonts.
    void CopySettings(const PlotPointString& source);

    // Appends the label block from "STRING_LABEL" to "STRING_END".
    void WriteText(std::string& out) const;
    // Reads the block after "STRING_LABEL" up to and including "STRING_END"; unknown words are
    // skipped, the end of the input ends the block successfully.
    bool ReadText(QoTextFile& file);

    // "%{d+3}.{d}f" with fixed digits, else "%.17g".
    std::string GetNumberFormat() const;
    // Two or three values, each in the number format, joined by the number style: "(a, b)",
    // "a, b" or "a  b".
    std::string FormatValues(std::span<const double> values) const;

    // Selects the text font (the label's font size in the renderer's label scale, turned by
    // `angle` degrees) on the renderer's current canvas with transparent background, top-left
    // alignment and the label's text colour, and makes the bold font of the degree sign. Answers
    // the font that was selected before.
    CanvasFont CreateFonts(GraphBitmap& renderer, double angle, bool alternate);

    // Places and draws one text for the plane point (qx, qy) in the direction `angle` (degrees):
    // dot, lead line, box, the text (bordered when a border width is set) and, when asked, a degree
    // sign after it. An empty text draws nothing unless `drawEmpty`. Answers the lead colour.
    int DrawString(GraphBitmap& renderer, double angle, const std::string& text, double qx, double qy,
                   bool degreeSign, bool drawEmpty);
    // A number of a generated series (never a user's label): drawn as DrawString draws it in the
    // first of `angles` where its box fits the series, which then keeps the box. False, with
    // nothing drawn, where it fits in none.
    bool DrawNumber(GraphBitmap& renderer, NumberSeries& series, std::span<const double> angles,
                    const std::string& text, double qx, double qy);
    // The pixels that DrawString would give the text's box (its bounding rectangle, for a turned
    // text too), without drawing anything.
    CanvasRect TextBounds(GraphBitmap& renderer, double angle, const std::string& text, double qx, double qy);

    // The label of point `index` of `item`, given by its components (c1, c2, c3) in the item's
    // input system and by its working values: in the same areas as markers, clipped at level 2 and
    // under the drawing lock.
    void DrawPointLabel(GraphBitmap& renderer, const PointLabelItem& item, double c1, double c2, double c3,
                        double angle, int index, std::span<const double> workingValues);
    // The text of that label (without drawing it): by the text source, in the number format and
    // style; `plane` is the point on the area's plane.
    std::string PointText(const GraphBitmap& renderer, const PointLabelItem& item, double c1, double c2, double c3,
                          Point2D plane, int index, std::span<const double> workingValues) const;

    int sameColourValue = 0;  // the owning item's colour, set before drawing
    int borderMode = 1;       // above 1: dark text gets the thick bordered variant

private:
    // Where DrawString puts a text: its box, its origin and angle, with the label's font selected.
    struct Placement;
    Placement Place(GraphBitmap& renderer, double angle, const std::string& text, double qx, double qy);
    // Writes the text with a border around its letters into the renderer's main layer, the text
    // box's top-left corner at (x, y); false (the memory-failure level raised) when the mask of
    // the letters cannot be made.
    bool DrawBorderedLabel(GraphBitmap& renderer, const std::string& text, int x, int y, int textWidth,
                           int textHeight, double angleRadians);

    CanvasFont boldFont_;  // the degree sign's font, made by CreateFonts
};

}  // namespace Brisol
