#pragma once
// An item sheet's name box takes no more of a name than a data file line keeps, so that the name
// the user sees is the name that is saved.
#include <QLineEdit>

namespace Brisol {

void LimitItemNameBox(QLineEdit& box);

}  // namespace Brisol
