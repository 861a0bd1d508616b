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
    // One of the three number boxes, committing through Commit.
    CCREntEdit* NumberBox(int id);
    void Commit(int id, std::string_view text);
    // The text that box `id` shows for its value.
    const std::string& ShownText(int id) const;
    // Enabling after the drawn flag or a style's check changed.
    void Refresh();

    ColorTempPlotDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
};

}  // namespace Brisol
