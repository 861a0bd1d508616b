#pragma once
// The Multipoint data page: thin widgets over CMultipointDataDlgLogic and its point table, placed
// where the logic says. Every control is named "c<id>"; after each handler the page shows what the
// logic answers. The table's context menu is built once; its actions carry the command ids.
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "controls/qt/TableEditCtrl.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"

class QMenu;

namespace Brisol {

class CMultipointDataDlg : public CResizePage {
    Q_OBJECT
public:
    explicit CMultipointDataDlg(CMultipointDataDlgLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;
    ColFixListCtrl& List() const;
    TableEditCtrl& Table() { return table_; }
    // The context menu, its commands enabled for the rows selected now (as a right click does).
    QMenu& PrepareMenu();
    // Runs the menu command `id` on the rows marked when the menu was prepared.
    void RunMenuCommand(int id);

protected:
    void InitPage() override;
    void OkStep() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void Connect();
    template <typename Handler>
    void Run(Handler&& handler);
    void Refresh();

    CMultipointDataDlgLogic& logic_;
    TableEditCtrl table_;
    std::map<int, QWidget*> controls_;
    QMenu* menu_ = nullptr;
    TableLineSelectNumberList marked_;
    bool refreshing_ = false;
    bool warned_ = false;
};

}  // namespace Brisol
