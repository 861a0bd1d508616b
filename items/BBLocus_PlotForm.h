#pragma once
// The blackbody locus item: the Planckian locus of the program's table, optionally with a grid of
// isotemperature lines and lines of constant Duv, with temperatures and Duv values numbered.
#include <array>
#include <vector>

#include "core/NonlinearGridPoint.h"
#include "core/S2d_fmap.h"
#include "items/NumericLabelForm.h"
#include "model/gLineProp.h"

namespace Brisol {

class BBLocus_PlotForm : public NumericLabelForm {
public:
    // Which numbers are drawn.
    enum NumberLabels : int { kDuvOnly = 0, kTemperatureOnly = 1, kDuvAndTemperature = 2 };

    BBLocus_PlotForm();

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
    double GetStandardFontSize() const override { return 7.0; }
    double GetStandardTickWidth() const override { return 2.0; }
    double GetStandardTickLength() const override { return 4.0; }
    double GetStandardLineWidth() const override { return 4.0; }

    // Every setting of the other item (the lists copied whole).
    void CopyFrom(const BBLocus_PlotForm& source);

    // Values outside 0 to 2 are clamped, so that the block always names a word the reader knows.
    void SetNumberLabels(int value);
    int GetNumberLabels() const { return numberLabels_; }

    // The temperature range and working list the last preparation chose.
    double LowTemperature() const { return low_; }
    double HighTemperature() const { return high_; }
    const NonlinearGridPoint& WorkingList() const { return working_; }

    bool gridOn = false;
    bool ownList = false;
    NonlinearGridPoint temperatures;  // temperatures and steps in K
    double duvStart = -0.01;
    double duvStep = 0.01;
    // The most Duv lines drawn (a file's larger count is read as this): far more than the plane
    // shows. Their grid holds a u and a v per line and Planckian table entry (about 5,000 entries
    // from 200 K up), 16 bytes each: at most 77 MiB over the whole table.
    static constexpr int kMaxDuvLines = 1000;
    int duvCount = 3;
    // The most parts a Duv step is divided into (a file's larger count is read as this), as many as
    // the item's editor offers: every part is a line across the whole grid.
    static constexpr int kMaxDuvSubdivisions = 20;
    int duvSubdivisions = 2;  // taken as at least 1
    bool reservedFlag = false;
    std::array<double, 4> reservedValues{0.0, 50000.0, -1.0, 1.0};
    gLineProp majorIsotemperature;
    gLineProp minorIsotemperature;
    gLineProp majorDuv;
    gLineProp minorDuv;

private:
    struct Grid;

    // Range and working list from the own list or the fixed one.
    void ChooseTemperatures();
    // The Duv grid over the Planckian table entries of the range: one row per Duv line.
    Grid BuildGrid() const;
    void DrawDuvLines(GraphBitmap& renderer, const Grid& grid);
    void DrawLocus(GraphBitmap& renderer);
    void DrawIsotemperatureLines(GraphBitmap& renderer, const Grid& grid);
    void DrawTemperatureNumbers(GraphBitmap& renderer, const Grid* grid);
    void DrawDuvNumbers(GraphBitmap& renderer, const Grid& grid);
    // CIE 1960 u, v to the item's plane.
    Point2D UvToPlane(double u, double v) const;
    // Draws a pixel line in a line style: nothing when the style is not visible.
    void DrawStyledLine(GraphBitmap& renderer, const gLineProp& style, const std::vector<Point2D>& plane);

    int numberLabels_ = kDuvAndTemperature;
    double low_ = 2000.0;
    double high_ = 20000.0;
    NonlinearGridPoint working_;
};

}  // namespace Brisol
