/*
 * Holds the colour page's eleven colours as 24-bit values read through the member-pointer table.
 * Inverse flips them all, and also the locus flag when the envelope check is on. WriteTo stores
 * both back through the same table.
 */
#include "dialogs/option/GraphColorDlgLogic.h"

namespace Brisol {

GraphColorDlgLogic::GraphColorDlgLogic(const GraphStyleSheetPages& pages) : invertLocus_(pages.invertSpectrumLocus)
{
    for (std::size_t i = 0; i < kRowCount; ++i) {
        colours[i] = static_cast<std::uint32_t>(pages.colourPage.*kGraphStyleColours[i]) & 0x00FFFFFFU;
    }
}

std::string GraphColorDlgLogic::ControlText(int id)
{
    switch (id) {
    case kInverse:
        return "B/W Inverse";
    case kEnvelope:
        return "Invers is applicable\n to Envelope";
    default:
        return {};
    }
}

void GraphColorDlgLogic::RowOrigin(std::size_t row, int& x, int& y)
{
    const bool first = row < kFirstLine;
    const int column = static_cast<int>(first ? row : row - kFirstLine);
    // Example: row 6 is in the second line at column 1, so x = 40 + 100 = 140 and y = 230.
    x = (first ? 10 : 40) + 100 * column;
    y = first ? 50 : 50 + 180;
}

void GraphColorDlgLogic::OnInverse()
{
    for (std::uint32_t& colour : colours) {
        colour = ~colour & 0x00FFFFFFU;
    }
    // Pressing Inverse twice with the envelope check on restores both the colours and the flag.
    if (envelope_) {
        invertLocus_ = !invertLocus_;
    }
}

void GraphColorDlgLogic::WriteTo(GraphStyleSheetPages& pages) const
{
    for (std::size_t i = 0; i < kRowCount; ++i) {
        pages.colourPage.*kGraphStyleColours[i] = static_cast<int>(colours[i]);
    }
    pages.invertSpectrumLocus = invertLocus_;
}

}  // namespace Brisol
