#pragma once
// The diagram: its plot items (owned, in list order) and the diagram-wide settings that items read
// when they are prepared, and the configuration of an item's or area's colour-system engine from
// its relative-system record.
#include <memory>
#include <vector>

namespace Brisol {

class ColorPlotData;
class ColorSystemExchange;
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

    int significantDigits = 8;  // digits of real numbers in item summaries
    std::vector<std::unique_ptr<ColorPlotData>> items;
};

}  // namespace Brisol
