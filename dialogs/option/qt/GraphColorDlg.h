#pragma once
// The colour page of the graph style sheet: eleven colour rows, B/W Inverse and its envelope
// check, over GraphColorDlgLogic.
#include <array>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/option/GraphColorDlgLogic.h"

class QCheckBox;

namespace Brisol {

class ColorEditDlg;

class GraphColorDlg : public CResizePage {
    Q_OBJECT
public:
    explicit GraphColorDlg(GraphColorDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Reload();

    GraphColorDlgLogic& logic_;
    std::array<ColorEditDlg*, GraphColorDlgLogic::kRowCount> rows_{};
};

}  // namespace Brisol
