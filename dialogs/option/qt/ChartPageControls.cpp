/*
 * Holds the helpers the chart pages share: naming and placing a widget from its layout entry,
 * making the scaled page font, and writing a PageControlState onto whatever kind of widget it is
 * given.
 */
#include "dialogs/option/qt/ChartPageControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "controls/qt/UiFont.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

void PlaceControl(QWidget& widget, const PlacedControl& placed)
{
    widget.setObjectName(ControlName(placed.id));
    widget.setGeometry(RectOf(placed.rect));
}

QFont PageFont(int cellHeight)
{
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    QFont font;
    // Arial at weight 400, with the cell height scaled by the horizontal DPI factor.
    CreateUiFont(font, "Arial", dpi.ScaleX(cellHeight), 400);
    return font;
}

void ShowControlState(QWidget& widget, const PageControlState& state)
{
    widget.setVisible(state.visible);
    widget.setEnabled(state.enabled);
    const QString text = QString::fromStdString(state.text);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
        // Only checkable buttons take the checked state; push buttons just get their text.
        if (button->isCheckable()) {
            button->setChecked(state.checked);
        }
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<ColorGroupBox*>(&widget)) {
        group->SetCaption(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        frame->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget);
               edit != nullptr && dynamic_cast<FloatEditBox*>(&widget) == nullptr && edit->text() != text) {
        edit->setText(text);
    }
}

}  // namespace Brisol
