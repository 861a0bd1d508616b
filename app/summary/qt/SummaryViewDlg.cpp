/*
 * Builds the summary window from a table view over a SummaryTableModel, a copy button and a
 * one-line label that the table fills with the clicked cell's text. ShowText refills the model and
 * resets the column widths. The copy button, the table's copy request and the context menu all run
 * CopySelection, and the menu's other entry runs the column-width dialog. The standard column
 * width is clamped on construction and in ApplyPlacement. All pixel sizes go through the DPI
 * factors read once in the constructor.
 */
#include "app/summary/qt/SummaryViewDlg.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "controls/qt/TableViewCtrl.h"
#include "controls/qt/UiFont.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "dialogs/option/ChangeColumnWidthLogic.h"
#include "dialogs/option/qt/ChangeColumnWidth.h"
#include "model/SummaryOptions.h"
#include "platform/ClipboardPort.h"

namespace Brisol {

namespace {

// Width at 96 dpi of column 0, the row numbers; the field columns take the standard width instead.
constexpr int kRowNumberWidth = 40;
constexpr int kFontHeight = 16;
// String-table ids for the menu entries, the copy button and the window title, read through
// LoadResString.
constexpr unsigned kCopyMenuText = 367;
constexpr unsigned kColumnWidthMenuText = 376;
constexpr unsigned kCopyText = 251;
constexpr unsigned kSummaryText = 13304;

QString Text(unsigned id)
{
    return QString::fromStdString(LoadResString(id));
}

}  // namespace

SummaryViewDlg::SummaryViewDlg(int standardColumnWidth)
    : QWidget(nullptr, Qt::Window),
      standardWidth_(std::clamp(standardColumnWidth, SummaryOptions::kMinColumnWidth, SummaryOptions::kMaxColumnWidth)),
      model_(this),
      table_(new TableViewCtrl(this)),
      copy_(new QPushButton(Text(kCopyText), this)),
      cellLine_(new QLabel(this)),
      menu_(new QMenu(this))
{
    // The scale factors are read only here; every size below and in the layout passes through
    // them.
    GetWindowDpiScale(dpi_.xScale, dpi_.yScale, this);
    setWindowTitle(Text(kSummaryText));
    QFont font;
    // When the font cannot be made, the window keeps its default font.
    if (CreateUiFont(font, "Arial", dpi_.ScaleX(kFontHeight), 400)) {
        setFont(font);
    }
    table_->setShowGrid(true);
    // Columns take the width asked, however narrow (the least standard width is 20).
    table_->horizontalHeader()->setMinimumSectionSize(1);
    table_->SetTableModel(&model_);
    table_->SetFixedFirstColumn(true);
    table_->textWindow = cellLine_;
    cellLine_->setFrameShape(QFrame::StyledPanel);
    cellLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(table_, &TableViewCtrl::copyRequested, this, &SummaryViewDlg::CopySelection);
    connect(copy_, &QPushButton::clicked, this, &SummaryViewDlg::CopySelection);

    menu_->addAction(Text(kCopyMenuText), this, &SummaryViewDlg::CopySelection);
    menu_->addSeparator();
    menu_->addAction(Text(kColumnWidthMenuText), this, &SummaryViewDlg::OnColumnWidth);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(table_->viewport()->mapToGlobal(at)); });
    LayoutControls();
}

// SummaryViewDlg::OnShowText: the columns and rows of a new text.
void SummaryViewDlg::ShowText(std::string_view text)
{
    model_.Fill(text);
    table_->SetTableModel(&model_);
    // The widths follow the fill, since columnCount now counts the new text's fields.
    SetColumnWidths();
    // The cell line would otherwise still show a cell of the previous text.
    cellLine_->clear();
}

void SummaryViewDlg::SetColumnWidths()
{
    table_->setColumnWidth(0, dpi_.ScaleX(kRowNumberWidth));
    // Scaled once, and the same width goes to every field column from 1 to the last.
    const int width = dpi_.ScaleX(standardWidth_);
    for (int column = 1; column < model_.columnCount(); ++column) {
        table_->setColumnWidth(column, width);
    }
}

void SummaryViewDlg::OnColumnWidth()
{
    // The dialog starts from the current standard width; its answer replaces that width only on
    // OK.
    ChangeColumnWidthLogic logic(standardWidth_);
    ChangeColumnWidth dialog(logic, this);
    if (dialog.exec() == QDialog::Accepted) {
        standardWidth_ = logic.Answer();
    }
    // Cancel too puts every column back to the standard width.
    SetColumnWidths();
    table_->viewport()->update();
}

void SummaryViewDlg::CopySelection()
{
    if (!table_->selection.HasSelection()) {
        return;
    }
    CurrentClipboardPort().SetText(table_->SelectionText());
    // The rectangle is zero-based; rows are shown one-based to match column 0, while columns stay
    // as they are because column c is titled Cc. For example, cells C2 to C3 in rows 0 to 4 give
    // "(2,1)-(3,5)".
    const CellRect rect = table_->selection.Rect();
    setWindowTitle(QString::fromStdString(
        CFormat("Summary : copy (%d,%d)-(%d,%d)", rect.left, rect.top + 1, rect.right, rect.bottom + 1)));
    // Sets the table's focusStyle and repaints so that the next paint uses it.
    table_->focusStyle = true;
    table_->viewport()->update();
}

void SummaryViewDlg::ApplyPlacement(const SummaryWindowRect& rect, int standardColumnWidth)
{
    // Clamped to the same range as in the constructor, so a stored width outside it becomes the
    // nearer limit.
    standardWidth_ = std::clamp(standardColumnWidth, SummaryOptions::kMinColumnWidth, SummaryOptions::kMaxColumnWidth);
    // Geometry takes a width and a height, so the right and bottom edges are turned into sizes
    // after AtLeastMinimumSize.
    const SummaryWindowRect place = AtLeastMinimumSize(rect);
    setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

SummaryWindowRect SummaryViewDlg::WindowRect() const
{
    const QRect g = geometry();
    // Uses left + width rather than QRect::right(), which is one less, so that ApplyPlacement
    // gives back the same size.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void SummaryViewDlg::keyPressEvent(QKeyEvent* event)
{
    // These keys only hide the window; its table stays and the window can be shown again.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void SummaryViewDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The children are placed by hand, so each resize must place them again.
    LayoutControls();
}

void SummaryViewDlg::LayoutControls()
{
    // A maximised window keeps a 5-pixel margin. For a 1000 x 700 window, w is 995, and the table
    // starts at x 5 and is 990 wide.
    const int margin = isMaximized() ? 5 : 0;
    const int w = width() - margin;
    const int h = height() - margin;
    // A window shrunk to nothing is left alone, so no negative sizes are set.
    if (w <= 0 || h <= 0) {
        return;
    }
    const int band = dpi_.ScaleY(25);
    // The max keeps the table's height at 0 when the window is shorter than the band.
    table_->setGeometry(margin, band, w - margin, std::max(h, band) - band);
    copy_->setGeometry(0, 0, dpi_.ScaleX(60), band);
    const int lineX = dpi_.ScaleX(62);
    // The cell line starts 2 pixels (at 96 dpi) right of the 60-pixel button and is 2 pixels lower
    // than the band.
    cellLine_->setGeometry(lineX, 0, w - lineX, dpi_.ScaleY(23));
}

}  // namespace Brisol
