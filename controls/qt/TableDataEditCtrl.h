#pragma once
// The table editor that is its own list: cells edited in place, a double click on a row's first
// line opens the one-row dialog, and a context menu of ten row commands; its owner calls the
// table-wide copy and pastes. Before any command an open edit ends.
#include <QStringList>
#include <array>

#include "controls/TableCommands.h"
#include "controls/qt/ColFixListCtrl.h"
#include "controls/qt/TableEditCtrl.h"

class QMenu;

namespace Brisol {

class TableDataEditCtrl : public ColFixListCtrl {
    Q_OBJECT
public:
    // `menuTexts`: the ten command texts, in the order of their ids.
    explicit TableDataEditCtrl(const QStringList& menuTexts, QWidget* parent = nullptr);

    // A table of `columns` columns (column 0 the row number) with its column headers.
    void SetTable(const S2d_fmap& table, const std::vector<std::string>& headers, int extraLines = 1);
    const S2d_fmap& Table() const { return edit_.Editor().Table(); }
    TableEditCtrl& Edit() { return edit_; }

    // The menu for the current selection (commands greyed as the selection asks).
    QMenu* BuildMenu();
    void RunCommand(TableCommand command);

    void CopyToClipboard();
    void PasteByRows();
    void PasteByColumns();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Takes over a changed table, rebuilds the list and selects `row`.
    void TakeTable(const S2d_fmap& table, int row);

    TableEditCtrl edit_;
    QStringList menuTexts_;
    std::vector<std::string> headers_;
    QMenu* menu_ = nullptr;
};

}  // namespace Brisol
