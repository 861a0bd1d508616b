/*
 * Builds a diagram's summary text from the stored options and one request. The options set the
 * diagram's digits and the text options; the request adds the title, the file line, the item, the
 * plotted-only filter and the time. The diagram then makes the text with the prepared renderer.
 */
#include "app/summary/SummaryText.h"

#include "model/ChromaticityFigure.h"
#include "model/SummaryOptions.h"
#include "model/SummaryTextOptions.h"

namespace Brisol {

namespace {

// The name a diagram made by New carries until it is saved.
constexpr std::string_view kNewDataName = "newDataFile.vkd";

}  // namespace

std::string SummaryFileLine(std::string_view path)
{
    // An empty path and the new-diagram name both give "File :\t-"; any other path is printed as
    // given.
    return "File :\t" + std::string(path.empty() || path == kNewDataName ? "-" : path);
}

std::optional<std::string> BuildSummaryText(ChromaticityFigure& diagram, GraphBitmap& renderer,
                                            const SummaryOptions& options, const SummaryRequest& request)
{
    // Both changes are made to the diagram itself and remain even when the text cannot be made.
    diagram.significantDigits = options.digits;
    diagram.DeselectAllItems();
    SummaryTextOptions textOptions;
    options.ApplyTo(textOptions);
    textOptions.title = request.versionText;
    textOptions.fileLine = SummaryFileLine(request.dataPath);
    textOptions.itemIndex = request.itemIndex;
    textOptions.plottedOnly = request.plottedOnly;
    textOptions.time = request.time;
    std::string text;
    if (!diagram.MakeSummaryText(renderer, text, textOptions)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace Brisol
