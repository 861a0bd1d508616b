#pragma once
// The option dialogs of the desktop program: each opens modally over the main window on the values
// the command gives and hands them back on OK.
#include "app/dialogports/OptionDialogPort.h"

class QWidget;

namespace Brisol {

class NestedDialogPort;

class QtOptionDialogs final : public OptionDialogPort {
public:
    // The dialogs open over `parent`; "etc." opens its colour dialog through `nested`.
    QtOptionDialogs(NestedDialogPort& nested, QWidget* parent) : nested_(nested), parent_(parent) {}

    bool RunViewOption(ViewOptionValues& values) override;
    bool RunProcessOption(ProcessOptionValues& values) override;
    bool RunInputOption(InputOptionValues& values) override;
    bool RunUpdateTimingOption(UpdateTimingValues& values) override;
    bool RunTheOthersOption(TheOthersValues& values) override;
    bool RunInitialSetSelect(bool& registry) override;
    bool RunEditNewdata(EditNewdataValues& values) override;
    bool RunDataSaveOption(DataSaveOptionValues& values) override;
    bool RunBitmapRenderingColor() override;

private:
    NestedDialogPort& nested_;
    QWidget* parent_;
};

}  // namespace Brisol
