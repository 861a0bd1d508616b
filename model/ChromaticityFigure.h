#pragma once
// The diagram: its plot items (owned, in list order) and the diagram-wide settings that items read
// when they are prepared, and the configuration of an item's or area's colour-system engine from
// its relative-system record.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FloatRandomGen.h"

namespace Brisol {

class ColorPlotData;
class ColorSystemExchange;
class PlotPointMarking;
class RelativeSystemBase;

class ChromaticityFigure {
public:
    // Configuration chains through referenced RGBW items end at this depth.
    static constexpr int kMaxProfileDepth = 100;

    ChromaticityFigure();
    ~ChromaticityFigure();
    ChromaticityFigure(const ChromaticityFigure&) = delete;
    ChromaticityFigure& operator=(const ChromaticityFigure&) = delete;

    // The scale type of the current graph area, 0 when the diagram has none.
    int CurrentAreaScaleType() const { return 0; }

    // The first item with this static id, or null.
    ColorPlotData* FindItemById(int staticId) const;

    // Sets up `engine` for the relative record and the output scale type: the gain function, the
    // fixed lightness and the white for L*a*b* and L*C*h outputs, the HSV profile for HSV outputs,
    // only GainXyzSum for every other output. False when the record cannot be applied.
    bool ConfigureCoordinateProf(ColorSystemExchange& engine, const RelativeSystemBase& record, int outputScaleType,
                                 int depth = 0);
    // The fixed value, gain function, primaries, white and transfer curves of an HSV output.
    bool ConfigureHsvProfile(ColorSystemExchange& engine, const RelativeSystemBase& record, int depth);

    // A marker for a new point item that differs from the markers of the point items present,
    // drawn from the diagram's random generator (see DistinctMarker.h). `outlineMode` is the paint
    // mode every candidate gets.
    std::unique_ptr<PlotPointMarking> MakeDistinctMarker(int outlineMode, bool reseed, bool defaultsFirst);
    std::unique_ptr<PlotPointMarking> TryDistinctMarker(double threshold, bool& success, int outlineMode,
                                                        bool defaultsFirst);

    // The one way item lines reach the summary text (ChromaticityFigSummary.cpp): a normal summary
    // (mode 0) takes `piece` without its '{' and '[' marks, a batch summary (mode 1) without the
    // passages they open, any other mode nothing.
    void AppendSummaryText(std::string& text, std::string_view piece) const;

    int summaryMode = 0;        // 0 normal, 1 batch
    int significantDigits = 8;  // digits of real numbers in item summaries
    std::vector<std::unique_ptr<ColorPlotData>> items;
    FloatRandomGen random;  // seeded with 1
};

}  // namespace Brisol
