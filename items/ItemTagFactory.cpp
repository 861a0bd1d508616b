/*
 * Maps the tag word that opens an item block to a newly made item of the matching kind. It
 * searches a constant table of tag and factory pairs from start to end. A tag that is not in the
 * table gives null, so the caller must check the result.
 */
#include "model/ItemTagFactory.h"

#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"

namespace Brisol {
namespace {

// One instantiation per item type lets the table hold plain function pointers with a single
// signature.
template <typename Item>
std::unique_ptr<ColorPlotData> Make()
{
    return std::make_unique<Item>();
}

struct ItemTag {
    std::string_view tag;
    std::unique_ptr<ColorPlotData> (*make)();
};

// One line per tag word; a kind may have more than one word.
constexpr ItemTag kItemTags[] = {
    {"RGBW", &Make<RGBW_PlotData>},
    {"MULTIPOINT", &Make<Multipoint_PlotData>},
    {"FREEPOINT", &Make<Multipoint_PlotData>},
    {"OVERLAP_AREA", &Make<Overlap_PlotData>},
    {"COLOR_DIFF", &Make<Difference_PlotData>},
    {"WAVELENGTH_FORM", &Make<SglWave_PlotForm>},
    {"COLORTEMP_FORM", &Make<BBLocus_PlotForm>},
    {"RGBW_EXT", &Make<RGBW_ExtendData>},
    {"MULTI_EXT", &Make<Multi_ExtendData>},
    {"MULTIPOINT_BUNDLE", &Make<MultipointBundle>},
};

}  // namespace

// Tags compare by exact, case-sensitive equality, and the first matching entry wins.
std::unique_ptr<ColorPlotData> CreateItemForTag(std::string_view tag)
{
    for (const ItemTag& entry : kItemTags) {
        if (entry.tag == tag) {
            return entry.make();
        }
    }
    return nullptr;
}

}  // namespace Brisol
