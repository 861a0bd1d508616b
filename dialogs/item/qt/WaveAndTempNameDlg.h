#pragma once
// The locus name page: plot flag, name, number, transmittance bar and the planes-only flag over
// WaveAndTempNameDlgLogic.
#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/WaveAndTempNameDlgLogic.h"

class QLabel;

namespace Brisol {

class WaveAndTempNameDlg : public CResizePage {
    Q_OBJECT
public:
    explicit WaveAndTempNameDlg(WaveAndTempNameDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    WaveAndTempNameDlgLogic& logic_;
    QLabel* percent_ = nullptr;
};

}  // namespace Brisol
