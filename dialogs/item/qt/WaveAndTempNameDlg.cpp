/*
 * Builds the locus name page in InitPage as a five-row grid: the plot check, the name box, a
 * read-only number, the transmittance bar with its percentage label, and the planes-only check.
 * Each control takes its starting value from the logic and passes changes straight back. Only the
 * bar's handler reads anything back, to renew the percentage label.
 */
#include "dialogs/item/qt/WaveAndTempNameDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemNameBox.h"

namespace Brisol {

namespace {

using L = WaveAndTempNameDlgLogic;

// Names the widget "c" followed by its id, so id 5 becomes "c5".
template <class Widget>
Widget* Named(Widget* widget, int id)
{
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    return widget;
}

}  // namespace

WaveAndTempNameDlg::WaveAndTempNameDlg(WaveAndTempNameDlgLogic& logic, QWidget* parent)
    : CResizePage(parent), logic_(logic)
{
}

void WaveAndTempNameDlg::InitPage()
{
    auto* plot = Named(new QCheckBox(QStringLiteral("PLOT"), this), L::kPlot);
    plot->setChecked(logic_.Plot());
    connect(plot, &QCheckBox::toggled, this, [this](bool on) { logic_.OnPlot(on); });

    auto* name = Named(new CCREntEdit(this), L::kName);
    LimitItemNameBox(*name);
    name->setText(QString::fromStdString(logic_.Name()));
    // textEdited fires only for user edits, so the setText above isn't passed back. Each keystroke
    // then goes to the logic.
    name->wantsReturn = true;
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& text) { logic_.OnNameEdited(text.toStdString()); });

    auto* number = Named(new QLineEdit(QString::fromStdString(logic_.NumberText()), this), L::kNumber);
    number->setReadOnly(true);
    // The number field is limited to the width of "No.000000" plus 12 pixels.
    number->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("No.000000")) + 12);

    auto* bar = Named(new BoundScrollBar(this), L::kTransmittanceBar);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, L::kBarEnd);
    bar->setPageStep(10);
    bar->ShowPosition(logic_.TransmittancePosition());
    percent_ = Named(new QLabel(QString::fromStdString(logic_.TransmittanceText()), this), L::kTransmittanceText);
    percent_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 8);
    // The logic turns the scroll code and thumb into the new position. The label is then refreshed
    // from the logic, and the position is handed back to the bar.
    bar->onScroll = [this](ScrollCode code, int thumb) {
        const int position = logic_.OnTransmittanceScroll(code, thumb);
        percent_->setText(QString::fromStdString(logic_.TransmittanceText()));
        return position;
    };

    auto* planes = Named(new QCheckBox(QString::fromStdString(LoadResString(14744)), this), L::kPlanesOnly);
    planes->setChecked(logic_.PlanesOnly());
    connect(planes, &QCheckBox::toggled, this, [this](bool on) { logic_.OnPlanesOnly(on); });

    auto* grid = new QGridLayout;
    grid->addWidget(plot, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QString::fromStdString(LoadResString(13022)), this), 1, 0);
    grid->addWidget(name, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromStdString(LoadResString(14745)), this), 2, 0);
    grid->addWidget(number, 2, 1);
    grid->addWidget(new QLabel(QString::fromStdString(LoadResString(422)), this), 3, 0);
    grid->addWidget(bar, 3, 1);
    grid->addWidget(percent_, 3, 2);
    grid->addWidget(planes, 4, 0, 1, 3);
    // Only column 1 stretches, so the name box and the bar take the spare width.
    grid->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    // The trailing stretch keeps the grid at the top of the page.
    page->addStretch(1);
}

}  // namespace Brisol
