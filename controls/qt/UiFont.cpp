/*
 * Builds QFonts from a face name and a cell height. The face is mapped onto an installed one
 * first, and a failed mapping answers false with the font untouched. The cell height becomes a
 * pixel size through the face's cell-per-em ratio. The control variant raises small sizes to a
 * floor.
 */
#include "controls/qt/UiFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/DpiScaling.h"
#include "platform/qt/FontCellHeight.h"

namespace Brisol {

bool CreateUiFont(QFont& font, const std::string& face, int height, int weight)
{
    const UiFontFace mapped = MapUiFontFace(face, weight);
    if (mapped.family.empty()) {
        return false;
    }
    QFont created(QString::fromStdString(mapped.family));
    if (!mapped.substitute.empty()) {
        created.setFamilies(QStringList{QString::fromStdString(mapped.family), QString::fromStdString(mapped.substitute)});
    }
    created.setWeight(static_cast<QFont::Weight>(mapped.weight));
    created.setStyleStrategy(QFont::PreferAntialias);
    // The sign of height is ignored, and 0 keeps the family's default size. A cell of 20 with a
    // ratio of 1.25 gives 16 pixels, and never less than 1.
    const int cell = std::abs(height);
    if (cell > 0) {
        const double perEm = CellPerEm(QString::fromStdString(mapped.family));
        created.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / perEm))));
    }
    // The caller's font changes only on success.
    font = created;
    return true;
}

bool CreateControlFont(QFont& font, const std::string& face, int height, int weight)
{
    if (!CreateUiFont(font, face, height, weight)) {
        return false;
    }
    // A font sized by points reports a pixel size of -1, so a font with height 0 is not raised.
    if (font.pixelSize() > 0 && font.pixelSize() < kSmallestControlPixels) {
        font.setPixelSize(kSmallestControlPixels);
    }
    return true;
}

void GetWindowDpiScale(double& x, double& y, const QWidget*)
{
    x = 1.0;
    y = 1.0;
}

}  // namespace Brisol
