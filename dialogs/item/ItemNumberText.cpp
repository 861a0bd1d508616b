// Item numbers by static id or list position.
#include "dialogs/item/ItemNumberText.h"

#include "core/CFormat.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"

namespace Brisol {

int ItemPosition(const ChromaticityFigure* diagram, int staticId)
{
    if (diagram == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < diagram->items.size(); ++i) {
        if (diagram->items[i] != nullptr && diagram->items[i]->staticId == staticId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string ItemNumberText(const ChromaticityFigure* diagram, bool numberByStaticId, int id)
{
    if (id < 0) {
        return {};
    }
    if (numberByStaticId) {
        return CFormat("%d", id);
    }
    const int position = ItemPosition(diagram, id);
    return position < 0 ? std::string() : CFormat("%d", position);
}

std::string OwnNumberText(const ChromaticityFigure* diagram, bool numberByStaticId, int staticId)
{
    return CFormat("No.%d", numberByStaticId ? staticId : ItemPosition(diagram, staticId));
}

}  // namespace Brisol
