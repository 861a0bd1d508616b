#pragma once
// The display scale through which dialogs and controls scale their pixel constants, and the faces
// of the fonts they build.
//
// The toolkit already scales logical pixels to the screen, and every length of the dialogs is given
// in logical pixels at 96 dpi; so the measured scale is (1, 1) and nothing is scaled twice. The
// compact factors that owners apply on top stay theirs.
#include <string>
#include <string_view>

namespace Brisol {

class WinDPI_Scaling {
public:
    virtual ~WinDPI_Scaling() = default;

    // Copies the process-wide scale; a value of 0 or below becomes 1.0.
    void LoadProcessScale();

    // `length` x the x (or y) scale, rounded half away from zero.
    int ScaleX(double length) const;
    int ScaleY(double length) const;

    double xScale = 1.0;
    double yScale = 1.0;
    double third = 1.0;  // a factor of the owner's own
};

// The face and weight that the program uses for a face name of the original system, and the face
// that stands in for missing glyphs.
struct UiFontFace {
    std::string family;
    int weight = 400;         // 400 normal, 600 semibold, 700 bold
    std::string substitute;   // empty: none
    // The original face's cell height per pixel of em, where the original counts on it; 0: sized by
    // its em.
    double originalCellPerEm = 0.0;
};

// The longest face name a font takes; longer names are cut.
inline constexpr std::size_t kMaxFaceNameLength = 31;

// "Arial" gives Liberation Sans; "Meiryo UI" and "Yu Gothic UI" give Noto Sans CJK JP ("...
// Semibold" at weight 600); "MS UI Gothic", the compact face whose cell is its em, and no face give
// Liberation Sans with Noto Sans CJK JP for the glyphs it lacks; any other face is kept, cut to 31
// characters, with the given weight.
UiFontFace MapUiFontFace(std::string_view face, int weight);

}  // namespace Brisol
