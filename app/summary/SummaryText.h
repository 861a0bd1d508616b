#pragma once
// The one builder of the summary text, for the desktop program and the batch jobs alike: the
// summary options as stored, the head's file line and the moment of its date line.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

class ChromaticityFigure;
class GraphBitmap;
struct SummaryOptions;

struct SummaryRequest {
    std::string versionText;
    std::string dataPath;          // the diagram's file
    bool plottedOnly = false;      // skip items that are not plotted
    int itemIndex = -1;            // list position of the one item to summarise; -1: all
    std::optional<std::time_t> time;  // the date line's moment; unset: now
};

// "File :\t" and `path`, or "-" for a diagram that has no file of its own.
std::string SummaryFileLine(std::string_view path);

// Sets the diagram's significant digits from `options`, deselects every item and makes the text
// with the prepared `renderer`; nothing when the text cannot be made.
std::optional<std::string> BuildSummaryText(ChromaticityFigure& diagram, GraphBitmap& renderer,
                                            const SummaryOptions& options, const SummaryRequest& request);

}  // namespace Brisol
