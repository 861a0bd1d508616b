#pragma once
// The program gives font heights as cell heights (ascent + descent); Qt sizes fonts by their em.
#include <QString>

namespace Brisol {

// Cell height per pixel of em size of `face` (measured once per face).
double CellPerEm(const QString& face);

}  // namespace Brisol
