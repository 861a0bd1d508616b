/*
 * Builds the chromatic fill dialog on a grid. The first two columns hold three check boxes, a
 * group of three mixing radios, and a white-point label with its edit button. A third column holds
 * the gain and density scroll bars with their value labels. Every check, radio and scroll goes
 * straight to the logic. The labels in texts_ are rewritten from the logic after the white edit
 * and after each scroll. There is no accept override, so OK adds nothing to what the controls
 * already sent.
 */
#include "dialogs/option/qt/VisibleAreaPropDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/qt/BoundScrollBar.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using V = VisibleAreaPropDlgLogic;

QString Text(int id) { return QString::fromStdString(V::ControlText(id)); }

}  // namespace

VisibleAreaPropDlg::VisibleAreaPropDlg(VisibleAreaPropDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(V::Caption());
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Each check starts from the logic's checked, enabled and visible states and spans the first
    // two grid columns.
    for (const int id : {V::kWhity, V::kMonoColour, V::kCielabClip}) {
        auto* check = new QCheckBox(Text(id), this);
        check->setObjectName(ControlName(id));
        check->setChecked(logic_.Checked(id));
        check->setEnabled(logic_.Enabled(id));
        check->setVisible(logic_.Visible(id));
        // Connected after the starting state is set, so that state is not sent back to the logic.
        connect(check, &QCheckBox::toggled, this, [this, id](bool on) { logic_.OnCheck(id, on); });
        grid->addWidget(check, row++, 0, 1, 2);
    }
    auto* mix = new QGroupBox(QString::fromStdString(LoadResString(14749)), this);
    auto* mixRow = new QHBoxLayout(mix);
    for (const int id : {V::kMixNone, V::kMix1, V::kMix2}) {
        auto* radio = new QRadioButton(Text(id), mix);
        radio->setObjectName(ControlName(id));
        radio->setChecked(logic_.Checked(id));
        connect(radio, &QRadioButton::clicked, this, [this, id] { logic_.OnRadio(id); });
        mixRow->addWidget(radio);
    }
    grid->addWidget(mix, row++, 0, 1, 2);
    auto* white = new QLabel(this);
    white->setObjectName(ControlName(V::kWhiteText));
    texts_.insert(V::kWhiteText, white);
    auto* editWhite = new QPushButton(Text(V::kEditWhite), this);
    editWhite->setObjectName(ControlName(V::kEditWhite));
    editWhite->setEnabled(logic_.Enabled(V::kEditWhite));
    // Not auto-default, so the button does not become the default when it has focus, and Enter
    // keeps going to OK.
    editWhite->setAutoDefault(false);
    connect(editWhite, &QPushButton::clicked, this, [this] {
        logic_.OnEditWhite();
        Refresh();
    });
    grid->addWidget(white, row, 0);
    grid->addWidget(editWhite, row++, 1);

    auto* bars = new QHBoxLayout;
    for (const auto& [caption, barId, textId] : {std::tuple{"Gain", V::kGainBar, V::kGainText},
                                                 std::tuple{"Density", V::kDensityBar, V::kDensityText}}) {
        auto* column = new QGridLayout;
        column->addWidget(new QLabel(QString::fromLatin1(caption), this), 0, 0, 1, 2);
        BoundScrollBar* bar = AddBar(barId, barId == V::kGainBar ? logic_.GainBar() : logic_.DensityBar());
        column->addWidget(bar, 1, 0);
        auto* text = new QLabel(this);
        text->setObjectName(ControlName(textId));
        texts_.insert(textId, text);
        column->addWidget(text, 1, 1);
        bars->addLayout(column);
    }
    // By here row is 5 (three checks, the mix group, the white row). So the bars span rows 0 to 4
    // in column 2, and OK and Cancel go in row 5 across all three columns.
    grid->addLayout(bars, 0, 2, row, 1);
    auto* okCancel = new QWidget(this);
    okCancel->setMinimumSize(180, 30);
    AddOkCancel(*this, 0, 0, okCancel);
    grid->addWidget(okCancel, row, 0, 1, 3, Qt::AlignRight);
    Refresh();
}

BoundScrollBar* VisibleAreaPropDlg::AddBar(int id, const BdVScrollBar& bound)
{
    auto* bar = new BoundScrollBar(this);
    bar->setObjectName(ControlName(id));
    bar->setRange(bound.minimumPosition, bound.maximumPosition);
    bar->setPageStep(bound.pageStep);
    bar->setMinimumHeight(120);
    bar->ShowPosition(bound.position);
    bar->setEnabled(logic_.Enabled(id));
    // bound is captured by reference. After the logic handles the scroll, the handler reads the
    // position the logic left there and returns it to the bar.
    bar->onScroll = [this, id, &bound](ScrollCode code, int thumb) {
        if (id == V::kGainBar) {
            logic_.OnGainScroll(code, thumb);
        } else {
            logic_.OnDensityScroll(code, thumb);
        }
        // Refreshed before returning, so the value labels already match the new position.
        Refresh();
        return bound.position;
    };
    return bar;
}

void VisibleAreaPropDlg::Refresh()
{
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
        it.value()->setText(QString::fromStdString(logic_.Text(it.key())));
    }
}

}  // namespace Brisol
