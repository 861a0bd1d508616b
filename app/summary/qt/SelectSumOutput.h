#pragma once
// The output choice asked when a data summary is made: "Clipboard" (also Enter) or "CSV file",
// whether the summary window shows it too, and whether only plotted items are summarised.
#include <QDialog>

#include "app/summary/SelectSumOutputLogic.h"

class QCheckBox;
class QPushButton;

namespace Brisol {

class SelectSumOutput : public QDialog {
    Q_OBJECT
public:
    SelectSumOutput(SelectSumOutputLogic& logic, QWidget* parent = nullptr);

    QPushButton& ClipboardButton() { return *clipboard_; }
    QPushButton& CsvButton() { return *csv_; }
    QCheckBox& InstantViewBox() { return *instantView_; }
    QCheckBox& LimitBox() { return *limit_; }

private:
    SelectSumOutputLogic& logic_;
    QPushButton* clipboard_;
    QPushButton* csv_;
    QCheckBox* instantView_;
    QCheckBox* limit_;
};

}  // namespace Brisol
