#pragma once
// The locus marking page: main line, graduation and number settings with their colour buttons and
// two logarithmic size bars, over WaveLengthMarkDlgLogic. Every control is named "c<id>".
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/WaveLengthMarkDlgLogic.h"

class QGridLayout;
class QGroupBox;

namespace Brisol {

class WaveLengthMarkDlg : public CResizePage {
    Q_OBJECT
public:
    explicit WaveLengthMarkDlg(WaveLengthMarkDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    using Colour = WaveLengthMarkDlgLogic::Colour;
    using SizeBar = WaveLengthMarkDlgLogic::SizeBar;

    QGroupBox* LineGroup();
    QGroupBox* LabelGroup();
    QGroupBox* GraduationGroup();
    QGroupBox* FormGroup();
    // A colour button with its R, G, B boxes, in a row of `grid`.
    void AddColourRow(QWidget* parent, QGridLayout* grid, int row, Colour colour, const char* caption);
    // A vertical size bar and its ratio box, bound to one of the logic's sizes.
    QWidget* SizeColumn(QWidget* parent, int barId, int editId, const char* caption, bool font);
    // The bar and box of one size as the logic holds it.
    void ShowSize(int barId, int editId, bool font);
    // Colour channels and their enabling.
    void Refresh();
    template <class Widget>
    Widget* Control(int id) const;

    WaveLengthMarkDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
};

}  // namespace Brisol
