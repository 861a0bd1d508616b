#pragma once
// "Chromatical Background Property": the modeless window beside the main window that edits how the
// current graph area's visible colours are painted, over ChromaViewDlgLogic. A top-level window of
// its own (its own taskbar entry), shown without taking the focus. Enter hides it, "hide this"
// minimises it, Escape closes it quietly, the close box asks the view for a redraw first.
#include <QMap>
#include <QWidget>

#include "dialogs/option/ChromaViewDlgLogic.h"

class QAbstractButton;
class QGridLayout;
class QLabel;

namespace Brisol {

class BoundScrollBar;

class ChromaViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit ChromaViewDlg(NestedDialogPort& nested);

    ChromaViewDlgLogic& Logic() { return logic_; }
    // The view copied another record into the shared property.
    void Reload();

public slots:
    // The view's busy state was taken (true) or given back.
    void OnViewBusy(bool busy);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* AddCheck(int id);
    QAbstractButton* AddButton(QAbstractButton* button, int id);
    BoundScrollBar* AddVerticalBar(int id);
    BoundScrollBar* AddHorizontalBar(int id);
    QLabel* AddText(int id);
    // The vertical bars in their groups with the captions beside them.
    QWidget* BarGroup(const QString& title, int barId, int textId, const QStringList& marks);
    // A captioned horizontal bar with its value, on rows `row` and `row` + 1.
    void AddBarRow(QGridLayout& grid, int row, const QString& caption, int barId, int textId);
    // Shows the logic's state on every control.
    void Refresh();

    ChromaViewDlgLogic logic_;
    QMap<int, QWidget*> controls_;
    QMap<int, QLabel*> texts_;
    // Escape closes without a redraw.
    bool quietClose_ = false;
};

}  // namespace Brisol
