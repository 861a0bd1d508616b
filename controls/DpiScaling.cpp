#include "controls/DpiScaling.h"

#include <array>
#include <cmath>

#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"

namespace Brisol {

void WinDPI_Scaling::LoadProcessScale()
{
    const Point2D scale = ProcessDpiScale.Get();
    xScale = scale.x > 0.0 ? scale.x : 1.0;
    yScale = scale.y > 0.0 ? scale.y : 1.0;
}

int WinDPI_Scaling::ScaleX(double length) const
{
    return SaturatedRound(length * xScale);
}

int WinDPI_Scaling::ScaleY(double length) const
{
    return SaturatedRound(length * yScale);
}

UiFontFace MapUiFontFace(std::string_view face, int weight)
{
    constexpr std::string_view kSans = "Liberation Sans";
    constexpr std::string_view kJapanese = "Noto Sans CJK JP";
    if (face.empty()) {
        return {std::string(kSans), weight, std::string(kJapanese)};
    }
    // The compact face's cell is its em: sized by that cell, a face as low keeps the captions within
    // the rows made for it, with the Japanese face for the glyphs it lacks.
    if (face == "MS UI Gothic") {
        return {std::string(kSans), weight, std::string(kJapanese), 1.0};
    }
    if (face == "Arial") {
        return {std::string(kSans), weight, {}};
    }
    static constexpr std::array<std::string_view, 2> kJapaneseFaces{"Meiryo UI", "Yu Gothic UI"};
    for (const std::string_view japanese : kJapaneseFaces) {
        if (face == japanese) {
            return {std::string(kJapanese), weight, {}};
        }
        if (face.size() == japanese.size() + 9 && face.starts_with(japanese) && face.ends_with(" Semibold")) {
            return {std::string(kJapanese), 600, {}};
        }
    }
    return {std::string(face.substr(0, kMaxFaceNameLength)), weight, {}};
}

}  // namespace Brisol
