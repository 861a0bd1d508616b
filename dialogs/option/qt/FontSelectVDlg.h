#pragma once
// The font page of the graph style sheet: "Font change", the face and the size ratio, over
// FontSelectVDlgLogic.
#include "controls/qt/CResizeSheet.h"
#include "dialogs/option/FontSelectVDlgLogic.h"

class QLabel;

namespace Brisol {

class FontSelectVDlg : public CResizePage {
    Q_OBJECT
public:
    explicit FontSelectVDlg(FontSelectVDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    FontSelectVDlgLogic& logic_;
    QLabel* face_ = nullptr;
};

}  // namespace Brisol
