#include "model/GraphFontStyle.h"

#include "platform/Canvas.h"

namespace Brisol {
namespace {

// The first `count` characters (UTF-8 code points) of `text`.
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {  // not a continuation byte: a character starts here
            if (characters == count) {
                return text.substr(0, i);
            }
            ++characters;
        }
    }
    return text;
}

}  // namespace

void GraphFontStyle::FillLogFont(CanvasFont& font) const
{
    font.face = FirstCharacters(faceName, kMaxFontFaceCharacters);
    font.weight = bold ? kFontWeightBold : kFontWeightNormal;
    font.italic = italic;
}

}  // namespace Brisol
