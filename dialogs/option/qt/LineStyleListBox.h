#pragma once
// Every line-style list: filled with the nine words and showing the entry of a code.
#include "model/LineStyle.h"

class QListWidget;

namespace Brisol {

void FillLineStyleList(QListWidget& list, LineStyleCode code);

}  // namespace Brisol
