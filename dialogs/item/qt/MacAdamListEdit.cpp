/*
 * Builds the MacAdam position dialog in its constructor around a TableDataEditCtrl and keeps
 * MacAdamListEditLogic's table in step with it. The displayed table is copied into the logic
 * before double spacing or Auto Fill change it, and again on accept; ShowTable then redraws from
 * the logic. Paste asks the logic for an order and lets the table paste itself. No button may
 * become the default and keyPressEvent swallows Enter and Esc, so the dialog ends only through OK
 * or Cancel.
 */
#include "dialogs/item/qt/MacAdamListEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/TableDataEditCtrl.h"

namespace Brisol {

namespace {

using E = MacAdamListEditLogic;

// Width of each value column, meaning every column after the first.
constexpr int kValueColumnWidth = 135;

QStringList MenuTexts()
{
    QStringList texts;
    for (const std::string& text : E::MenuTexts()) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

QPushButton* MakeButton(QWidget* parent, int id)
{
    auto* button = new QPushButton(QString::fromStdString(E::ControlText(id)), parent);
    button->setObjectName(QStringLiteral("c%1").arg(id));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

MacAdamListEdit::MacAdamListEdit(MacAdamListEditLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic), table_(new TableDataEditCtrl(MenuTexts(), this))
{
    SetCaption(E::Caption());
    resize(640, 460);
    table_->setObjectName(QStringLiteral("c1022"));
    // The cell editor: red text on a pale blue ground (0xFFE8E8 as 0x00BBGGRR).
    if (CCREntEdit* editor = table_->Edit().CellEditor(); editor != nullptr) {
        QPalette colours = editor->palette();
        colours.setColor(QPalette::Base, QColor(0xE8, 0xE8, 0xFF));
        colours.setColor(QPalette::Text, QColor(0xFF, 0x00, 0x00));
        editor->setPalette(colours);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(table_, 1);
    auto* side = new QVBoxLayout;
    auto* doubleSpace = new QCheckBox(QString::fromStdString(E::ControlText(E::kDoubleSpace)), this);
    doubleSpace->setObjectName(QStringLiteral("c%1").arg(E::kDoubleSpace));
    doubleSpace->setChecked(logic_.DoubleSpace());
    connect(doubleSpace, &QCheckBox::toggled, this, [this](bool on) {
        // The current table goes to the logic first, so edits survive the rebuild in ShowTable.
        logic_.Table() = table_->Table();
        logic_.OnDoubleSpace(on);
        ShowTable();
    });
    side->addWidget(doubleSpace);
    QPushButton* copy = MakeButton(this, E::kCopy);
    // Copy works on the table's own contents, without the logic.
    connect(copy, &QPushButton::clicked, this, [this] { table_->CopyToClipboard(); });
    side->addWidget(copy);
    QPushButton* paste = MakeButton(this, E::kPaste);
    // The logic decides up front whether Paste, and below Auto Fill, may be used.
    paste->setEnabled(logic_.PasteEnabled());
    connect(paste, &QPushButton::clicked, this, [this] {
        // The table asks before it overwrites its rows.
        switch (logic_.OnPaste()) {
        case E::PasteOrder::ByRows:
            table_->PasteByRows();
            break;
        case E::PasteOrder::ByColumns:
            table_->PasteByColumns();
            break;
        case E::PasteOrder::None:
            break;
        }
    });
    side->addWidget(paste);
    QPushButton* autoFill = MakeButton(this, E::kAutoFill);
    autoFill->setEnabled(logic_.AutoFillEnabled());
    connect(autoFill, &QPushButton::clicked, this, [this] {
        logic_.Table() = table_->Table();
        // Only a true return means the logic changed the table, so only then is the display
        // redrawn.
        if (logic_.OnAutoFill()) {
            ShowTable();
        }
    });
    side->addWidget(autoFill);
    side->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    for (QAbstractButton* button : buttons->buttons()) {
        // With no auto-default button, Enter has no button to press.
        static_cast<QPushButton*>(button)->setAutoDefault(false);
    }
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &MacAdamListEdit::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    side->addWidget(buttons);
    layout->addLayout(side);
    ShowTable();
}

void MacAdamListEdit::ShowTable()
{
    table_->SetTable(logic_.Table(), E::Headers(), logic_.DoubleSpace() ? 1 : 0);
    // The positions keep every digit: room for them on one line.
    std::vector<TableColumn>& columns = table_->Edit().Editor().Columns();
    // Column 0 keeps the width SetTable gave it.
    for (std::size_t column = 1; column < columns.size(); ++column) {
        columns[column].width = kValueColumnWidth;
    }
    // Pushes the edited widths into the table's view.
    table_->ApplyColumnWidths(table_->Edit().Editor());
}

void MacAdamListEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // These keys are accepted and dropped, so QDialog does not treat them as OK or Cancel;
        // every other key goes to the base class.
        event->accept();
        return;
    default:
        BGColorFixDlg::keyPressEvent(event);
    }
}

void MacAdamListEdit::accept()
{
    BGColorFixDlg::accept();
    // The table is copied into the logic after the base accept; Cancel copies nothing.
    logic_.Table() = table_->Table();
}

}  // namespace Brisol
