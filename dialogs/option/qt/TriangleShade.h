#pragma once
// "Triangle Shade": the three corner colours of an RGBW item's triangle shade, each in a colour
// editor placed like its corner, over TriangleShadeLogic.
#include <array>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/TriangleShadeLogic.h"

namespace Brisol {

class ColorEditDlg;

class TriangleShade : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit TriangleShade(TriangleShadeLogic& logic, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ColorEditDlg*, 3> editors_{};
};

}  // namespace Brisol
