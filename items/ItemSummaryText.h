#pragma once
// The text of one item's summary as its WriteSummary builds it: pieces of the full summary only,
// pieces of every summary, and numbers written with the item's number format.
#include <string>
#include <string_view>

#include "core/CFormat.h"
#include "model/ColorPlotData.h"

namespace Brisol {

class ChromaticityFigure;

class ItemSummaryText {
public:
    ItemSummaryText(ColorPlotData& item, const ChromaticityFigure& diagram, std::string& text);

    // A piece of the full summary only (see AppendDirectSummaryPiece).
    void Direct(std::string_view piece) const;
    // A piece of every summary, through the diagram's summary text.
    void Part(std::string_view piece) const;
    // `pattern` formatted with every "%.15g" replaced by the item's number format.
    template <typename... Values>
    std::string Format(const char* pattern, Values... values) const
    {
        return CFormat(item_.ApplyNumberFormat(pattern).c_str(), values...);
    }

private:
    ColorPlotData& item_;
    const ChromaticityFigure& diagram_;
    std::string& text_;
};

}  // namespace Brisol
