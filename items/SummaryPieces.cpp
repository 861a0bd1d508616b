/*
 * Builds item summary pieces: mode 0 pieces are copied without their bracket marks, and area lines
 * add a ratio to the reference area when the summary has one.
 */
#include "items/SummaryPieces.h"

#include <algorithm>
#include <iterator>

#include "core/CFormat.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"

namespace Brisol {

namespace {

// `plain` alone, or `withRatio` with the value and its ratio to the reference area.
std::string AreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double value, bool ratio,
                     const char* plain, const char* withRatio, const char* withPercent)
{
    // Each format passes through the item's number format first, so %.15g follows the item's
    // setting.
    if (!ratio) {
        return CFormat(item.ApplyNumberFormat(plain).c_str(), value);
    }
    // Percent gives value * 100 / reference: an area of 0.1 against 0.2 prints 50.
    if (summary.areaPercent) {
        return CFormat(item.ApplyNumberFormat(withPercent).c_str(), value, value * 100.0 / summary.referenceArea);
    }
    return CFormat(item.ApplyNumberFormat(withRatio).c_str(), value, value / summary.referenceArea);
}

}  // namespace

void AppendDirectSummaryPiece(const ChromaticityFigure& diagram, std::string& text, std::string_view piece)
{
    // In any other mode the piece is dropped.
    if (diagram.summaryMode == 0) {
        std::remove_copy_if(piece.begin(), piece.end(), std::back_inserter(text),
                            [](char c) { return c == '[' || c == '{'; });
    }
}

std::string SummaryRunAreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double area)
{
    // Run lines take a ratio only for a reference area above 0, while total lines take one for any
    // non-zero area.
    return AreaLine(item, summary, area, summary.referenceArea > 0.0, "\t[area=\t%.15g\n\n",
                    "\t[area=\t%.15g\t[NTSC Ratio=\t%.15g\n\n", "\t[area=\t%.15g\t[NTSC Ratio=\t%.15g%%\n\n");
}

std::string SummaryTotalAreaLine(ColorPlotData& item, const ChromaDataSummaryConv& summary, double total)
{
    return AreaLine(item, summary, total, summary.referenceArea != 0.0, "\n\t[Total Area=\t%.15g\n",
                    "\n\t[Total Area=\t%.15g\t[NTSC Ratio=\t%.15g\n",
                    "\n\t[Total Area=\t%.15g\t[NTSC Ratio=\t%.15g%%\n");
}

}  // namespace Brisol
