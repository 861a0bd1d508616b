#pragma once
// The style page of the graph style sheet: clip level, the three plot switches, the ratio rows of
// text sizes, line widths, grid widths and the space around the chart, and the two grid line
// styles, over GraphStyleEditLogic.
#include <array>

#include "controls/qt/CResizeSheet.h"
#include "controls/qt/RatioEditDlg.h"
#include "dialogs/option/GraphStyleEditLogic.h"

namespace Brisol {

class GraphStyleEdit : public CResizePage {
    Q_OBJECT
public:
    explicit GraphStyleEdit(GraphStyleEditLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    void AddGroup(GraphStyleEditLogic::Group group, int x, int y, int columnStep, int captionX, int captionWidth);
    void AddStyleList(int listId, int left);

    GraphStyleEditLogic& logic_;
    std::array<RatioEditDlg, GraphStyleEditLogic::kGroupCount> groups_;
};

}  // namespace Brisol
