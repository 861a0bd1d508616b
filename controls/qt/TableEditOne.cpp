/*
 * Builds the one-row dialog's widgets from its logic object and runs it modally. The opener fills
 * the logic's count, titles, types and values before Build, and each number box is bound to its
 * entry of logic.values. OK, Copy and Paste commit every box first, so the logic works on what was
 * typed. EditRowInDialog fills the logic from the editor, shows the dialog and hands the values
 * back only on OK.
 */
#include "controls/qt/TableEditOne.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "controls/TableEditorModel.h"
#include "controls/qt/CCREntEdit.h"
#include "core/CFormat.h"
#include "core/StringTable.h"

namespace Brisol {

TableEditOne::TableEditOne(QWidget* parent) : QDialog(parent) {}

void TableEditOne::Build()
{
    // x scales horizontal lengths and y vertical ones by the process display scale; every position
    // below is built from them.
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    auto x = [&dpi](double v) { return dpi.ScaleX(v); };
    auto y = [&dpi](double v) { return dpi.ScaleY(v); };
    const int n = logic.Count();
    QFont font = this->font();
    font.setPixelSize(x(16));
    setFont(font);
    setWindowTitle(QString::fromStdString(logic.title));
    const DialogSize size = logic.Size(dpi);
    setFixedSize(size.width, size.height);

    auto* copy = new QPushButton(QString::fromStdString(LoadResString(251)), this);
    // At scale 1 the Copy button spans x 10 to 90, width 80, inside the 100-pixel strip left of
    // the first box column.
    copy->setGeometry(x(10), x(10) + y(30) - y(15) - y(25) / 6, x(10) + x(100) - x(20) - x(10), y(30));
    auto* paste = new QPushButton(QString::fromStdString(LoadResString(252)), this);
    // Paste sits directly under Copy, a sixth of y(25) below it, with the same width.
    paste->setGeometry(copy->x(), copy->y() + copy->height() + y(25) / 6, copy->width(), y(30));
    copy->setObjectName(QStringLiteral("c32970"));
    paste->setObjectName(QStringLiteral("c32971"));
    connect(copy, &QPushButton::clicked, this, &TableEditOne::Copy);
    connect(paste, &QPushButton::clicked, this, &TableEditOne::Paste);

    for (int i = 0; i < n; ++i) {
        // Column i gets a 170-wide slot starting at 110 (scale 1): a 160-wide label above a
        // 160-wide box, 10 pixels apart from the next; column 1 starts at 280.
        const int left = x(10) + x(100) + i * x(170);
        auto* label = new QLabel(QString::fromStdString(logic.titles[static_cast<std::size_t>(i)]), this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left, x(10), x(160), y(20));
        auto* box = new NumEditBox(this);
        box->setGeometry(left, x(10) + y(30), x(160), y(25));
        box->setAlignment(Qt::AlignCenter);
        box->wantsReturn = true;
        // The box points into logic.values, so values must already hold at least Count entries and
        // must not be resized while the dialog lives.
        box->logic().bound = &logic.values[static_cast<std::size_t>(i)];
        // Up to 15 significant digits.
        box->logic().format = "%.15g";
        box->ShowBoundValue();
        boxes_.push_back(box);
    }
    // For two columns at scale 1: 340 + 40 + 100 - 10 = 470, so Cancel spans 370 to 470 and OK 250
    // to 350.
    const int cancelRight = n * x(170) + x(40) + x(100) - x(10);
    auto* cancel = new QPushButton(QString::fromStdString(LoadResString(13230)), this);
    cancel->setGeometry(cancelRight - x(100), y(150) + x(10) - y(30), x(100), y(30));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(cancel->x() - x(120), cancel->y(), x(100), y(30));
    cancel->setObjectName(QStringLiteral("c32969"));
    ok_->setObjectName(QStringLiteral("c32968"));
    for (QPushButton* button : {copy, paste, cancel, ok_}) {
        // With no auto-default button, Enter in a box is not turned into a click on a button by
        // QDialog.
        button->setAutoDefault(false);
    }
    connect(ok_, &QPushButton::clicked, this, &TableEditOne::accept);
    connect(cancel, &QPushButton::clicked, this, &TableEditOne::reject);
    cancel->setFocusPolicy(Qt::TabFocus);  // a click leaves the typing uncommitted
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Each box's next is the following box, and the last one's is OK.
        boxes_[i]->next = i + 1 < boxes_.size() ? static_cast<QWidget*>(boxes_[i + 1]) : ok_;
    }
    if (!boxes_.empty()) {
        boxes_.front()->setFocus();
    }
}

void TableEditOne::accept()
{
    // The boxes are committed before QDialog::accept closes the dialog, so the opener reads the
    // typed values after exec.
    CommitAllBoxes(this);
    QDialog::accept();
}

void TableEditOne::Copy()
{
    CommitAllBoxes(this);
    logic.Copy();
}

void TableEditOne::Paste()
{
    CommitAllBoxes(this);
    // Only when Paste reports pasted values are the boxes redrawn from the changed values.
    if (logic.Paste() > 0) {
        for (NumEditBox* box : boxes_) {
            box->ShowBoundValue();
        }
    }
}

bool EditRowInDialog(TableEditorModel& editor, int row, QWidget* parent)
{
    const std::vector<int> editable = editor.EditableColumns();
    // row equal to Rows() is allowed: it is the add line below the data.
    if (editable.empty() || row < 0 || row > editor.Rows()) {
        return false;
    }
    TableEditOne dialog(parent);
    // SetCount comes first; values are then replaced wholesale by the row's values.
    dialog.logic.SetCount(static_cast<int>(editable.size()));
    dialog.logic.values = editor.RowValues(row);
    for (std::size_t i = 0; i < editable.size(); ++i) {
        // Dialog slot i edits table column editable[i], taking its type and title.
        const TableColumn& column = editor.Columns()[static_cast<std::size_t>(editable[i])];
        dialog.logic.types[i] = column.type;
        dialog.logic.titles[i] = column.title;
    }
    // Row 3 gives the title "No.3".
    dialog.logic.title = CFormat("No.%d", row);
    dialog.Build();
    // Cancel or closing the window writes nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The answer is ApplyRowValues'.
    return editor.ApplyRowValues(row, dialog.logic.values);
}

}  // namespace Brisol
