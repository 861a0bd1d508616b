// The RGBW Data Transformation item's lines in the summary text: the source, the adaptation or
// black correction, optional matrices, then the RGBW item's own lines.
#include <string_view>

#include "core/CFormat.h"
#include "core/MMatrixUt.h"
#include "items/ExtendPlotItem.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// These are indices into summaryFlags for the four columns this item adds after the RGBW item's
// columns. The `column` test checks the flag count before asking whether a flag is selected.
enum ExtendSummaryColumn : int { kAdaptedValues = 4, kBlackValue = 5, kRgbToXyz = 6, kXyzToRgb = 7 };

// Indexed by blackMode from 0 to 3. Any other mode prints no black-mode line.
constexpr const char* kBlackModeLines[] = {
    "\t\tBlack point add on RGB Primary\n",
    "\t\tBlack point add :Maintain white point\n",
    "\t\tBlack point add : Maintain Primary color\n",
    "\t\tMaintain Primary chromaticity and white luminance\n",
};

}  // namespace

int RGBW_ExtendData::GetSummaryItemNames(std::vector<std::string>& names) const
{
    // The four names are appended after the RGBW item's names, and the RGBW item's return value is
    // passed on unchanged.
    const int answer = RGBW_PlotData::GetSummaryItemNames(names);
    names.emplace_back(" ChromaAdaption : transformed valeu");
    names.emplace_back(" Black shift: black value");
    names.emplace_back(" Black shift: RGB to XYZ matrix");
    names.emplace_back(" Black shift: XYZ to RGB matrix");
    return answer;
}

// Writes this item's lines, then appends the RGBW item's own summary. It returns false before
// those base lines when there is no diagram, the source is missing, adaptation uses a white form
// other than chromaticity, or the source white fails.
bool RGBW_ExtendData::WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text)
{
    if (summary.diagram == nullptr) {
        return false;
    }
    ChromaticityFigure& diagram = *summary.diagram;
    // Lines of the full output only; data lines through the diagram's filter.
    const auto full = [&](std::string_view piece) {
        if (diagram.summaryMode == 0) {
            diagram.AppendSummaryText(text, piece);
        }
    };
    const auto passed = [&](std::string_view piece) { diagram.AppendSummaryText(text, piece); };
    // The item's number format is applied to the pattern before the values are formatted into it.
    const auto format = [&](const char* pattern, auto... values) {
        const std::string applied = ApplyNumberFormat(pattern);
        return CFormat(applied.c_str(), values...);
    };
    const auto column = [&](int flag) { return summaryFlags.Count() > flag && summaryFlags.IsSelected(flag); };

    RGBW_PlotData* source = FindSourceItem(diagram);
    if (source == nullptr) {
        // errorText here holds the message FindSourceItem just set.
        full(errorText + "\n");
        return false;
    }
    // The line shows the source id itself, not its number in the diagram.
    full(CFormat("\t\tSource Data :\tNo.%d\t%s\n", sourceId, source->name.c_str()));
    if (adaptationOn) {
        if (whiteForm != WhiteForm::Chromaticity) {
            return false;
        }
        Tristimulus white = sourceWhite;
        if (whiteFromSource) {
            bool failed = false;
            white = GetSourceWhite(source, failed);
            if (failed) {
                return false;
            }
        }
        full(format("\t\tBradford Transform\t%.15g\t%.15g\t--->\t%.15g\t%.15g\n\n", white[0], white[1],
                    targetWhite[0], targetWhite[1]));
        if (column(kAdaptedValues)) {
            // Entries outside the matrix dimensions read as 0, so a matrix that was never built
            // prints as zeros.
            const auto entry = [this](int i, int j) {
                return i < adaptation.Rows() && j < adaptation.Columns() ? adaptation(i, j) : 0.0;
            };
            const char* rows[] = {"\t\t\tX\t\t%.15g\t%.15g\t%.15g\tXs\n", "\t\t\tY\t=\t%.15g\t%.15g\t%.15g\tYs\n",
                                  "\t\t\tZ\t\t%.15g\t%.15g\t%.15g\tZs\n"};
            full("\n");
            for (int i = 0; i < 3; ++i) {
                full(format(rows[i], entry(i, 0), entry(i, 1), entry(i, 2)));
            }
            full("\n");
        }
    }
    if (blackMode >= 0 && blackMode < 4) {
        full(kBlackModeLines[blackMode]);
    }
    if (column(kBlackValue)) {
        full(format("\n\t\t\tBK=\t%.15g\t%.15g\t%.15g\n", blackXyz.first, blackXyz.second, blackXyz.third));
    }
    if (column(kRgbToXyz) || column(kXyzToRgb)) {
        // The item's RGB system: the columns are its primaries R, G, B.
        ColorTriple r, g, b, w, k;
        ComputePrimariesXYZ(r, g, b, w, k);
        MMatrixUt rgbToXyz;
        // Row i holds component i of the R, G and B primaries, so each primary fills one column.
        rgbToXyz.Set3x3(r.first, g.first, b.first, r.second, g.second, b.second, r.third, g.third, b.third);
        const double black[] = {blackXyz.first, blackXyz.second, blackXyz.third};
        if (column(kRgbToXyz)) {
            const char* rows[] = {"\t\t{\t{X\t{\t%.15g\t%.15g\t%.15g\t[R\t{\t%.15g\n",
                                  "\t\t{\t{Y\t{=\t%.15g\t%.15g\t%.15g\t[G\t{+\t%.15g\n",
                                  "\t\t{\t{Z\t{\t%.15g\t%.15g\t%.15g\t[B\t{\t%.15g\n"};
            full("\n");
            for (int i = 0; i < 3; ++i) {
                // The blank line before the block goes through `full`, but the matrix rows go
                // through `passed`.
                passed(format(rows[i], rgbToXyz(i, 0), rgbToXyz(i, 1), rgbToXyz(i, 2), black[i]));
            }
            passed("\n");
        }
        if (column(kXyzToRgb)) {
            // A singular system inverts to nothing: its rows print as zeros.
            MMatrixUt xyzToRgb = rgbToXyz;
            if (xyzToRgb.Invert() == 0.0) {
                xyzToRgb.SetZero();
            }
            const char* rows[] = {"\t\t{\t{R\t{\t%.15g\t%.15g\t%.15g\t[X\t%+.15g\n",
                                  "\t\t{\t{G\t{=\t%.15g\t%.15g\t%.15g\t[Y\t%+.15g\n",
                                  "\t\t{\t{B\t{\t%.15g\t%.15g\t%.15g\t[Z\t%+.15g\n"};
            full("\n");
            for (int i = 0; i < 3; ++i) {
                // The last column prints the negated black component of the same row, with its
                // sign forced by %+.
                passed(format(rows[i], xyzToRgb(i, 0), xyzToRgb(i, 1), xyzToRgb(i, 2), -black[i]));
            }
            passed("\n");
        }
    }
    // Whenever this point is reached, the RGBW item's lines follow this item's lines.
    return RGBW_PlotData::WriteSummary(summary, renderer, text);
}

}  // namespace Brisol
