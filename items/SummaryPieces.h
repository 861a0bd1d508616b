#pragma once
// Pieces of the item summaries: how a piece for the full summary only reaches the text, and the
// area lines of point items (the line after each run with an area, and the line of the total; their
// "%.15g" take the item's number format).
#include <string>
#include <string_view>

namespace Brisol {

class ChromaDataSummaryConv;
class ChromaticityFigure;
class ColorPlotData;

// A piece of the full summary (mode 0) only: appended without its '[' and '{' marks; in the batch
// summary (mode 1) nothing.
void AppendDirectSummaryPiece(const ChromaticityFigure& diagram, std::string& text, std::string_view piece);

// "\t[area=\t%.15g", then, when the summary has a reference (NTSC) area above 0, the ratio to it,
// in percent with the summary's percent option; ends with an empty line.
std::string SummaryRunAreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double area);

// "\n\t[Total Area=\t%.15g", with the ratio to the reference area when that is not 0.
std::string SummaryTotalAreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double total);

}  // namespace Brisol
