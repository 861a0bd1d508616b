#pragma once
// The form's graph-area box as rows of texts, and the default-area rule. Qt-free.
#include <string>
#include <vector>

namespace Brisol {

class ChromaticityFigure;
class PlotScaleAndArea;

// The scale keyword the box shows beside an area: its scale type's, except that a polar L*a*b*
// area shows L*C*h's and a CIE 1931 x,y area seen by the 10-degree observer shows CIE 1964 x,y's.
std::string DisplayedScaleKeyword(const PlotScaleAndArea& area);

struct AreaComboRow {
    std::string name;
    std::string keyword;
};
// One row per graph area, in list order.
std::vector<AreaComboRow> AreaComboRows(const ChromaticityFigure& diagram);

// The current area is one of the three default areas at the end of the list.
bool IsDefaultAreaCurrent(const ChromaticityFigure& diagram);

}  // namespace Brisol
