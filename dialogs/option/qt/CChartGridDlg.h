#pragma once
// The graduation and grid page of the graph-area sheet: thin widgets over CChartGridDlgLogic,
// placed where the logic says and named "c<id>", with an adjust row per axis for the automatic
// density; after each handler the page shows what the logic answers.
#include <array>
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "controls/qt/RatioEditDlg.h"
#include "dialogs/option/CChartGridDlgLogic.h"

namespace Brisol {

class CChartGridDlg : public CResizePage {
    Q_OBJECT
public:
    explicit CChartGridDlg(CChartGridDlgLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;

protected:
    void InitPage() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void AddAdjustRow(int axis);
    template <typename Handler>
    void Run(Handler&& handler);
    void Refresh();

    CChartGridDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    std::array<RatioEditDlg, 2> adjust_;
    bool built_ = false;
    bool refreshing_ = false;
};

}  // namespace Brisol
