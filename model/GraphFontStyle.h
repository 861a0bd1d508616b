#pragma once
// The diagram font: face name, bold, italic and a size ratio (the FONT_STYLE lines of the data
// file). The renderer fills its font descriptions from it.
#include <string>

namespace Brisol {

struct CanvasFont;

// The face name of a font description holds at most this many characters.
inline constexpr std::size_t kMaxFontFaceCharacters = 31;

class GraphFontStyle {
public:
    GraphFontStyle() = default;
    GraphFontStyle(const GraphFontStyle&) = default;
    GraphFontStyle& operator=(const GraphFontStyle&) = default;
    virtual ~GraphFontStyle() = default;

    // Sets the face (cut to 31 characters), the weight (700 bold, 400 otherwise) and the italic flag
    // of `font`; its other members stay as the caller set them.
    void FillLogFont(CanvasFont& font) const;

    std::string faceName;  // UTF-8; empty at construction, "Arial" after the diagram's reset
    bool bold = false;
    bool italic = false;
    double sizeRatio = 1.0;
};

}  // namespace Brisol
