#pragma once
// The graph-area dialogs of the desktop program: the "Graph Scale" sheet opened over the main
// window.
#include "app/dialogports/ChartDialogPort.h"

class QWidget;

namespace Brisol {

class NestedDialogPort;

class QtChartDialogs final : public ChartDialogPort {
public:
    QtChartDialogs(NestedDialogPort& nested, QWidget* parent) : nested_(nested), parent_(parent) {}

    bool RunChartSheet(const ChartSheetRequest& request, ChartSheetPages& pages, int& page) override;

private:
    NestedDialogPort& nested_;
    QWidget* parent_;
};

}  // namespace Brisol
