#pragma once
// The spectrum locus item: the locus of the current standard observer from its first to its last
// tabulated wavelength, closed by the straight purple line, with wavelengths numbered and marked
// along it.
#include <vector>

#include "core/ColorSystemExchange.h"
#include "core/NonlinearGridPoint.h"
#include "items/NumericLabelForm.h"

namespace Brisol {

class NumberSeries;

class SglWave_PlotForm : public NumericLabelForm {
public:
    SglWave_PlotForm();

    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void DrawLines(GraphBitmap& renderer) override;
    void DrawMarksAndLabels(GraphBitmap& renderer) override;
    std::uint8_t GetFreeBlueLevel() override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    void SetDefaults() override;
    double GetStandardFontSize() const override { return 10.0; }
    double GetStandardTickWidth() const override { return 4.0; }
    double GetStandardTickLength() const override { return 3.0; }
    double GetStandardLineWidth() const override { return 4.0; }

    // The automatic list of numbered wavelengths for a scale type: 450 to 650 nm on CIE 1931 x,y,
    // 440 to 660 nm on the u,v and u',v' planes, 440 to 640 nm elsewhere, every 10 nm up to the
    // last row, which is the upper end.
    static std::vector<double> AutomaticWavelengths(int scaleType);

    bool automaticList = true;
    NonlinearGridPoint wavelengths;  // wavelengths and steps in nm
    double markSize = 1.0;
    ColorSystemExchange::PlaneMapper planeMapper = nullptr;  // remembered by the preparation

private:
    // One numbered or intermediate position p (nm) on the locus tables: its mark and text. The
    // text goes outside the locus, or inside where it does not fit `series` there, or is left out.
    void DrawPosition(GraphBitmap& renderer, const std::vector<double>& x, const std::vector<double>& y,
                      const Point2D& reference, double p, bool numbered, NumberSeries& series);
};

}  // namespace Brisol
