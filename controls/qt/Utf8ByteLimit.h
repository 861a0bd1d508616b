#pragma once
// A line edit that holds no more than a number of bytes of UTF-8 text: a key that would pass the
// limit is refused, and a paste keeps as much of its start as fits, whole characters only.
#include <QLineEdit>
#include <cstddef>

namespace Brisol {

void LimitUtf8Bytes(QLineEdit& box, std::size_t bytes);

}  // namespace Brisol
