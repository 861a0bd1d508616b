#pragma once
// The one-row table dialog, built in code: one labelled number box per editable column, Copy and
// Paste of the row as TAB-separated text, OK and Cancel. The values reach the table only through
// the opener, after OK.
#include <QDialog>
#include <vector>

#include "controls/TableEditOneLogic.h"

class QPushButton;

namespace Brisol {

class NumEditBox;
class TableEditorModel;

class TableEditOne : public QDialog {
    Q_OBJECT
public:
    explicit TableEditOne(QWidget* parent = nullptr);

    // Builds the boxes for the logic's columns (set up before the dialog is shown).
    void Build();
    // Commits every box before the values are read.
    void accept() override;

    TableEditOneLogic logic;
    const std::vector<NumEditBox*>& Boxes() const { return boxes_; }
    QPushButton* OkButton() const { return ok_; }

private:
    void Copy();
    void Paste();

    std::vector<NumEditBox*> boxes_;
    QPushButton* ok_ = nullptr;
};

// Opens the dialog on data row `row` of the editor (the add line gives zeros) and writes the row
// back on OK. False when nothing was written or the table has no editable column.
bool EditRowInDialog(TableEditorModel& editor, int row, QWidget* parent);

}  // namespace Brisol
