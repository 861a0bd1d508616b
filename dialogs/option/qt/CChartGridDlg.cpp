/*
 * Builds the grid page's widgets from the layout the logic supplies, passes each user action to
 * the logic, then redraws every control from the logic's answers. InitPage initialises the logic,
 * builds the widgets and only then sets built_, so a showEvent that arrives first touches nothing.
 * Each later showing reactivates the logic and refreshes. Handlers go through Run, which drops
 * them while Refresh is writing widget state, so state being shown never feeds back into the
 * logic. A committed step or origin box redraws only itself and the two read-only sub-step boxes.
 */
#include "dialogs/option/qt/CChartGridDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/option/qt/ChartPageControls.h"

namespace Brisol {

namespace {

using L = CChartGridDlgLogic;

// Ids built as checkboxes; each click reaches OnCheck with the id and its new state.
constexpr int kChecks[] = {L::kSync,     L::kXTicks,    L::kYTicks,   L::kXAuto,   L::kYAuto,
                           L::kXMainPlot, L::kYMainPlot, L::kXSubPlot, L::kYSubPlot};
// Editable number boxes: the X and Y steps commit through OnStepEdited, the origins through
// OnOriginEdited.
constexpr int kTypedBoxes[] = {L::kXStep, L::kYStep, L::kXOrigin, L::kYOrigin};
// Plain frames, lowered after building so they sit behind the controls placed on them.
constexpr int kFrames[] = {L::kXMainGroup, L::kYMainGroup, L::kXSubGroup, L::kYSubGroup};
// Division bars, indexed by axis (0 for X, 1 for Y), the same number handed to the logic.
constexpr int kBars[] = {L::kXDivisions, L::kYDivisions};
// Indexed by axis; each adjust row is positioned from the geometry of its axis's auto check.
constexpr int kAutoChecks[] = {L::kXAuto, L::kYAuto};
// The adjust row's bar: its range, centre and ratio per step.
constexpr RatioRowSetting kAdjustSetting{-10, 10, 0, 1.44};

// Linear search of a fixed id table; true when `id` appears in it.
template <std::size_t N>
bool In(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

CChartGridDlg::CChartGridDlg(CChartGridDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
    pageIndex = L::kPageIndex;
}

// Gives null for an id that was not built. Code below dereferences the result directly, so every
// id it asks for must be in the logic's layout.
QWidget* CChartGridDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void CChartGridDlg::InitPage()
{
    // The logic comes first because the layout and states the widgets are built from are its
    // answers.
    logic_.Initialize();
    BuildControls();
    // Set only once the widgets exist; Refresh dereferences the bars and adjust rows and cannot
    // run earlier.
    built_ = true;
    Refresh();
}

void CChartGridDlg::showEvent(QShowEvent* event)
{
    CResizePage::showEvent(event);
    if (built_) {
        logic_.Activate();
        Refresh();
    }
}

void CChartGridDlg::BuildControls()
{
    setFont(PageFont(12));
    // The widget type follows the table the id falls in; any id not listed becomes a word-wrapped
    // label.
    for (const PlacedControl& placed : logic_.Layout()) {
        const int id = placed.id;
        QWidget* widget = nullptr;
        if (In(kChecks, id)) {
            widget = new QCheckBox(this);
        } else if (id == L::kAllOn || id == L::kAllOff) {
            widget = new QPushButton(this);
        } else if (In(kTypedBoxes, id)) {
            auto* box = new CCREntEdit(this);
            box->wantsReturn = true;
            widget = box;
        } else if (id == L::kXSubStep || id == L::kYSubStep) {
            // Read-only: the sub-steps only show what the logic derives, and they are rewritten
            // after each step or origin commit.
            auto* box = new QLineEdit(this);
            box->setReadOnly(true);
            widget = box;
        } else if (In(kBars, id)) {
            auto* bar = new BoundScrollBar(this);
            bar->setRange(1, L::kMaxDivisions);
            const int axis = id == L::kXDivisions ? 0 : 1;
            // The logic decides the new count, and the bar is given back logic_.Divisions(axis) to
            // show, so a clamped or refused scroll shows the logic's value. While refreshing, Run
            // skips the handler and the current count comes back unchanged.
            bar->onScroll = [this, axis](ScrollCode code, int thumb) {
                Run([&] { logic_.OnDivisionScroll(axis, code, thumb); });
                return logic_.Divisions(axis);
            };
            widget = bar;
        } else if (id == L::kXGroup || id == L::kYGroup) {
            widget = new ColorGroupBox(QString(), this);
        } else if (In(kFrames, id)) {
            widget = new QGroupBox(this);
        } else {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            widget = label;
        }
        PlaceControl(*widget, placed);
        controls_[id] = widget;
    }
    // lower() puts a widget at the bottom of the stack, so the X and Y colour groups, lowered
    // last, end up beneath the inner frames.
    for (const int id : kFrames) {
        Control(id)->lower();
    }
    for (const int id : {L::kXGroup, L::kYGroup}) {
        Control(id)->lower();
    }
    // The cast holds because the first loop built every kChecks id as a QCheckBox.
    for (const int id : kChecks) {
        connect(static_cast<QCheckBox*>(Control(id)), &QCheckBox::clicked, this,
                [this, id](bool on) { Run([&] { logic_.OnCheck(id, on); }); });
    }
    // `on = on` copies the structured binding, which C++17 lambdas cannot capture directly.
    for (const auto& [id, on] : {std::pair{L::kAllOn, true}, std::pair{L::kAllOff, false}}) {
        connect(static_cast<QPushButton*>(Control(id)), &QPushButton::clicked, this,
                [this, on = on] { Run([&] { logic_.OnAllGrids(on); }); });
    }
    for (const int id : kTypedBoxes) {
        auto* box = static_cast<CCREntEdit*>(Control(id));
        connect(box, &CCREntEdit::commitRequested, this, [this, box, id] {
            const std::string text = box->text().toStdString();
            if (id == L::kXStep || id == L::kYStep) {
                logic_.OnStepEdited(id, text);
            } else {
                logic_.OnOriginEdited(id, text);
            }
            // Only what the value shows in: the other boxes may hold typing not yet committed.
            for (const int shown : {id, static_cast<int>(L::kXSubStep), static_cast<int>(L::kYSubStep)}) {
                ShowControlState(*Control(shown), logic_.State(shown));
            }
        });
    }
    // Added after the loop because each row is placed under its axis's auto check, which must
    // already have its geometry.
    AddAdjustRow(0);
    AddAdjustRow(1);
    // Made while the page may already be on screen.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->show();
    }
}

void CChartGridDlg::AddAdjustRow(int axis)
{
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    const QRect autoCheck = Control(kAutoChecks[axis])->geometry();
    // X is lifted by a fixed 10 pixels and Y by 10 scaled vertically. With the check's bottom at
    // 200, X's row starts at 191; if ScaleY(10) gives 15, Y's starts at 186.
    const int lift = axis == 0 ? 10 : dpi.ScaleY(10);
    RatioEditDlg& row = adjust_[static_cast<std::size_t>(axis)];
    row.rows.pageStep = 3;
    // One row captioned "adjust", bound to the logic's density for the axis with base kDensityBase
    // and the fixed -10..10 setting, 60 scaled pixels wide.
    row.CreateRows(this, autoCheck.left(), autoCheck.bottom() + 1 - lift, dpi.ScaleX(60), {"adjust"},
                   {&logic_.Density(axis)}, {L::kDensityBase}, {kAdjustSetting}, 1.0);
    // Names the box "adjust0" or "adjust1" so each axis's row can be found by name.
    row.boxes[0]->setObjectName(QStringLiteral("adjust%1").arg(axis));
}

template <typename Handler>
void CChartGridDlg::Run(Handler&& handler)
{
    // Signals raised while Refresh sets text, checks or positions are dropped here instead of
    // being handled as input.
    if (refreshing_) {
        return;
    }
    handler();
    // Every handled action redraws the whole page, since one change can alter other controls'
    // states.
    Refresh();
}

void CChartGridDlg::Refresh()
{
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        ShowControlState(*widget, logic_.State(id));
    }
    // Each bar shows the logic's division count; the caption, box and bar of the adjust row are
    // enabled together from AdjustEnabled.
    for (int axis = 0; axis < 2; ++axis) {
        static_cast<BoundScrollBar*>(Control(kBars[axis]))->ShowPosition(logic_.Divisions(axis));
        const RatioEditDlg& row = adjust_[static_cast<std::size_t>(axis)];
        const bool enabled = logic_.AdjustEnabled(axis);
        row.captions[0]->setEnabled(enabled);
        row.boxes[0]->setEnabled(enabled);
        row.bars[0]->setEnabled(enabled);
    }
    refreshing_ = false;
}

}  // namespace Brisol
