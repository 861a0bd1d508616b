#pragma once
// The summary commands' dialogs on the screen: the save dialog of the CSV file, the output choice
// and the summary options, modal to `parent`.
#include <string>

#include "app/summary/SummaryPorts.h"

class QWidget;

namespace Brisol {

class SummaryDialogs final : public SummaryDialogPort {
public:
    explicit SummaryDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::string> AskSavePath(const SaveFileQuestion& question) override;
    bool RunSelectSumOutput(SelectSumOutputLogic& dialog) override;
    bool RunSummOptionDlg(SummOptionDlgLogic& dialog) override;

private:
    QWidget* parent_;
};

}  // namespace Brisol
