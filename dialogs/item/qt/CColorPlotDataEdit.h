#pragma once
// The RGBW data page: thin widgets over CColorPlotDataEditLogic, placed where the logic says.
// Every control is named "c<id>"; after each handler the page shows what the logic answers.
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"

namespace Brisol {

class FloatEditBox;

class CColorPlotDataEdit : public CResizePage {
    Q_OBJECT
public:
    explicit CColorPlotDataEdit(CColorPlotDataEditLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;
    FloatEditBox& Box(int index) const;

protected:
    void InitPage() override;
    void OkStep() override;

private:
    void BuildControls();
    void Connect();
    // Runs a handler of the logic with the boxes' typing taken in first, then shows the result.
    template <typename Handler>
    void Run(Handler&& handler);
    void Refresh();
    void ShowRowColours();

    CColorPlotDataEditLogic& logic_;
    std::map<int, QWidget*> controls_;
    bool refreshing_ = false;
    bool warned_ = false;
};

}  // namespace Brisol
