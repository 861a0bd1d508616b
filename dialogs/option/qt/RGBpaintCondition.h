#pragma once
// "Intra Space Color setting": the colour space, paint rules and gamma of an RGBW item's
// intra-space fill, over RGBpaintConditionLogic.
#include <QMap>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/RGBpaintConditionLogic.h"

class QAbstractButton;

namespace Brisol {

class FloatEditBox;

class RGBpaintCondition : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit RGBpaintCondition(RGBpaintConditionLogic& logic, QWidget* parent = nullptr);

    void accept() override;

private:
    void Refresh();

    RGBpaintConditionLogic& logic_;
    QMap<int, QAbstractButton*> buttons_;
    FloatEditBox* gamma_ = nullptr;
};

}  // namespace Brisol
