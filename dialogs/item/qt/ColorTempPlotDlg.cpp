/*
 * Builds the duv line page in InitPage from layouts: the PLOT check, a grid of three number boxes
 * and the sub-line spin box, and a group of four line-style rows. Each control is stored in
 * controls_ under its id. A number box commits its text to the logic and then redisplays the
 * logic's text. Initial states are set before the signals are connected, so construction calls no
 * handler. Refresh only recomputes which controls are enabled.
 */
#include "dialogs/item/qt/ColorTempPlotDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

using L = ColorTempPlotDlgLogic;

// Pairs a line with its button caption, one row for each style.
struct LineRow {
    L::Line line;
    const char* caption;
};
constexpr LineRow kLines[] = {{L::Line::DuvMain, "duv Main"},
                              {L::Line::DuvSub, "duv Sub"},
                              {L::Line::TempMain, "Temp Main"},
                              {L::Line::TempSub, "Temp Sub"}};

}  // namespace

ColorTempPlotDlg::ColorTempPlotDlg(ColorTempPlotDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
}

// Any id other than the first duv or the step is treated as the count.
void ColorTempPlotDlg::Commit(int id, std::string_view text)
{
    if (id == L::kFirstDuv) {
        logic_.OnFirstDuvEdited(text);
    } else if (id == L::kStep) {
        logic_.OnStepEdited(text);
    } else {
        logic_.OnCountEdited(text);
    }
}

CCREntEdit* ColorTempPlotDlg::NumberBox(int id)
{
    auto* edit = new CCREntEdit(this);
    edit->setObjectName(QStringLiteral("c%1").arg(id));
    edit->wantsReturn = true;
    controls_[id] = edit;
    // Only this box shows its value again: the others may hold typing not yet committed.
    connect(edit, &CCREntEdit::commitRequested, this, [this, edit, id] {
        Commit(id, edit->text().toStdString());
        // Shows the logic's text for the value after the commit, not the text that was typed.
        edit->setText(QString::fromStdString(ShownText(id)));
    });
    return edit;
}

void ColorTempPlotDlg::InitPage()
{
    auto* plot = new QCheckBox(QStringLiteral("PLOT"), this);
    plot->setObjectName(QStringLiteral("c%1").arg(L::kPlot));
    plot->setChecked(logic_.Drawn());
    // toggled also fires on setChecked; the initial state was set before this connect, so OnPlot
    // is not called at creation.
    connect(plot, &QCheckBox::toggled, this, [this](bool on) {
        logic_.OnPlot(on);
        Refresh();
    });

    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QString::fromStdString(LoadResString(14723)), this), 0, 0);
    values->addWidget(NumberBox(L::kFirstDuv), 0, 1);
    values->addWidget(new QLabel(QString::fromStdString(LoadResString(14724)), this), 1, 0);
    values->addWidget(NumberBox(L::kStep), 1, 1);
    values->addWidget(new QLabel(QString::fromStdString(LoadResString(14741)), this), 2, 0);
    values->addWidget(NumberBox(L::kCount), 2, 1);
    // The sub-line count and its up-down control are one spin box.
    auto* subLines = new QSpinBox(this);
    subLines->setObjectName(QStringLiteral("c%1").arg(L::kSubLines));
    // The spin box is limited to the logic's range, and its value is set before the connect, so
    // OnSubLines is not called at creation.
    subLines->setRange(L::kMinSubLines, L::kMaxSubLines);
    subLines->setValue(logic_.SubLines());
    controls_[L::kSubLines] = subLines;
    connect(subLines, &QSpinBox::valueChanged, this, [this](int count) { logic_.OnSubLines(count); });
    values->addWidget(new QLabel(QString::fromStdString(LoadResString(14742)), this), 3, 0);
    values->addWidget(subLines, 3, 1);
    // This check is disabled, has no handler and is not stored in controls_, so Refresh never
    // changes it.
    auto* range = new QCheckBox(QString::fromStdString(LoadResString(14725)), this);
    range->setObjectName(QStringLiteral("c%1").arg(L::kSetRange));
    range->setEnabled(false);
    values->addWidget(range, 4, 0, 1, 2);

    auto* styles = new QGroupBox(QString::fromStdString(LoadResString(14743)), this);
    auto* styleGrid = new QGridLayout(styles);
    int row = 0;
    for (const LineRow& entry : kLines) {
        const L::LineIds ids = L::IdsOf(entry.line);
        auto* check = new QCheckBox(styles);
        check->setObjectName(QStringLiteral("c%1").arg(ids.check));
        // Set before the toggled connect, so OnStyleCheck does not run at creation.
        check->setChecked(logic_.StyleOf(entry.line).visible);
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), styles);
        button->setObjectName(QStringLiteral("c%1").arg(ids.button));
        button->setAutoDefault(false);
        controls_[ids.check] = check;
        controls_[ids.button] = button;
        const L::Line line = entry.line;
        connect(check, &QCheckBox::toggled, this, [this, line](bool on) {
            logic_.OnStyleCheck(line, on);
            Refresh();
        });
        // A style button calls the logic without a Refresh.
        connect(button, &QPushButton::clicked, this, [this, line] { logic_.OnStyleButton(line); });
        styleGrid->addWidget(check, row, 0);
        styleGrid->addWidget(button, row, 1);
        ++row;
    }

    auto* columns = new QHBoxLayout;
    columns->addLayout(values);
    columns->addWidget(styles);
    columns->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(plot);
    page->addLayout(columns);
    page->addStretch(1);
    // The initial texts are set here because all three boxes exist only at this point.
    for (const int id : {L::kFirstDuv, L::kStep, L::kCount}) {
        static_cast<CCREntEdit*>(controls_[id])->setText(QString::fromStdString(ShownText(id)));
    }
    Refresh();
}

// Returns a reference into the logic's text. Any id other than the first duv or the step gets the
// count text.
const std::string& ColorTempPlotDlg::ShownText(int id) const
{
    return id == L::kFirstDuv ? logic_.FirstDuvText() : id == L::kStep ? logic_.StepText() : logic_.CountText();
}

void ColorTempPlotDlg::Refresh()
{
    // The number boxes, the spin box and every style check follow BoxesEnabled; each style button
    // uses its own ButtonEnabled.
    for (const int id : {L::kFirstDuv, L::kStep, L::kCount, L::kSubLines}) {
        controls_[id]->setEnabled(logic_.BoxesEnabled());
    }
    for (const LineRow& entry : kLines) {
        const L::LineIds ids = L::IdsOf(entry.line);
        controls_[ids.check]->setEnabled(logic_.BoxesEnabled());
        controls_[ids.button]->setEnabled(logic_.ButtonEnabled(entry.line));
    }
}

}  // namespace Brisol
