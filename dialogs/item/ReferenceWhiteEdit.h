#pragma once
// Set, Copy and Paste of a reference white XYZ: the same three buttons in every dialog that edits
// one beside the list of standard illuminants.
#include <array>
#include <string>
#include <vector>

namespace Brisol {

using WhiteXyz = std::array<double, 3>;

// The names of the standard illuminants, in table order (a line's position is its table index).
std::vector<std::string> StandardIlluminantNames();

// The white of the illuminant at `line` at Y = `scale` into `xyz`; false, with `xyz` untouched, for
// no line (-1), a line past the table or an illuminant whose y is 0.
bool SetIlluminantWhite(int line, double scale, WhiteXyz& xyz);

// "%.15g\t%.15g\t%.15g" with no line end.
std::string WhiteCopyText(const WhiteXyz& xyz);
// Puts WhiteCopyText on the clipboard.
void CopyWhite(const WhiteXyz& xyz);
// The first one, two or three numbers of the clipboard's text into X, Y and Z in that order;
// without a number: "No text data on the Clipboard" and nothing changes. Answers how many values
// were taken.
int PasteWhite(WhiteXyz& xyz);

}  // namespace Brisol
