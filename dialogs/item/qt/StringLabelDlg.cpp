// The String Label page's widgets in three columns.
#include "dialogs/item/qt/StringLabelDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ColorEditPanel.h"

namespace Brisol {

namespace {

using S = StringLabelDlgLogic;

// The captions are indexed by position in S::kAngleRadios, so that array must not hold more than
// eight ids.
constexpr std::array<const char*, 8> kAngleCaptions{"0", "45", "90", "135", "180", "225", "270", "315"};
constexpr std::array<const char*, 3> kBorderingCaptions{"Fine", "Medium", "Broad"};
// This is the ratio bars' height before scaling: with a SizeFactor of 1.5 a bar is lround(126.0) =
// 126 pixels tall.
constexpr int kBarLength = 84;

}  // namespace

// No widgets are made here. InitPage builds the whole page.
StringLabelDlg::StringLabelDlg(StringLabelDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

// Returns null for any id that was never registered, either by Add or by the direct entry for
// kDigitsBox.
QWidget* StringLabelDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

// Registering a widget under its id lets Refresh set its enabled and checked state from the logic.
// Adding the same id again replaces the earlier entry.
QWidget* StringLabelDlg::Add(int id, QWidget* widget)
{
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    controls_[id] = widget;
    return widget;
}

// The list is made tall enough for every entry: with rows 18 pixels high and four entries, the
// height is 18 × 4 + 6 = 78. A row of -1, which means no current row, is dropped instead of being
// passed to the handler.
void StringLabelDlg::AddList(QBoxLayout& column, int id, const char* caption, const S::ListContent& content,
                             void (S::*handler)(int))
{
    if (caption != nullptr) {
        column.addWidget(new QLabel(QString::fromLatin1(caption), this));
    }
    auto* list = static_cast<QListWidget*>(Add(id, new QListWidget(this)));
    for (const std::string& entry : content.entries) {
        list->addItem(QString::fromStdString(entry));
    }
    list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(content.entries.size()) + 6);
    // bind_front pairs the member pointer with logic_, so call(row) runs (logic_.*handler)(row).
    // Run wraps it, so the call is skipped during Refresh and followed by one.
    connect(list, &QListWidget::currentRowChanged, this, [this, call = std::bind_front(handler, &logic_)](int row) {
        if (row >= 0) {
            Run([&] { call(row); });
        }
    });
    column.addWidget(list);
}

void StringLabelDlg::AddCheck(QBoxLayout& column, int id, const char* caption, void (S::*handler)(bool))
{
    auto* check = static_cast<QCheckBox*>(Add(id, new QCheckBox(QString::fromLatin1(caption), this)));
    // Toggles go through Run, which first commits every box on the page and then refreshes after
    // the handler.
    connect(check, &QCheckBox::toggled, this,
            [this, call = std::bind_front(handler, &logic_)](bool on) { Run([&] { call(on); }); });
    column.addWidget(check);
}

void StringLabelDlg::BuildSourceColumn(QBoxLayout& column)
{
    AddCheck(column, S::kLabelsDrawn, "Label-Plot", &S::OnLabelsDrawn);
    AddList(column, S::kTextSourceList, "Text Object", logic_.TextSources(), &S::OnTextSource);
    column.addWidget(Add(S::kNumberStyleLabel, new QLabel(QString::fromStdString(LoadResString(14737)), this)));
    AddList(column, S::kNumberStyleList, nullptr, logic_.NumberStyles(), &S::OnNumberStyle);
    auto* digits = new QHBoxLayout;
    AddCheck(*digits, S::kColumnFix, "ColumnFix", &S::OnColumnFix);
    auto* spin = static_cast<QSpinBox*>(Add(S::kDigitsSpin, new QSpinBox(this)));
    // The spin's value goes straight to the logic, without Run, so changing it neither commits the
    // other boxes nor refreshes the page.
    spin->setRange(0, S::kDigitsMaximum);
    spin->setValue(logic_.DigitsPosition());
    // The spin's text is the digits box.
    controls_[S::kDigitsBox] = spin->findChild<QLineEdit*>();
    controls_[S::kDigitsBox]->setObjectName(QStringLiteral("c%1").arg(S::kDigitsBox));
    connect(spin, &QSpinBox::valueChanged, this, [this](int value) { logic_.OnDigitsSpin(value); });
    digits->addWidget(spin);
    digits->addStretch();
    column.addLayout(digits);
    column.addWidget(Add(S::kIndexLabel, new QLabel(QString::fromStdString(LoadResString(14738)), this)));
    auto* index = static_cast<CCREntEdit*>(Add(S::kIndexBox, new CCREntEdit(this)));
    // The index text reaches the logic on commitRequested. OkStep also passes it, so text that was
    // typed but never committed is still taken.
    index->wantsReturn = true;
    index->setText(QString::fromStdString(logic_.IndexText()));
    connect(index, &CCREntEdit::commitRequested, this,
            [this, index] { logic_.OnIndexText(index->text().toStdString()); });
    column.addWidget(index);
    column.addStretch();
}

void StringLabelDlg::BuildPlaceColumn(QBoxLayout& column)
{
    AddList(column, S::kTextFormList, "Text Location Form", logic_.TextForms(), &S::OnTextForm);
    auto* grid = new QGridLayout;
    auto* group = new QButtonGroup(this);
    // The radios fill four rows per column: i = 5 lands on row 1, column 1. The automatic radio
    // goes under them on row 4.
    for (std::size_t i = 0; i < S::kAngleRadios.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(kAngleCaptions[i]), this);
        Add(S::kAngleRadios[i], radio);
        group->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, i] { Run([&] { logic_.OnAngle(static_cast<int>(i)); }); });
        grid->addWidget(radio, static_cast<int>(i % 4), static_cast<int>(i / 4));
    }
    auto* automatic = static_cast<QRadioButton*>(
        Add(S::kAutoAngle, new QRadioButton(QString::fromStdString(LoadResString(14739)), this)));
    group->addButton(automatic);
    // With exclusion off, Qt unchecks nothing when a radio is clicked. Each radio's check is set
    // only by Refresh, from the logic's state.
    group->setExclusive(false);
    connect(automatic, &QRadioButton::clicked, this, [this] { Run([this] { logic_.OnAutoAngle(); }); });
    grid->addWidget(automatic, 4, 0);
    column.addLayout(grid);
    AddCheck(column, S::kInverse, "Inverse String Direction", &S::OnInverse);
    column.addStretch();
}

void StringLabelDlg::BuildLookColumn(QBoxLayout& column)
{
    column.addWidget(Add(S::kSizeHeading, new QLabel(QString::fromStdString(LoadResString(14711)), this)));
    auto* rows = new QHBoxLayout;
    // The size factor scales the bar heights, the column spacing and the two colour panels.
    const double f = logic_.SizeFactor();
    for (std::size_t i = 0; i < logic_.Ratios().rows.size(); ++i) {
        // Each edit box is bound to the box inside a logic row. The rows must therefore keep their
        // addresses for as long as the page lives.
        RatioRow& row = logic_.Ratios().rows[i];
        auto* box = new QVBoxLayout;
        auto* caption = new QLabel(QString::fromStdString(row.caption), this);
        caption->setAlignment(Qt::AlignCenter);
        auto* edit = new FloatEditBox(this, &row.box);
        edit->setObjectName(QStringLiteral("ratio%1").arg(i));
        edit->wantsReturn = true;
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(60);
        auto* bar = new BoundScrollBar(this);
        bar->setRange(0, row.bar.RangeEnd());
        bar->setFixedHeight(static_cast<int>(std::lround(kBarLength * f)));
        // The logic turns the scroll into the text for this row's box. The bar is then handed the
        // row's position as the logic now holds it.
        bar->onScroll = [this, i, edit](ScrollCode code, int thumb) {
            edit->setText(QString::fromStdString(logic_.OnRatioScroll(static_cast<int>(i), code, thumb)));
            return logic_.Ratios().rows[i].bar.position;
        };
        // After a commit or an Escape, the bar moves to whatever position the logic holds, so it
        // tracks the committed or restored value.
        const auto follow = [this, i, bar] { bar->ShowPosition(logic_.Ratios().rows[i].bar.position); };
        connect(edit, &CCREntEdit::committed, bar, follow);
        connect(edit, &CCREntEdit::escapePressed, bar, follow);
        box->addWidget(caption);
        box->addWidget(edit, 0, Qt::AlignHCenter);
        box->addWidget(bar, 0, Qt::AlignHCenter);
        rows->addLayout(box);
        // Each row adds its caption, edit and bar, so all of them can be enabled or disabled
        // together by RatiosEnabled.
        ratioWidgets_.insert(ratioWidgets_.end(), {caption, edit, bar});
        ratioBoxes_.push_back(edit);
        ratioBars_.push_back(bar);
    }
    column.addLayout(rows);
    AddCheck(column, S::kBordering, "Font Bordering", &S::OnBordering);
    auto* bordering = new QHBoxLayout;
    auto* borderGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < S::kBorderingRadios.size(); ++i) {
        auto* radio = static_cast<QRadioButton*>(
            Add(S::kBorderingRadios[i], new QRadioButton(QString::fromLatin1(kBorderingCaptions[i]), this)));
        borderGroup->addButton(radio);
        connect(radio, &QRadioButton::clicked, this,
                [this, i] { Run([&] { logic_.OnBorderingRadio(static_cast<int>(i)); }); });
        bordering->addWidget(radio);
    }
    borderGroup->setExclusive(false);
    column.addLayout(bordering);
    AddCheck(column, S::kLeadLine, "Lead Line", &S::OnLeadLine);
    auto* frame = new QHBoxLayout;
    AddCheck(*frame, S::kFrameBox, "Frame Box", &S::OnFrameBox);
    auto* frameGroup = new QButtonGroup(this);
    // The line radio passes false to OnFrameFilled and the fill radio passes true.
    for (const auto& [id, caption, filled] :
         {std::tuple{S::kFrameLine, "line", false}, std::tuple{S::kFrameFill, "Fill", true}}) {
        auto* radio = static_cast<QRadioButton*>(Add(id, new QRadioButton(QString::fromLatin1(caption), this)));
        frameGroup->addButton(radio);
        connect(radio, &QRadioButton::clicked, this,
                [this, filled = filled] { Run([&] { logic_.OnFrameFilled(filled); }); });
        frame->addWidget(radio);
    }
    frameGroup->setExclusive(false);
    column.addLayout(frame);
    AddCheck(column, S::kSameColour, "Font color = point-point Line", &S::OnSameColour);
    auto* colours = new QHBoxLayout;
    // The panels start from the logic's colours. After that, Refresh only switches their editors
    // on or off.
    frameColour_ = new ColorEditPanel("Frame Box", S::kFrameColour, logic_.FrameColour(), f, this);
    fontColour_ = new ColorEditPanel("Font", S::kFontColour, logic_.FontColour(), f, this);
    colours->addWidget(frameColour_);
    colours->addWidget(fontColour_);
    colours->addStretch();
    column.addLayout(colours);
    column.addStretch();
}

void StringLabelDlg::InitPage()
{
    // The logic is initialised first because the column builders read its lists, values and ratio
    // rows.
    logic_.Initialize();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(16);
    // The three builders run in order, each into its own column with stretch factor 1, so the
    // columns share the width evenly.
    for (const auto build : {&StringLabelDlg::BuildSourceColumn, &StringLabelDlg::BuildPlaceColumn,
                             &StringLabelDlg::BuildLookColumn}) {
        auto* column = new QVBoxLayout;
        // The spacing is 6 scaled by the size factor and rounded: a factor of 1.25 gives
        // lround(7.5) = 8.
        column->setSpacing(static_cast<int>(std::lround(6 * logic_.SizeFactor())));
        (this->*build)(*column);
        row->addLayout(column, 1);
    }
    Refresh();
}

template <typename Handler>
void StringLabelDlg::Run(Handler&& handler)
{
    // Refresh's own setChecked and setCurrentRow calls emit the same signals that lead here. While
    // refreshing_ is set they are dropped, so handlers never run again in the middle of a refresh.
    if (refreshing_) {
        return;
    }
    // Boxes are committed before the handler so typed values reach the logic before it acts, and
    // Refresh then shows the result.
    CommitAllBoxes(this);
    handler();
    Refresh();
}

void StringLabelDlg::Refresh()
{
    // The flag covers the whole pass, including the list selections, which emit currentRowChanged.
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        const S::ControlState& state = logic_.State(id);
        widget->setEnabled(state.enabled);
        // Only checkable buttons take a checked state. Labels, lists and the digits edit get only
        // their enabled state.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
            button->setChecked(state.checked);
        }
    }
    for (QWidget* widget : ratioWidgets_) {
        widget->setEnabled(logic_.RatiosEnabled());
    }
    // ratioBoxes_ and ratioBars_ were filled in the logic's row order, so index i here matches
    // rows[i].
    for (std::size_t i = 0; i < ratioBoxes_.size(); ++i) {
        ratioBoxes_[i]->setText(QString::fromStdString(logic_.Ratios().rows[i].box.Text()));
        ratioBars_[i]->ShowPosition(logic_.Ratios().rows[i].bar.position);
    }
    const auto select = [this](int id, const S::ListContent& content) {
        // A list with no selection gets row -1, which clears its current row. The handler in
        // AddList ignores that signal.
        static_cast<QListWidget*>(Control(id))->setCurrentRow(content.selected.value_or(-1));
    };
    select(S::kTextSourceList, logic_.TextSources());
    select(S::kNumberStyleList, logic_.NumberStyles());
    select(S::kTextFormList, logic_.TextForms());
    frameColour_->SetEditorEnabled(logic_.State(S::kFrameColour).enabled);
    fontColour_->SetEditorEnabled(logic_.State(S::kFontColour).enabled);
    refreshing_ = false;
}

void StringLabelDlg::OkStep()
{
    // The index box's text is handed over before the logic's own OK step, so typing that was never
    // committed still counts.
    logic_.OnIndexText(static_cast<QLineEdit*>(Control(S::kIndexBox))->text().toStdString());
    logic_.OkStep();
}

}  // namespace Brisol
