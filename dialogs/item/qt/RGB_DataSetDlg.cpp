/*
 * Builds the "RGB data" dialog as one fixed-size grid with OK and Cancel below it. On the left are
 * three float boxes, one per channel, each bound to one of the logic's maximum values. In the
 * third column are two caption-and-button pairs whose clicks go straight to the logic. The boxes
 * hold pointers into the logic rather than copies of its values.
 */
#include "dialogs/item/qt/RGB_DataSetDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/item/qt/PointSystemWidgets.h"

namespace Brisol {

namespace {

using L = RGB_DataSetDlgLogic;

// Asks the logic for the caption of a control id and converts it for Qt.
QString Text(int id) { return QString::fromStdString(L::ControlText(id)); }

}  // namespace

RGB_DataSetDlg::RGB_DataSetDlg(RGB_DataSetDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(Text(L::kMaxText), this), L::kMaxText), 0, 0, 1, 2);
    std::vector<CCREntEdit*> boxes;
    // Position i in this array is also the index passed to Maximum(i), so kRmax sits on grid row 1
    // and is bound to Maximum(0).
    const int ids[] = {L::kRmax, L::kGmax, L::kBmax};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(Text(ids[i]), this), i + 1, 0);
        auto* box = Named(new FloatEditBox(this), ids[i]);
        // The box keeps a pointer to the logic's own value. ShowBoundValue then writes that value
        // into the box, formatted with "%g".
        box->logic().bound = &logic_.Maximum(i);
        box->logic().format = "%g";
        box->ShowBoundValue();
        grid->addWidget(box, i + 1, 1);
        boxes.push_back(box);
    }
    ChainBoxes(boxes);
    const auto addButton = [&](int textId, int buttonId, int line) {
        grid->addWidget(Named(new QLabel(Text(textId), this), textId), line, 2);
        auto* button = Named(new QPushButton(Text(buttonId), this), buttonId);
        // With auto-default off, focusing the button doesn't make it the button that Return
        // presses.
        button->setAutoDefault(false);
        button->setEnabled(logic_.Enabled(buttonId));
        grid->addWidget(button, line + 1, 2);
        return button;
    };
    QPushButton* rgbSystem = addButton(L::kPrimariesText, L::kRgbSystem, 0);
    connect(rgbSystem, &QPushButton::clicked, this, [this] { logic_.OnRgbSystem(); });
    QPushButton* labXyz = addButton(L::kNormalText, L::kLabXyz, 2);
    connect(labXyz, &QPushButton::clicked, this, [this] { logic_.OnLabXyz(); });
    grid->setColumnMinimumWidth(2, 200);
    grid->setHorizontalSpacing(16);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(*this));
}

}  // namespace Brisol
