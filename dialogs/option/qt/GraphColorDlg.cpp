/*
 * Builds the colour page of a sheet: one colour row per entry of GraphColorDlgLogic::colours, an
 * inverse button and an envelope check. The rows write straight into the logic's colours. Reload
 * re-reads every row into its controls and repaints; it runs on each show and after an inverse,
 * which changes the colours behind all rows. paintEvent draws each row's swatch.
 */
#include "dialogs/option/qt/GraphColorDlg.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

#include "controls/DpiScaling.h"
#include "controls/qt/ColorEditDlg.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using G = GraphColorDlgLogic;

}  // namespace

GraphColorDlg::GraphColorDlg(GraphColorDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
    pageIndex = G::kPageIndex;
}

void GraphColorDlg::InitPage()
{
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    auto* inverse = new QPushButton(QString::fromStdString(G::ControlText(G::kInverse)), this);
    inverse->setObjectName(ControlName(G::kInverse));
    inverse->setAutoDefault(false);
    inverse->setGeometry(dpi.ScaleX(180), dpi.ScaleY(440), dpi.ScaleX(120), dpi.ScaleY(30));
    auto* envelope = new QCheckBox(QString::fromStdString(G::ControlText(G::kEnvelope)), this);
    envelope->setObjectName(ControlName(G::kEnvelope));
    // The state is set before the toggled connection is made, so the initial value is not sent
    // back to the logic.
    envelope->setChecked(logic_.Envelope());
    envelope->setGeometry(dpi.ScaleX(320), dpi.ScaleY(435), dpi.ScaleX(200), dpi.ScaleY(40));
    connect(envelope, &QCheckBox::toggled, this, [this](bool on) { logic_.OnEnvelope(on); });
    connect(inverse, &QPushButton::clicked, this, [this] {
        logic_.OnInverse();
        Reload();
    });
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        int x = 0;
        int y = 0;
        // RowOrigin gives each row's unscaled origin, which is then scaled like the other
        // positions.
        G::RowOrigin(i, x, y);
        rows_[i] = new ColorEditDlg(this);
        rows_[i]->rows.bound = &logic_.colours[i];
        rows_[i]->CreateControls(this, dpi.ScaleX(x), dpi.ScaleY(y), G::kRows[i].caption, G::kRows[i].id);
    }
    // A page first shown after the sheet opened gets its controls after Qt showed its children.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->show();
    }
}

void GraphColorDlg::Reload()
{
    // Entries stay null until InitPage fills them, so a show or a paint before that skips the
    // rows.
    for (ColorEditDlg* row : rows_) {
        if (row != nullptr) {
            row->UpdateControls();
        }
    }
    update();
}

void GraphColorDlg::showEvent(QShowEvent* event)
{
    CResizePage::showEvent(event);
    Reload();
}

void GraphColorDlg::paintEvent(QPaintEvent* event)
{
    CResizePage::paintEvent(event);
    QPainter painter(this);
    for (const ColorEditDlg* row : rows_) {
        if (row != nullptr) {
            row->PaintSwatch(painter);
        }
    }
}

}  // namespace Brisol
