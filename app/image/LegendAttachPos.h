#pragma once
// The legend attach-position dialog's buttons: twelve places along the edges of the main picture
// where "Main+Legend" pastes the legend, each with its position code (1 to 12) and its place on a
// 4 x 4 grid whose outer ring stands for the picture's edges. Qt-free.
#include <array>

namespace Brisol {

struct LegendAttachButton {
    int id;       // the button's control id
    int position; // the attach position it chooses
    int row;      // 0 top .. 3 bottom
    int column;   // 0 left .. 3 right
    unsigned caption;  // string id of its caption; 0 for none
};

inline constexpr std::array<LegendAttachButton, 12> kLegendAttachButtons{{
    {1260, 1, 0, 0, 482},
    {1266, 5, 0, 1, 0},
    {1264, 7, 0, 2, 0},
    {1261, 2, 0, 3, 484},
    {1268, 6, 1, 0, 0},
    {1269, 8, 1, 3, 0},
    {1270, 10, 2, 0, 0},
    {1271, 12, 2, 3, 0},
    {1262, 3, 3, 0, 483},
    {1267, 9, 3, 1, 0},
    {1265, 11, 3, 2, 0},
    {1263, 4, 3, 3, 485},
}};

// The dialog's caption (string 481).
inline constexpr unsigned kLegendAttachCaption = 481;

}  // namespace Brisol
