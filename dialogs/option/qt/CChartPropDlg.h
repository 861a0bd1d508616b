#pragma once
// The name and magnitude page of the graph-area sheet: thin widgets over CChartPropDlgLogic, named
// "c<id>", its three groups of ratio rows, and the rendering colour space's preview painted from
// the logic's picture.
#include <array>
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "controls/qt/RatioEditDlg.h"
#include "dialogs/option/CChartPropDlgLogic.h"

namespace Brisol {

class CChartPropDlg : public CResizePage {
    Q_OBJECT
public:
    explicit CChartPropDlg(CChartPropDlgLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;

protected:
    void InitPage() override;
    void OkStep() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void Refresh();

    CChartPropDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    std::array<RatioEditDlg, 3> groups_;
};

}  // namespace Brisol
