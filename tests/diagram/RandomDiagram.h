#pragma once
// Random diagrams for the data-file tests: settings, user graph areas and items of every kind, each
// with random values of every field its record keeps, and the comparison of a diagram with the one
// read back from its file. Fields that the file keeps with a few decimals get values those decimals
// hold exactly.
#include <memory>
#include <random>
#include <string>

namespace Brisol {

class ChromaDiagramProperty;
class ChromaticityFigure;
class ColorPlotData;
class GraphViewProperty;
class Multipoint_PlotData;
class NumericLabelForm;
class PlotPointString;
class PlotScaleAndArea;
class PointChromaData;
class RelativeSystemBase;
class RGBW_PlotData;
class gLineProp;

class RandomDiagram {
public:
    explicit RandomDiagram(unsigned seed) : engine_(seed) {}

    // Fills a new diagram: settings, up to four user areas and up to twelve items of random kinds;
    // with `everyKind`, one item of each kind in a random order.
    void Fill(ChromaticityFigure& diagram, bool everyKind = false);

private:
    bool Flag() { return Int(0, 1) == 1; }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
    // A multiple of 1/64 in [0, high]: exact in six decimals.
    double Sixths(int high) { return Int(0, high * 64) / 64.0; }
    std::string Name(int maxPieces);

    void FillStyle(GraphViewProperty& style);
    void FillBackground(ChromaDiagramProperty& background);
    void FillRelative(RelativeSystemBase& base);
    void FillRgbwValues(RGBW_PlotData& item);
    void FillArea(PlotScaleAndArea& area);
    void FillLabel(PlotPointString& label);
    void FillLine(gLineProp& line);
    void FillPointBody(PointChromaData& item);
    void FillMultipoint(Multipoint_PlotData& item);
    void FillNumericForm(NumericLabelForm& item);
    std::unique_ptr<ColorPlotData> MakeItem(int kind);

    std::mt19937 engine_;
};

// The data file of the diagram, without a comment.
std::string FileText(const ChromaticityFigure& diagram);

// Every field the file keeps of `saved` equals that of `loaded`, with gtest failures naming the
// field that differs.
void ExpectSameDiagram(const ChromaticityFigure& saved, const ChromaticityFigure& loaded);

}  // namespace Brisol
