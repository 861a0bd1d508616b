#pragma once
// The text colour of captions (labels, check boxes, radio buttons, group boxes) on a coloured form
// or dialog. It is set for the active and inactive windows only: a greyed control keeps the style's
// disabled colour and so reads as greyed.
#include <QColor>
#include <QPalette>

namespace Brisol {

inline void SetCaptionColour(QPalette& palette, const QColor& colour)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
    }
}

}  // namespace Brisol
