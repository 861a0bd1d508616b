#pragma once
// The duv line page: the drawn flag, the duv values, the line counts and the four line-style
// buttons with their checks, over ColorTempPlotDlgLogic. Every control is named "c<id>".
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/ColorTempPlotDlgLogic.h"

namespace Brisol {

class CCREntEdit;

class ColorTempPlotDlg : public CResizePage {
    Q_OBJECT
public:
    explicit ColorTempPlotDlg(ColorTempPlotDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    CCREntEdit* NumberBox(int id, void (ColorTempPlotDlgLogic::*handler)(std::string_view));
    void Refresh();

    ColorTempPlotDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
};

}  // namespace Brisol
