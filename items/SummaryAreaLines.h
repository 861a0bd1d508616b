#pragma once
// The area lines of point-item summaries: the line after each run with an area, and the line of
// the total. Their "%.15g" take the item's number format.
#include <string>

namespace Brisol {

class ChromaDataSummaryConv;
class ColorPlotData;

// "\t[area=\t%.15g", then, when the summary has a reference (NTSC) area above 0, the ratio to it,
// in percent with the summary's percent option; ends with an empty line.
std::string SummaryRunAreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double area);

// "\n\t[Total Area=\t%.15g", with the ratio to the reference area when that is not 0.
std::string SummaryTotalAreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double total);

}  // namespace Brisol
