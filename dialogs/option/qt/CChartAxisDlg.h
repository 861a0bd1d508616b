#pragma once
// The coordinate-system page of the graph-area sheet: thin widgets over CChartAxisDlgLogic, placed
// where the logic says and named "c<id>"; after each handler the page shows what the logic answers.
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/option/CChartAxisDlgLogic.h"

namespace Brisol {

class CChartAxisDlg : public CResizePage {
    Q_OBJECT
public:
    explicit CChartAxisDlg(CChartAxisDlgLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;

protected:
    void InitPage() override;
    void OkStep() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    template <typename Handler>
    void Run(Handler&& handler);
    void Refresh();

    CChartAxisDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    bool refreshing_ = false;
};

}  // namespace Brisol
