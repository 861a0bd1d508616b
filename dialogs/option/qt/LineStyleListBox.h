#pragma once
// Every line-style list: filled with the nine words and showing the entry of its code.
#include "dialogs/option/LineStyleList.h"

class QListWidget;

namespace Brisol {

void FillLineStyleList(QListWidget& list, const LineStyleListContent& content);

}  // namespace Brisol
