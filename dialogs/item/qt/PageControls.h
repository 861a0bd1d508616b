#pragma once
// Shows a control as its page's logic decides: visibility, enabling, text and check state.
#include <QWidget>

#include "dialogs/item/PageControlState.h"

namespace Brisol {

void ApplyControlState(QWidget& widget, const PageControlState& state);

}  // namespace Brisol
