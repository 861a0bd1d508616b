#pragma once
// The texts that fill the option combo boxes of the dialogs; a text's position is the value it
// stands for. Constant data: usable from any static initialisation.
#include <array>
#include <string_view>

namespace Brisol {

// Graph-area accuracy modes of the input options.
inline constexpr std::array<std::string_view, 3> kAccuracyModeNames = {
    "1: DirectValue", "2: AutoModify", "3:FixedStep"};

// How the L*a*b* base turns two-dimensional data into colours.
inline constexpr std::array<std::string_view, 5> kLabBaseTransformNames = {
    "0:  No Transformation( 2D data have no image)", "1: Transformation by Fixed Lightness",
    "2: Transforms by R^2+G^2+B^2 = 1", "3: Transforms by maximum R,G,B=1 ( Gamut )",
    "4: L = f(a,b). <-- does not yet support."};

// Point marker shapes; 1 to 9 begin with a blank to line up with "10".
inline constexpr std::array<std::string_view, 10> kMarkerShapeNames = {
    " 1: Circle", " 2: Square", " 3: Triangle", " 4: X", " 5:asterisk", " 6: Star3", " 7: Star5", " 8: Star6",
    " 9: Hexagon", "10: Pentagon"};

// How an item is drawn: lines, colour fill or both.
inline constexpr std::array<std::string_view, 3> kDrawingFormNames = {"1: Line&ColorFill", "2: Line", "3: ColorFill"};

// Fill kinds of an item's area.
inline constexpr std::array<std::string_view, 4> kFillKindNames = {"1: SOLID", "2:Background", "3:Triangle Shade",
                                                                  "4:IntraSpace"};

// Where a point label takes its text from.
inline constexpr std::array<std::string_view, 6> kLabelTextSourceNames = {
    "1: Graph Chroma-Axis",     "2: Name Label", "3: Option Value", "4: Original Chroma-Axis",
    "5: No. of chromaticity point", "6: ---  No String ---"};

// How a point label writes its two numbers.
inline constexpr std::array<std::string_view, 3> kLabelNumberFormNames = {"1: (0.XXX , 0.XXX)", "2: 0.XXX , 0.XXX",
                                                                         "3: 0.XXX  0.XXX"};

// Which way a point label stands from its point.
inline constexpr std::array<std::string_view, 4> kLabelDirectionNames = {"1: Horizontal", "2: Radius",
                                                                        "3: Horizontal Fit", "4: Cetnter of All"};

// Marks along the wavelength scale of a locus.
inline constexpr std::array<std::string_view, 3> kWavelengthMarkStyleNames = {"0: non", "1: Dot", "2: Bar"};

}  // namespace Brisol
