#pragma once
// The "Bitmap condition" dialog: a thin widget over BmpSetSave. Every control is named "c" and its
// template id ("c1268" the pixel box); a click goes to the logic and the widget then shows every
// control's state as the logic answers it. The closing buttons end the dialog with Accepted (the
// target is the logic's Closed()) or Rejected (Cancel, Esc).
#include <QHash>
#include <functional>

#include "app/image/BmpSetSave.h"
#include "controls/qt/BGColorFixDlg.h"

class QAbstractButton;
class QLabel;

namespace Brisol {

class BoundScrollBar;
class IntEditBox;

class BmpSetSaveDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    // Asks the legend attach position for "Main+Legend" without a legend frame: 1 to 12, or 0
    // when the user cancelled.
    using AttachPositionQuestion = std::function<int(const BitmapMakingCondition& working)>;

    BmpSetSaveDlg(BmpSetSave& logic, AttachPositionQuestion askAttachPosition, QWidget* parent = nullptr);

    BmpSetSave& Logic() { return logic_; }

public slots:
    void reject() override;

private:
    void Build();
    void Clicked(int id, bool checked);
    // Shows every control as the logic answers it.
    void Refresh();

    BmpSetSave& logic_;
    AttachPositionQuestion askAttachPosition_;
    QHash<int, QWidget*> controls_;
    IntEditBox* pixels_ = nullptr;
    BoundScrollBar* magnification_ = nullptr;
    QLabel* magnificationLabel_ = nullptr;
};

}  // namespace Brisol
