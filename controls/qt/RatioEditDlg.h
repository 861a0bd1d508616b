#pragma once
// Rows of ratio values built on an owner's window: a caption, a number box and a logarithmic bar
// per value. The bar steps the value by its ratio; a typed value moves the bar. Captions side by
// side keep to their columns, in a smaller font where one would run into its neighbour.
#include <QFont>
#include <vector>

#include "controls/DpiScaling.h"
#include "controls/RatioRows.h"

class QLabel;
class QWidget;

namespace Brisol {

class BoundScrollBar;
class FloatEditBox;

class RatioEditDlg {
public:
    // Creates the rows on `parent` from (x, y), one column step apart; lengths scaled by
    // `layoutScale`. The bound values are kept alive by the owner.
    bool CreateRows(QWidget* parent, int x, int y, int columnStep, const std::vector<std::string>& captions,
                    const std::vector<double*>& bound, const std::vector<double>& bases,
                    const std::vector<RatioRowSetting>& settings, double layoutScale);

    RatioEditRows rows;
    std::vector<FloatEditBox*> boxes;
    std::vector<BoundScrollBar*> bars;
    std::vector<QLabel*> captions;
    double barLengthFactor = 1.0;
    double fontScale = 1.0;
    int captionOffset = 0;
    int editOffset = 0;

private:
    // Makes the captions' font smaller where one is wider than its place, the same for all.
    void FitCaptions(const QFont& font);

    WinDPI_Scaling dpi_;
};

}  // namespace Brisol
