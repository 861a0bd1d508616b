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

    // The visible-area colour window is not built yet: its command stays greyed.
    bool ChromaViewExists() const override { return false; }
    void RestoreChromaView() override {}
    void CreateChromaView() override {}
    void NotifyAreaBackground() override {}

private:
    NestedDialogPort& nested_;
    QWidget* parent_;
};

}  // namespace Brisol
