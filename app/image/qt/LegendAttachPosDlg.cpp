/*
 * Shows the twelve attach-position buttons on a 4 x 4 grid and draws a white frame behind the four
 * corner buttons, so the edge buttons read as places on the picture. A click stores that button's
 * position and accepts; Cancel rejects. AskLegendAttachPosition runs the dialog modally and gives
 * the chosen position, or 0 when it is rejected.
 */
#include "app/image/qt/LegendAttachPosDlg.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/image/LegendAttachPos.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr int kCancelId = 2;
constexpr unsigned kCancelText = 13230;
// Around the corner buttons.
constexpr int kFrameMargin = 5;

}  // namespace

LegendAttachPosDlg::LegendAttachPosDlg(QWidget* parent) : BGColorFixDlg(parent)
{
    setObjectName(QStringLiteral("LegendAttachPosDlg"));
    SetCaption(LoadResString(kLegendAttachCaption));
    auto* grid = new QGridLayout;
    grid->setSpacing(24);
    // The grid's margin is 2 pixels wider than the frame margin, so the drawn frame and its pen
    // stay inside the dialog's layout area.
    grid->setContentsMargins(kFrameMargin + 2, kFrameMargin + 2, kFrameMargin + 2, kFrameMargin + 2);
    for (const LegendAttachButton& place : kLegendAttachButtons) {
        auto* button = new QPushButton(
            place.caption != 0 ? QString::fromStdString(LoadResString(place.caption)) : QString(), this);
        button->setObjectName(QStringLiteral("c%1").arg(place.id));
        button->setMinimumSize(90, 28);
        const int position = place.position;
        connect(button, &QPushButton::clicked, this, [this, position] {
            position_ = position;
            accept();
        });
        grid->addWidget(button, place.row, place.column);
    }
    // The picture's inside: room enough that the edge buttons read as places on a frame.
    grid->setRowMinimumHeight(1, 40);
    grid->setRowMinimumHeight(2, 40);
    auto* cancel = new QPushButton(QString::fromStdString(LoadResString(kCancelText)), this);
    cancel->setObjectName(QStringLiteral("c%1").arg(kCancelId));
    cancel->setFocusPolicy(Qt::TabFocus);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(cancel, 0, Qt::AlignRight);
}

void LegendAttachPosDlg::paintEvent(QPaintEvent* event)
{
    BGColorFixDlg::paintEvent(event);
    QRect frame;
    // The frame is the union of the four corner buttons' geometry (ids 1260 to 1263), grown by the
    // margin on each side; when none is found, nothing is drawn.
    for (const int id : {1260, 1261, 1262, 1263}) {
        if (const QWidget* corner = findChild<QWidget*>(QStringLiteral("c%1").arg(id))) {
            frame = frame.united(corner->geometry());
        }
    }
    if (frame.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(frame.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
}

int AskLegendAttachPosition(QWidget* parent)
{
    LegendAttachPosDlg dialog(parent);
    // Any close other than a position button, such as Cancel or Esc, gives 0.
    return dialog.exec() == QDialog::Accepted ? dialog.Position() : 0;
}

}  // namespace Brisol
