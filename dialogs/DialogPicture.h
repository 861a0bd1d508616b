#pragma once
// A dialog's own drawing as a list of primitives that its logic makes and a thin painter draws, so
// that tests read what is drawn without a screen. Fonts are given as the program makes them: a
// face and a cell height in pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace Brisol {

struct PictureText {
    std::string text;
    std::string face;
    int height = 0;   // cell height in pixels
    int weight = 400;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    int x = 0;  // top left of the text
    int y = 0;
};

struct PictureDisc {
    int x = 0;  // centre
    int y = 0;
    int radius = 0;
    std::uint32_t colour = 0;
    int ring = 0;  // 0: filled; otherwise an unfilled circle drawn with a pen this wide
};

struct PicturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

struct PicturePolyline {
    std::vector<PicturePoint> points;
    int width = 1;
    std::uint32_t colour = 0;
    bool filled = false;  // a closed polygon filled in the colour, outlined only when width > 0
};

struct DialogPicture {
    std::vector<PictureText> texts;
    std::vector<PictureDisc> discs;
    std::vector<PicturePolyline> polylines;
};

}  // namespace Brisol
