/*
 * Builds the coordinate-system page's widgets from the logic's layout and keeps them in step with
 * CChartAxisDlgLogic. In InitPage, BuildControls first creates one widget per placed id, choosing
 * its kind from the id. Only then is the logic initialized and the first Refresh shows its state.
 * Every user action goes through Run, which commits pending number boxes, calls the logic and
 * refreshes. Refresh sets refreshing_ so that signals raised while it updates widgets do not
 * re-enter the logic, and the paint event draws the logic's preview over the page.
 */
#include "dialogs/option/qt/CChartAxisDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/ChartPageControls.h"
#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using L = CChartAxisDlgLogic;

// Ids that get number boxes bound to logic variables, and ids that get push buttons. Any id not
// named in BuildControls becomes a word-wrapped label.
constexpr int kBoxes[] = {L::kXMin, L::kXMax, L::kYMin, L::kYMax, L::kZValue};
constexpr int kButtons[] = {L::kBaseButton, L::kDefaultButton, L::kJustify};

template <std::size_t N>
bool In(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

CChartAxisDlg::CChartAxisDlg(CChartAxisDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
    pageIndex = L::kPageIndex;
}

QWidget* CChartAxisDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void CChartAxisDlg::InitPage()
{
    // The widgets must exist before Refresh, which looks each one up through Control.
    BuildControls();
    logic_.Initialize();
    Refresh();
    // The rotation check is at least as wide as its caption.
    QWidget* rotate = Control(L::kNameRotate);
    rotate->resize(std::max(rotate->width(), rotate->sizeHint().width()), rotate->height());
    rotate->raise();
}

void CChartAxisDlg::BuildControls()
{
    setFont(PageFont(12));
    auto* observers = new QButtonGroup(this);
    for (const PlacedControl& placed : logic_.Layout()) {
        const int id = placed.id;
        QWidget* widget = nullptr;
        if (In(kBoxes, id)) {
            auto* box = new FloatEditBox(this);
            box->logic().bound = &logic_.BoxVariable(id);
            // Each box writes straight into the logic's variable, and only the z box refuses
            // negative numbers.
            box->logic().notNegative = id == L::kZValue;
            box->wantsReturn = true;
            widget = box;
        } else if (In(kButtons, id)) {
            widget = new QPushButton(this);
        } else if (id == L::kPolar || id == L::kNameRotate) {
            widget = new QCheckBox(this);
        } else if (id == L::kTwoDegree || id == L::kTenDegree) {
            auto* radio = new QRadioButton(this);
            // The two observer radios share a button group, so checking one unchecks the other.
            observers->addButton(radio);
            widget = radio;
        } else if (id == L::kSystemGroup || id == L::kObserverGroup) {
            widget = new QGroupBox(this);
        } else if (id == L::kSystemList) {
            auto* list = new QListWidget(this);
            for (const std::string& text : logic_.SystemListTexts()) {
                list->addItem(QString::fromStdString(text));
            }
            widget = list;
        } else {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            widget = label;
        }
        PlaceControl(*widget, placed);
        controls_[id] = widget;
    }
    for (const int id : {L::kSystemGroup, L::kObserverGroup}) {
        // Group boxes are sent behind the controls they frame, since widgets are created in layout
        // order and a group could otherwise cover them.
        Control(id)->lower();
    }
    const QFont large = PageFont(14);
    for (const int id : {L::kXMin, L::kXMax, L::kYMin, L::kYMax, L::kZValue, L::kSystemList, L::kSystemGroup}) {
        Control(id)->setFont(large);
    }
    // These casts rely on each id having received the widget type chosen above; kBaseText falls to
    // the label branch.
    auto* description = static_cast<QLabel*>(Control(L::kBaseText));
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setAutoFillBackground(true);

    connect(static_cast<QListWidget*>(Control(L::kSystemList)), &QListWidget::currentRowChanged, this,
            [this](int row) { Run([&] { logic_.OnSystemSelected(row); }); });
    const auto click = [this](int id, auto handler) {
        connect(static_cast<QAbstractButton*>(Control(id)), &QAbstractButton::clicked, this,
                [this, handler](bool on) { Run([&] { handler(on); }); });
    };
    click(L::kBaseButton, [this](bool) { logic_.OnBaseButton(); });
    click(L::kDefaultButton, [this](bool) { logic_.OnDefaultRange(); });
    click(L::kPolar, [this](bool on) { logic_.OnPolar(on); });
    click(L::kNameRotate, [this](bool on) { logic_.OnNameRotate(on); });
    click(L::kTwoDegree, [this](bool) { logic_.OnObserver(false); });
    click(L::kTenDegree, [this](bool) { logic_.OnObserver(true); });
    for (const int id : kBoxes) {
        // A committed box only repaints the preview; the rest of the page is shown again on the
        // next Run.
        connect(static_cast<FloatEditBox*>(Control(id)), &CCREntEdit::committed, this, [this] { update(); });
    }
}

template <typename Handler>
void CChartAxisDlg::Run(Handler&& handler)
{
    // Ignores handlers set off by Refresh itself, such as setCurrentRow emitting
    // currentRowChanged.
    if (refreshing_) {
        return;
    }
    // Pending box text is committed first so the handler sees the latest numbers.
    CommitAllBoxes(this);
    handler();
    Refresh();
}

void CChartAxisDlg::Refresh()
{
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        ShowControlState(*widget, logic_.State(id));
    }
    for (const int id : kBoxes) {
        auto* box = static_cast<FloatEditBox*>(Control(id));
        // Box format and Enter/Tab neighbours are read from the logic on every refresh rather than
        // fixed when the boxes are built.
        box->logic().format = logic_.BoxFormat();
        box->ShowBoundValue();
        box->next = Control(logic_.NextBox(id));
        box->previous = Control(logic_.PreviousBox(id));
    }
    auto* list = static_cast<QListWidget*>(Control(L::kSystemList));
    list->setCurrentRow(logic_.SystemListPosition());
    QWidget* description = Control(L::kBaseText);
    // The description's palette starts from the page's, so the label turns back to normal once
    // DescriptionRed is false.
    QPalette palette = this->palette();
    if (logic_.DescriptionRed()) {
        palette.setColor(QPalette::Window, Qt::red);
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    description->setPalette(palette);
    update();
    refreshing_ = false;
}

void CChartAxisDlg::paintEvent(QPaintEvent* event)
{
    // The base paint runs first so the preview is drawn over the page background.
    CResizePage::paintEvent(event);
    QPainter painter(this);
    PaintDialogPicture(painter, logic_.Preview());
}

void CChartAxisDlg::OkStep() { logic_.OkStep(); }

}  // namespace Brisol
