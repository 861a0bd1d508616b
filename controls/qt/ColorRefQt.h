#pragma once
// Colours of the controls (0x00BBGGRR) as Qt colours and back.
#include <QColor>
#include <cstdint>

namespace Brisol {

inline QColor FromColorRef(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFFU), static_cast<int>((c >> 8) & 0xFFU), static_cast<int>((c >> 16) & 0xFFU));
}

inline std::uint32_t ToColorRef(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace Brisol
