// A colour editor as one widget that paints its own swatch.
#include "dialogs/item/qt/ColorEditPanel.h"

#include <QPainter>

namespace Brisol {

ColorEditPanel::ColorEditPanel(const std::string& caption, int buttonId, std::uint32_t* colour, double verticalFactor,
                               QWidget* parent)
    : QWidget(parent)
{
    editor_.verticalFactor = verticalFactor;
    editor_.rows.bound = colour;
    editor_.CreateControls(this, 0, 0, caption, buttonId);
    // The panel is sized to cover its child widgets and the swatch. QRect's right and bottom are
    // inclusive, so a rect spanning 0 to 99 needs a size of 100.
    const QRect used = childrenRect().united(editor_.swatch);
    setFixedSize(used.right() + 1, used.bottom() + 1);
    connect(&editor_, &ColorEditDlg::colourChanged, this, &ColorEditPanel::colourChanged);
}

void ColorEditPanel::Bind(std::uint32_t* colour)
{
    editor_.rows.bound = colour;
    // Updates the controls at once to show the newly bound colour.
    editor_.UpdateControls();
}

void ColorEditPanel::SetEditorEnabled(bool enabled)
{
    editor_.EnableControls(enabled);
    // Repaints the swatch, which the editor draws in paintEvent.
    update();
}

void ColorEditPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    editor_.PaintSwatch(painter);
}

}  // namespace Brisol
