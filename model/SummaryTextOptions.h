#pragma once
// What the caller of ChromaticityFigure::MakeSummaryText chooses: the head's texts, which items
// are summarised and the options the item summaries read.
#include <ctime>
#include <optional>
#include <string>

namespace Brisol {

struct SummaryTextOptions {
    std::string title;              // the head's "Summary :" line
    std::string fileLine;           // "File :\t" and the path, or "-"
    bool numberByStaticId = false;  // items numbered by static id, else by list position
    int itemIndex = -1;             // list position of the one item to summarise; any other value: all
    bool withoutHeader = false;     // only the date line of the head
    bool plottedOnly = false;       // skip items whose plot flag is off
    bool jisCct = false;
    bool xyzForm = false;
    bool areaPercent = false;
    std::optional<std::time_t> time;  // the moment of the "Date :" line; unset: now
};

}  // namespace Brisol
