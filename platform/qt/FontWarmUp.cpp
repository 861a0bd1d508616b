#include "platform/qt/FontWarmUp.h"

#include <QString>
#include <system_error>

#include "platform/Canvas.h"
#include "platform/qt/FillPoolPainting.h"
#include "platform/qt/FontCellHeight.h"

namespace Brisol {

std::jthread StartFontWarmUp()
{
    try {
        // Measuring the canvas's default face fills the font database, opens the face and keeps
        // its cell ratio for the canvas; meanwhile the pool's threads start and paint once.
        return std::jthread([] { WarmUpFillPool([] { CellPerEm(QString::fromStdString(CanvasFont{}.face)); }); });
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace Brisol
