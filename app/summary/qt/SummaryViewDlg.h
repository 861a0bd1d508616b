#pragma once
// The summary window: a top-level window that shows a summary text as a table (row numbers, then
// one column per field), the text of the clicked cell on its top line, and copies a selected
// rectangle of cells. Enter and Esc hide it; it stays beside the main window until closed.
#include <QWidget>
#include <string_view>

#include "app/summary/SummaryWindowPlace.h"
#include "app/summary/qt/SummaryTableModel.h"
#include "controls/DpiScaling.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace Brisol {

class TableViewCtrl;

class SummaryViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit SummaryViewDlg(int standardColumnWidth);

    // Fills the table from `text` (the previous table and selection go).
    void ShowText(std::string_view text);
    // The selected cells to the clipboard, TAB between cells and CR LF between rows; the title
    // names the rectangle. Nothing without a selection.
    void CopySelection();
    // Moves the window to `rect` (at least 200 x 200) and takes `standardColumnWidth` for the
    // columns of the next text.
    void ApplyPlacement(const SummaryWindowRect& rect, int standardColumnWidth);
    SummaryWindowRect WindowRect() const;
    // The column-width dialog on the standard width: OK takes the width typed (within 20 to 500);
    // OK or Cancel, every column but the first is set to the standard width.
    void OnColumnWidth();
    int StandardColumnWidth() const { return standardWidth_; }

    TableViewCtrl& Table() { return *table_; }
    QPushButton& CopyButton() { return *copy_; }
    QLabel& CellLine() { return *cellLine_; }
    QMenu& ContextMenu() { return *menu_; }
    const SummaryTableModel& Model() const { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutControls();
    void SetColumnWidths();

    WinDPI_Scaling dpi_;
    int standardWidth_;
    SummaryTableModel model_;
    TableViewCtrl* table_;
    QPushButton* copy_;
    QLabel* cellLine_;
    QMenu* menu_;
};

}  // namespace Brisol
