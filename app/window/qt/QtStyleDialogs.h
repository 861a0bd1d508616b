#pragma once
// The style dialogs of the desktop program: the graph style sheet and the legend format dialog,
// opened over the main window.
#include "app/dialogports/StyleDialogPort.h"
#include "dialogs/qt/QtNestedDialogs.h"

class QWidget;

namespace Brisol {

class QtStyleDialogs final : public StyleDialogPort {
public:
    explicit QtStyleDialogs(QWidget* parent) : parent_(parent) {}

    bool RunGraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int& page) override;
    bool RunLegendDlg(std::string_view caption, double fontSizeBase, LegendFormat& format) override;

private:
    QWidget* parent_;
    QtNestedDialogs nested_;
};

}  // namespace Brisol
