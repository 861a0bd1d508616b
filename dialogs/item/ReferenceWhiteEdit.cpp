/*
 * This file provides helpers that turn a standard illuminant into a white XYZ and move XYZ values
 * to and from the clipboard. StandardIlluminantNames and SetIlluminantWhite walk the same table,
 * so a list line's index maps straight back to its illuminant.
 */
#include "dialogs/item/ReferenceWhiteEdit.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/StandardRgbSystem.h"
#include "platform/UserPrompt.h"

namespace Brisol {

std::vector<std::string> StandardIlluminantNames()
{
    std::vector<std::string> names;
    for (const StandardIlluminantWhite& white : StandardIlluminantWhites()) {
        names.emplace_back(white.name);
    }
    return names;
}

bool SetIlluminantWhite(int line, double scale, WhiteXyz& xyz)
{
    const auto whites = StandardIlluminantWhites();
    if (line < 0 || line >= static_cast<int>(whites.size())) {
        return false;
    }
    const StandardIlluminantWhite& white = whites[static_cast<std::size_t>(line)];
    // y = 0 would divide by zero in the conversion below.
    if (white.y == 0.0) {
        return false;
    }
    // This is the xyY-to-XYZ conversion with Y = scale. For x = 0.3, y = 0.3 and scale 100 it
    // gives X = 100, Y = 100, Z ≈ 133.33.
    xyz = {scale * white.x / white.y, scale, scale * (1.0 - white.x - white.y) / white.y};
    return true;
}

std::string WhiteCopyText(const WhiteXyz& xyz)
{
    return CFormat("%.15g\t%.15g\t%.15g", xyz[0], xyz[1], xyz[2]);
}

void CopyWhite(const WhiteXyz& xyz)
{
    SetClipboardText(WhiteCopyText(xyz));
}

int PasteWhite(WhiteXyz& xyz)
{
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return 0;
    }
    // At most three numbers are copied. Extra ones are ignored, and components past the count keep
    // their old values.
    const std::size_t taken = std::min(numbers->values.size(), xyz.size());
    std::copy_n(numbers->values.begin(), taken, xyz.begin());
    SayNumbersTaken(*numbers, xyz.size(), MissingValues::Kept);
    return static_cast<int>(taken);
}

}  // namespace Brisol
