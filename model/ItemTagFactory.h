#pragma once
// The item class that the tag word of an item record of the data file stands for.
#include <memory>
#include <string_view>

namespace Brisol {

class ColorPlotData;

// A new item (with its defaults) of the kind that `tag` names; null for a word that names no item
// kind this program reads.
std::unique_ptr<ColorPlotData> CreateItemForTag(std::string_view tag);

}  // namespace Brisol
