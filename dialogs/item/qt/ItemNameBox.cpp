/*
 * Caps an item name box's input at kMaxNameBytes bytes of UTF-8.
 */
#include "dialogs/item/qt/ItemNameBox.h"

#include "controls/qt/Utf8ByteLimit.h"
#include "model/DataFileName.h"

namespace Brisol {

void LimitItemNameBox(QLineEdit& box) { LimitUtf8Bytes(box, kMaxNameBytes); }

}  // namespace Brisol
