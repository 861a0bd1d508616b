/*
 * Builds the Multipoint data page from the widget layout that CMultipointDataDlgLogic supplies.
 * Each placed id gets a widget whose type depends on which id group it belongs to, and the widget
 * is stored in controls_ under that id. InitPage must run its steps in this order: build the
 * controls, attach the table editor, initialize the logic, build the menu, connect signals, then
 * refresh. Every user action goes through Run, which ends any open cell edit, calls the logic, and
 * then calls Refresh to copy the logic's state back into the widgets. The context menu and the
 * Delete key act on marked_, a snapshot of the selected rows.
 */
#include "dialogs/item/qt/CMultipointDataDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CaptionFit.h"
#include "controls/qt/ColorGroupBox.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemNameBox.h"

namespace Brisol {

namespace {

using L = CMultipointDataDlgLogic;
using T = MultipointTableModel;

// Ids that become check boxes; with the next three arrays, these decide the widget type
// BuildControls creates for an id.
constexpr int kChecks[] = {L::kPlot,  L::kLegend, L::kNameAsLegend, L::kClosed, L::kCurved,
                           L::kSplit, L::kAdjust, L::kDoubleSpace,  L::kOption};
constexpr int kRadios[] = {L::kSize, L::kOpacity, L::kEllipse, L::kNoEffect};
constexpr int kButtons[] = {L::kScaleEdit, L::kPaste, L::kCopy, L::kDelimiter};
constexpr int kGroups[] = {L::kClipboardGroup, L::kLineGroup};

// True when `id` is one of the entries in `ids`, found by a linear search.
template <std::size_t N>
bool In(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Unpacks a colour with red in the low byte, green in the next byte and blue in the third byte.
// For example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. The top byte is ignored.
QColor ColourOf(std::uint32_t colourRef)
{
    return {static_cast<int>(colourRef & 0xFF), static_cast<int>((colourRef >> 8) & 0xFF),
            static_cast<int>((colourRef >> 16) & 0xFF)};
}

}  // namespace

CMultipointDataDlg::CMultipointDataDlg(CMultipointDataDlgLogic& logic, QWidget* parent)
    : CResizePage(parent), logic_(logic)
{
}

// Returns nullptr for an id that was never created. List() and the casts elsewhere dereference the
// result, so they rely on the id being in the layout.
QWidget* CMultipointDataDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

ColFixListCtrl& CMultipointDataDlg::List() const { return *static_cast<ColFixListCtrl*>(Control(L::kTable)); }

// The cell editor is made after BuildControls, so the layout loop never meets it. It is stored in
// controls_ but skipped by Refresh. It is attached before UseTableEditor so the logic receives the
// attached editor.
void CMultipointDataDlg::InitPage()
{
    BuildControls();
    auto* editor = new CCREntEdit(this);
    editor->setObjectName(QStringLiteral("c%1").arg(L::kCellEditor));
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, ColourOf(L::kEditorText));
    palette.setColor(QPalette::Base, ColourOf(L::kEditorBackground));
    editor->setPalette(palette);
    controls_[L::kCellEditor] = editor;
    table_.Attach(&List(), editor);
    // Refresh skips the table, so this is the only call that makes the list visible.
    List().show();
    logic_.UseTableEditor(table_.Editor());
    logic_.Initialize();
    BuildMenu();
    Connect();
    Refresh();
}

void CMultipointDataDlg::BuildControls()
{
    // An id that matches no group becomes a label.
    for (const PlacedControl& placed : logic_.Layout()) {
        const int id = placed.id;
        QWidget* widget = nullptr;
        if (In(kChecks, id)) {
            widget = new QCheckBox(this);
        } else if (In(kRadios, id)) {
            auto* radio = new QRadioButton(this);
            // With auto-exclusion off, Qt never unchecks the other radios. Which radio is checked
            // comes only from the logic's state in Refresh.
            radio->setAutoExclusive(false);
            widget = radio;
        } else if (In(kButtons, id)) {
            auto* button = new QPushButton(this);
            // Stops a focused button from becoming the default button that Enter presses.
            button->setAutoDefault(false);
            widget = button;
        } else if (In(kGroups, id)) {
            widget = new ColorGroupBox(QString(), this);
        } else if (id == L::kSystemList) {
            widget = new QListWidget(this);
        } else if (id == L::kTable) {
            auto* list = new ColFixListCtrl(this);
            list->setContextMenuPolicy(Qt::CustomContextMenu);
            // Routes key presses to eventFilter, which handles Delete.
            list->installEventFilter(this);
            widget = list;
        } else if (id == L::kName || id == L::kLegendText) {
            auto* edit = new CCREntEdit(this);
            if (id == L::kName) {
                LimitItemNameBox(*edit);
            }
            widget = edit;
        } else if (id == L::kNumber) {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(true);
            widget = edit;
        } else {
            // The scale information runs over several lines from the top; a caption is a line
            // centred on its low row.
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | (id == L::kScaleInfo ? Qt::AlignTop : Qt::AlignVCenter));
            widget = label;
        }
        widget->setObjectName(QStringLiteral("c%1").arg(id));
        // The rect's right and bottom edges are exclusive: left 10 and right 110 give a width of
        // 100.
        widget->setGeometry(placed.rect.left, placed.rect.top, placed.rect.right - placed.rect.left,
                            placed.rect.bottom - placed.rect.top);
        // Only check boxes, radios and labels are fitted to their caption height.
        if (In(kChecks, id) || In(kRadios, id) || qobject_cast<QLabel*>(widget) != nullptr) {
            FitCaptionHeight(*widget);
        }
        controls_[id] = widget;
    }
    // The group frames are drawn behind the controls placed inside them.
    for (const int id : kGroups) {
        Control(id)->lower();
    }
    // The system list is filled only here; Refresh only moves its current row.
    auto* systems = static_cast<QListWidget*>(Control(L::kSystemList));
    for (const std::string& text : logic_.SystemListTexts()) {
        systems->addItem(QString::fromStdString(text));
    }
}

// A menu line with id 0 becomes a separator. Every other action carries its command id as data,
// which PrepareMenu and the context-menu handler read back.
void CMultipointDataDlg::BuildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("tableMenu"));
    for (const T::MenuLine& line : T::Menu()) {
        if (line.id == 0) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromStdString(LoadResString(line.text)));
        action->setData(line.id);
    }
}

QMenu& CMultipointDataDlg::PrepareMenu()
{
    // Ends any open cell edit before the selection is read.
    table_.FinishEdit();
    // This snapshot is kept in marked_ so that a later RunMenuCommand acts on the rows that were
    // selected when the menu opened.
    marked_ = table_.SelectedRows();
    for (QAction* action : menu_->actions()) {
        if (!action->isSeparator()) {
            action->setEnabled(logic_.Table().CommandEnabled(action->data().toInt(), marked_));
        }
    }
    return *menu_;
}

void CMultipointDataDlg::RunMenuCommand(int id)
{
    // Edit and Select All are handled by the view; every other command goes to the logic's table.
    if (id == T::kEdit) {
        table_.EditSelectedRow();
        return;
    }
    if (id == T::kSelectAll) {
        ColFixListCtrl& list = List();
        list.clearSelection();
        const auto mode = list.selectionMode();
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        const TableEditorModel& editor = table_.Editor();
        for (int row = 0; row < editor.Rows(); ++row) {
            list.selectRow(row * editor.LinesPerRow());
        }
        list.setSelectionMode(mode);
        list.setFocus();
        return;
    }
    int row = -1;
    Run([&] { row = logic_.Table().RunCommand(id, marked_); });
    // The returned row is selected after Run's Refresh, so the refilled list keeps that selection.
    // A negative row means nothing is reselected.
    if (row >= 0) {
        table_.SelectRow(row);
    }
}

// Drops calls made while Refresh is updating widgets, so signals raised by those updates never
// reach the logic. Otherwise it finishes the cell edit before the handler and refreshes after it.
template <typename Handler>
void CMultipointDataDlg::Run(Handler&& handler)
{
    if (refreshing_) {
        return;
    }
    table_.FinishEdit();
    handler();
    Refresh();
}

void CMultipointDataDlg::Connect()
{
    // The clicked signal fires only on user clicks, not on setChecked, so Refresh setting a check
    // state never calls back into the logic.
    const auto check = [this](int id, std::function<void(bool)> handler) {
        connect(static_cast<QCheckBox*>(Control(id)), &QCheckBox::clicked, this,
                [this, handler](bool on) { Run([&] { handler(on); }); });
    };
    check(L::kPlot, [this](bool on) { logic_.OnPlot(on); });
    check(L::kLegend, [this](bool on) { logic_.OnLegend(on); });
    check(L::kNameAsLegend, [this](bool on) { logic_.OnNameAsLegend(on); });
    check(L::kClosed, [this](bool on) { logic_.OnClosed(on); });
    check(L::kCurved, [this](bool on) { logic_.OnCurved(on); });
    check(L::kSplit, [this](bool on) { logic_.OnSplit(on); });
    check(L::kAdjust, [this](bool on) { logic_.OnAdjust(on); });
    check(L::kDoubleSpace, [this](bool on) { logic_.OnDoubleSpace(on); });
    check(L::kOption, [this](bool on) { logic_.OnOption(on); });
    // Each radio passes its own id to OnRadio.
    for (const int id : {L::kSize, L::kEllipse, L::kNoEffect}) {
        connect(static_cast<QRadioButton*>(Control(id)), &QRadioButton::clicked, this,
                [this, id] { Run([&] { logic_.OnRadio(id); }); });
    }
    const auto button = [this](int id, std::function<void()> handler) {
        connect(static_cast<QPushButton*>(Control(id)), &QPushButton::clicked, this, [this, handler] { Run(handler); });
    };
    button(L::kScaleEdit, [this] { logic_.OnScaleEdit(); });
    button(L::kPaste, [this] { logic_.OnPasteButton(); });
    button(L::kCopy, [this] { logic_.OnCopyButton(); });
    button(L::kDelimiter, [this] { logic_.OnDelimiterButton(); });
    // setCurrentRow in Refresh also emits currentRowChanged; Run ignores that emission because
    // refreshing_ is set.
    connect(static_cast<QListWidget*>(Control(L::kSystemList)), &QListWidget::currentRowChanged, this,
            [this](int row) { Run([&] { logic_.OnScaleSelChange(row); }); });
    // Text commits call the logic directly rather than through Run, so no Refresh follows them.
    const auto text = [this](int id, std::function<void(const std::string&)> handler) {
        auto* edit = static_cast<CCREntEdit*>(Control(id));
        connect(edit, &CCREntEdit::commitRequested, this, [edit, handler] { handler(edit->text().toStdString()); });
    };
    text(L::kName, [this](const std::string& name) { logic_.OnNameEdited(name); });
    text(L::kLegendText, [this](const std::string& legend) { logic_.OnLegendTextEdited(legend); });
    // Every typed cell goes into the points at once.
    connect(&table_, &TableEditCtrl::tableChanged, this, [this] { logic_.StoreTable(); });
    ColFixListCtrl& list = List();
    connect(&list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (logic_.Table().OpensRowEditor(index.row())) {
            table_.EditSelectedRow();
        }
    });
    // Scrolling the table ends an open cell edit: the focus goes to the list.
    const auto endEdit = [this] {
        table_.FinishEdit();
        List().setFocus();
    };
    // Ends the edit both when the scroll-bar handle is pressed and on step or page actions.
    connect(list.verticalScrollBar(), &QAbstractSlider::sliderPressed, this, endEdit);
    connect(list.verticalScrollBar(), &QAbstractSlider::actionTriggered, this, endEdit);
    connect(&list, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        QMenu& menu = PrepareMenu();
        // exec blocks until the menu closes and returns null when it is dismissed without a
        // choice.
        if (QAction* chosen = menu.exec(List().viewport()->mapToGlobal(position)); chosen != nullptr) {
            RunMenuCommand(chosen->data().toInt());
        }
    });
}

bool CMultipointDataDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Delete is taken over only on the table and only while no cell is being edited.
    if (watched == Control(L::kTable) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !table_.Editor().Editing()) {
        marked_ = table_.SelectedRows();
        // If no data row is selected, the key is passed on to the base filter.
        if (marked_.AnyDataRowSelected()) {
            int row = -1;
            Run([&] { row = logic_.Table().OnDeleteKey(marked_); });
            if (row >= 0) {
                table_.SelectRow(row);
            }
            return true;
        }
    }
    return CResizePage::eventFilter(watched, event);
}

void CMultipointDataDlg::Refresh()
{
    // Kept set for the whole pass so that signals emitted by these updates are ignored by Run.
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        // The table and the cell editor are kept up to date by table_.RefreshList instead.
        if (id == L::kTable || id == L::kCellEditor) {
            continue;
        }
        const PageControlState state = logic_.State(id);
        widget->setVisible(state.visible);
        widget->setEnabled(state.enabled);
        const QString text = QString::fromStdString(state.text);
        // QAbstractButton covers check boxes, radios and push buttons alike.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(text);
            button->setChecked(state.checked);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        } else if (auto* group = qobject_cast<ColorGroupBox*>(widget)) {
            group->SetCaption(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && edit->text() != text) {
            edit->setText(text);
        }
    }
    auto* systems = static_cast<QListWidget*>(Control(L::kSystemList));
    const int position = logic_.SystemListPosition();
    systems->setCurrentRow(position);
    // A negative position sets no current row and also clears any remaining selection.
    if (position < 0) {
        systems->clearSelection();
    }
    table_.RefreshList();
    // window() differs from this page only when the page sits inside a sheet; only then are the
    // title and alert applied.
    if (QWidget* sheet = window(); sheet != this) {
        sheet->setWindowTitle(QString::fromStdString(logic_.SheetTitle()));
        // warned_ holds the previous flashing state, so the alert fires once each time flashing
        // turns on. A duration of 0 alerts until the window is activated.
        if (logic_.TitleFlashing() && !warned_) {
            QApplication::alert(sheet, 0);
        }
        warned_ = logic_.TitleFlashing();
    }
    refreshing_ = false;
}

void CMultipointDataDlg::OkStep()
{
    // A name still being typed when Enter pressed OK.
    logic_.OnNameEdited(static_cast<QLineEdit*>(Control(L::kName))->text().toStdString());
    // The legend text is read from its box for the same reason as the name.
    logic_.OnLegendTextEdited(static_cast<QLineEdit*>(Control(L::kLegendText))->text().toStdString());
    // The open cell is stored before the logic's OK step runs.
    table_.FinishEdit();
    logic_.OkStep();
}

}  // namespace Brisol
