#pragma once
// The dialogs that a page or dialog opens from its own buttons. Each call takes the opener's values
// as a request and answers true with the answer filled on OK, false on Cancel (the answer then says
// nothing). A button whose dialog this build lacks is greyed: openers ask Exists first.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ColorTriple.h"
#include "model/ChromaticAdaptation.h"
#include "model/GraphFontStyle.h"
#include "model/RelativeSystemBase.h"
#include "model/RgbwPasteTable.h"
#include "model/gLineProp.h"

struct RgbwPreset;

namespace Brisol {

class ChromaticityFigure;
class RGBW_PlotData;

enum class NestedDialog {
    RgbwPasteForm,         // the order of the numbers pasted into one RGBW item
    RenderingColorSpace,   // the RGBW data page alone, on a graph area's rendering colour space
    ItemLabSet,            // the L*a*b* or HSV base of an item's input system
    GenericItemSelect,     // one item chosen from the diagram
    DominantWlWhite,       // the white point of the dominant-wavelength summary column
    RgbwMultiPaste,        // several RGBW items from the clipboard: the text's layout
    MultiRgbwGen,          // several RGBW items from the clipboard: their marks and lines
    MultipointMultiPaste,  // several Multipoint items from the clipboard: the text's layout
    SolidColor,            // one colour
    MacadamDivGen,         // the step of the automatic grid of MacAdam ellipse positions
    MultipointPasteForm,   // the layout of a table pasted from the clipboard
    WhitePosition,         // two or three numbers: a white point, or a Multipoint delimiter
    ChromaticFill,         // how the visible colours fill a point item
    TriangleShade,         // the corner colours of an RGBW item's triangle shade
    IntraSpace,            // the colour space and gamma of an RGBW item's intra-space fill
    LineStyle,             // one line style record
    StyleFont,             // a face, bold and italic (no size)
    MultiStdXyz,           // the reference white of XYZ and Lxy points and how it applies
    RgbDataSet,            // the primaries and white of RGB-level points
    SpectrumProp,          // the wavelength grid of spectral points
    LabBaseProp,           // the L*a*b* base of a graph area: its white and coordinate transform
    HsvBaseProp,           // the HSV base of a graph area: its primaries
    LabLightFactor,        // the factors of the lightness L* = f(a*, b*) of an L*a*b* base
    Adaptation,            // the two whites of a Data Transformation's chromatic adaptation
    BlackPoint,            // the black point an RGBW Data Transformation adds
};

struct RgbwPasteFormRequest {
    int scaleType = 0;
    bool whitePresent = true;
};

struct RgbwPasteFormAnswer {
    bool orderByColour = true;  // the numbers of one colour stand together
    bool lFirst = true;         // Lxy: L, x, y (true) or x, y, L
    int whiteMode = 2;          // 0 no white point, 1 white first, 2 white last
    bool whitePresent = true;
};

// A graph area's rendering colour space edited on the RGBW data page in its reduced form.
struct RenderingColorSpaceRequest {
    std::shared_ptr<const RGBW_PlotData> item;
    const std::vector<RgbwPreset>* presets = nullptr;
};

struct RenderingColorSpaceAnswer {
    std::shared_ptr<RGBW_PlotData> item;
};

struct ItemLabSetRequest {
    int scaleType = 5;  // 5 for L*a*b* and L*C*h, 8 or 9 for HSV
    RelativeSystemBase base;
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
    int ownId = -1;  // the edited item's static id
};

struct ItemLabSetAnswer {
    RelativeSystemBase base;
};

struct GenericItemSelectRequest {
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
    int chosenId = -1;
    int chosenPosition = -1;
    int excludedId = -1;  // the opener's own item
};

struct GenericItemSelectAnswer {
    int chosenId = -1;  // -1: no item
};

struct DominantWlWhiteRequest {
    double x = 0.0;
    double y = 0.0;
};

struct DominantWlWhiteAnswer {
    double x = 0.0;
    double y = 0.0;
};

struct RgbwMultiPasteRequest {
    bool threeCoordinates = false;  // the item's system gives three values a colour
};

struct RgbwMultiPasteAnswer {
    RgbwMultiPasteForm form;
    bool whitePresent = true;
};

// How the marks and lines of the items made from the clipboard are chosen.
struct MultiRgbwGenRecord {
    bool fillAllowed = true;  // random marks may be filled
    bool randomMarks = true;
    bool randomLines = true;
};

// Several Multipoint items from the clipboard: what the text carries and how the new items' marks
// and lines are chosen.
struct MultipointMultiPasteChoice {
    bool fillAllowed = true;  // random marks may be filled
    bool names = true;        // each line (each column when transposed) starts with the item's name
    bool randomMarks = true;
    bool randomLines = true;
    bool transpose = false;   // one item per column
};

struct MultipointMultiPasteRequest {
    // One letter per component of a point of the edited item, for the example; empty: no example.
    std::string letters;
    // The dialog starts with names on and transpose off, whatever this says.
    MultipointMultiPasteChoice preset;
};

struct SolidColorRequest {
    std::uint32_t colour = 0;  // 0x00BBGGRR
    // The dialog paints its own background in the colour being edited (the options' dialog colour).
    bool paintBackgroundInColour = false;
};

struct SolidColorAnswer {
    std::uint32_t colour = 0;
};

// How a table's components are named in the paste form's examples: `charsPerName` characters a
// component (1 or 2), one name after the other.
struct PasteLayout {
    int components = 0;
    int charsPerName = 1;
    std::string names;
};

struct MultipointPasteFormRequest {
    std::optional<PasteLayout> layout1;
    std::optional<PasteLayout> layout2;  // a second arrangement ("xyL"), shown by choice
    bool firstLayout = true;
    int mode = 0;  // 0 replace, 1 append, 2 append after a delimiter
};

struct MultipointPasteFormAnswer {
    int form = 1;  // 1: A, one point per line; 0: B, one component per line
    int mode = 0;
};

// The automatic grid of MacAdam ellipse positions: 6 x divisions lines per axis, magnification step.
struct MacadamDivGenAnswer {
    int divisions = 4;
    int step = 4;
};

// Two or three numbers under their captions, with the standard illuminants offered (a white point)
// or with the "rewrite the data" check (a delimiter).
struct WhitePositionRequest {
    std::array<double, 3> values{};
    std::array<std::string, 3> captions;
    int count = 2;  // 2 or 3
    bool illuminantList = false;
    bool rewrite = false;
    std::string caption;  // empty: the dialog's own
};

// A white point x, y offered with the standard illuminants.
inline WhitePositionRequest WhitePointRequest(double x, double y)
{
    WhitePositionRequest request;
    request.values = {x, y, 0.0};
    request.captions = {"x", "y", ""};
    request.illuminantList = true;
    return request;
}

struct WhitePositionAnswer {
    std::array<double, 3> values{};
    bool rewrite = false;
};

// The visible-colour fill of a point item.
struct ChromaticFillRecord {
    double density = 1.0;
    bool centreWhity = false;
    int mixRatio = 0;  // 0, 1 or 2
    int paintGain = 0;
    int gainMinimum = -2;  // the ends of the gain bar, not edited
    int gainMaximum = 2;
    bool cielabClip = false;
    double whiteX = 0.3127;
    double whiteY = 0.3290;
    bool centreMonoColour = false;
};

struct ChromaticFillRequest {
    ChromaticFillRecord fill;
    bool gamutItem = false;  // an RGBW item: no centre mono colour
};

// Three corners of three bytes each: blue, green, red.
using ShadeCorners = std::array<std::array<std::uint8_t, 3>, 3>;

struct TriangleShadeRecord {
    ShadeCorners corners{{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}};
};

struct IntraSpaceRecord {
    int colourSpace = 0;  // 0 default, 1 graph area, 2 item
    bool lightnessFixed = true;
    bool hatchOutOfGamut = true;
    bool maximumLuminance = false;
    int gammaForm = 0;  // 0 sRGB, 1 2.2, 2 the gamma value
    double gammaValue = 1.6;
};

struct LineStyleRequest {
    gLineProp line;
    std::string caption;  // empty: "Line Style"
};

struct StyleFontRecord {
    std::string faceName;
    bool bold = false;
    bool italic = false;
};

// The reference white of XYZ or Lxy points and whether the values become L*a*b* against it.
struct MultiStdXyzRecord {
    std::array<double, 3> normal{};
    int mode = 0;  // XyzStdValApply
    bool displayWhite = false;
};

// The settings of RGB-level or spectral points, edited for the item `ownId`.
struct PointSystemRequest {
    RelativeSystemBase base;
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
    int ownId = -1;
    int mode = 0;  // XyzStdValApply
    std::string title;  // empty: the dialog's own
};

struct PointSystemAnswer {
    RelativeSystemBase base;
    int mode = 0;
};

// A graph area's L*a*b* base, edited on a copy; the coordinate-transform controls show or not.
struct LabBasePropRequest {
    RelativeSystemBase base;
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
    bool transformControls = true;
    int ownId = -1;  // an item's own static id, left out of the item list; -1 for a graph area
};

// A graph area's HSV base, edited on a copy.
struct HsvBasePropRequest {
    RelativeSystemBase base;
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
    int ownId = -1;  // an item's own static id, left out of the item list; -1 for a graph area
    std::string caption{};  // empty: the dialog's own
};

// The lightness factors of an L*a*b* base: a0, b0 and c1 to c6 of
// L* = c1 da^2 + c2 da db + c3 db^2 + c4 da + c5 db + c6, typed in or following a Multipoint item.
struct LabLightFactorRecord {
    std::array<double, 8> factors{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 100.0};
    bool fromItem = false;
    int itemId = 0;  // the Multipoint item's static id
};

struct LabLightFactorRequest {
    LabLightFactorRecord factors;
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
};

// The whites of a chromatic adaptation; `rgbw` (request only) offers the source item's own white.
struct AdaptationRecord {
    bool rgbw = false;
    bool whiteFromSource = false;
    WhiteForm whiteForm = WhiteForm::Chromaticity;
    Tristimulus sourceWhite{};
    Tristimulus targetWhite{};
};

// A black point as X, Y, Z and the way it is added (`BlackCorrectionMode`).
struct BlackPointRecord {
    ColorTriple blackXyz;
    int blackMode = 0;
};

class NestedDialogPort {
public:
    virtual ~NestedDialogPort() = default;
    virtual bool Exists(NestedDialog dialog) const = 0;

    virtual bool RgbwPasteForm(const RgbwPasteFormRequest& request, RgbwPasteFormAnswer& answer) = 0;
    virtual bool RenderingColorSpace(const RenderingColorSpaceRequest& request, RenderingColorSpaceAnswer& answer) = 0;
    virtual bool ItemLabSet(const ItemLabSetRequest& request, ItemLabSetAnswer& answer) = 0;
    virtual bool GenericItemSelect(const GenericItemSelectRequest& request, GenericItemSelectAnswer& answer) = 0;
    virtual bool DominantWlWhite(const DominantWlWhiteRequest& request, DominantWlWhiteAnswer& answer) = 0;
    virtual bool RgbwMultiPaste(const RgbwMultiPasteRequest& request, RgbwMultiPasteAnswer& answer) = 0;
    virtual bool MultiRgbwGen(const MultiRgbwGenRecord& request, MultiRgbwGenRecord& answer) = 0;
    virtual bool MultipointMultiPaste(const MultipointMultiPasteRequest& request,
                                      MultipointMultiPasteChoice& answer) = 0;
    virtual bool SolidColor(const SolidColorRequest& request, SolidColorAnswer& answer) = 0;
    virtual bool MacadamDivGen(MacadamDivGenAnswer& answer) = 0;
    virtual bool MultipointPasteForm(const MultipointPasteFormRequest& request, MultipointPasteFormAnswer& answer) = 0;
    virtual bool WhitePosition(const WhitePositionRequest& request, WhitePositionAnswer& answer) = 0;
    virtual bool ChromaticFill(const ChromaticFillRequest& request, ChromaticFillRecord& answer) = 0;
    virtual bool TriangleShade(const TriangleShadeRecord& request, TriangleShadeRecord& answer) = 0;
    virtual bool IntraSpace(const IntraSpaceRecord& request, IntraSpaceRecord& answer) = 0;
    virtual bool LineStyle(const LineStyleRequest& request, gLineProp& answer) = 0;
    virtual bool StyleFont(const StyleFontRecord& request, StyleFontRecord& answer) = 0;
    virtual bool MultiStdXyz(const MultiStdXyzRecord& request, MultiStdXyzRecord& answer) = 0;
    virtual bool RgbDataSet(const PointSystemRequest& request, PointSystemAnswer& answer) = 0;
    virtual bool SpectrumProp(const PointSystemRequest& request, PointSystemAnswer& answer) = 0;
    virtual bool LabBaseProp(const LabBasePropRequest& request, RelativeSystemBase& answer) = 0;
    virtual bool HsvBaseProp(const HsvBasePropRequest& request, RelativeSystemBase& answer) = 0;
    virtual bool LabLightFactor(const LabLightFactorRequest& request, LabLightFactorRecord& answer) = 0;
    virtual bool Adaptation(const AdaptationRecord& request, AdaptationRecord& answer) = 0;
    virtual bool BlackPoint(const BlackPointRecord& request, BlackPointRecord& answer) = 0;
};

}  // namespace Brisol
