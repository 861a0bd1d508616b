/*
 * Builds the name-and-magnitude page's widgets from the logic's layout, wires the name box,
 * render-space button and comment radios to the logic, and adds one set of ratio rows for each
 * group the logic describes. Unlike the grid page, handlers do not redraw the controls; the
 * render-space button only schedules a repaint, and paintEvent draws the logic's preview over the
 * page. Refresh shrinks the comment caption's font when needed so it ends before the rendering
 * group's frame. OkStep commits the name box's current text, so a name typed but never committed
 * still reaches the logic on OK.
 */
#include "dialogs/option/qt/CChartPropDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CaptionFit.h"
#include "dialogs/option/qt/ChartPageControls.h"
#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using L = CChartPropDlgLogic;

// These three share one QButtonGroup, which is exclusive by default, so checking one unchecks the
// others.
constexpr int kRadios[] = {L::kGraphNameOnly, L::kMinimumInfo, L::kStandardInfo};
// The cell height of the captions' font, and the room kept before a group's frame.
constexpr int kCommentFontHeight = 14;
constexpr int kFrameClearance = 4;

}  // namespace

CChartPropDlg::CChartPropDlg(CChartPropDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
    pageIndex = L::kPageIndex;
}

QWidget* CChartPropDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void CChartPropDlg::InitPage()
{
    // Builds and shows states without initialising the logic first, unlike the grid page.
    BuildControls();
    Refresh();
}

void CChartPropDlg::BuildControls()
{
    setFont(PageFont(12));
    auto* radios = new QButtonGroup(this);
    for (const PlacedControl& placed : logic_.Layout()) {
        const int id = placed.id;
        QWidget* widget = nullptr;
        if (id == L::kName) {
            auto* name = new CCREntEdit(this);
            connect(name, &CCREntEdit::commitRequested, this,
                    [this, name] { logic_.OnNameEdited(name->text().toStdString()); });
            widget = name;
        } else if (id == L::kRenderSpace) {
            auto* button = new QPushButton(this);
            connect(button, &QPushButton::clicked, this, [this] {
                // update() schedules a repaint, so paintEvent draws the preview the logic now
                // holds.
                logic_.OnRenderSpace();
                update();
            });
            widget = button;
        } else if (id == L::kRenderGroup) {
            widget = new QGroupBox(this);
        } else if (std::find(std::begin(kRadios), std::end(kRadios), id) != std::end(kRadios)) {
            auto* radio = new QRadioButton(this);
            radios->addButton(radio);
            connect(radio, &QRadioButton::clicked, this, [this, id] { logic_.OnCommentRadio(id); });
            widget = radio;
        } else {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            widget = label;
        }
        PlaceControl(*widget, placed);
        controls_[id] = widget;
    }
    // Lowered so the group's frame stays behind the controls placed inside it.
    Control(L::kRenderGroup)->lower();
    const QFont large = PageFont(kCommentFontHeight);
    auto* comment = static_cast<QLabel*>(Control(L::kCommentCaption));
    // The comment caption takes the larger font; Refresh may shrink it again to fit.
    comment->setFont(large);
    // One line, as wide as its text.
    comment->setWordWrap(false);
    // Walks groups_ in step with RatioGroups(), so the logic must give no more groups than groups_
    // holds.
    std::size_t index = 0;
    for (const L::RatioGroup& group : logic_.RatioGroups()) {
        RatioEditDlg& rows = groups_[index++];
        // Scale and offsets are set before CreateRows builds the rows.
        rows.fontScale = L::kRowScale;
        rows.captionOffset = group.captionIndent;
        rows.editOffset = group.boxIndent;
        rows.rows.valueFormat = group.valueFormat;
        rows.rows.pageStep = group.pageStep;
        rows.CreateRows(this, group.x, group.y, group.columnStep, group.captions, group.bound,
                        std::vector<double>(group.captions.size(), 1.0), group.settings, L::kRowScale);
        auto* caption = new QLabel(QString::fromStdString(group.caption), this);
        caption->setFont(large);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(RectOf(group.captionRect));
        for (std::size_t i = 0; i < rows.boxes.size(); ++i) {
            // Each box is named "box_" followed by its row's caption.
            rows.boxes[i]->setObjectName(QStringLiteral("box_%1").arg(QString::fromStdString(group.captions[i])));
        }
    }
    // Made while the page is already on screen.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->show();
    }
}

void CChartPropDlg::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        ShowControlState(*widget, logic_.State(id));
    }
    // The comment's caption ends clear of the rendering group's frame, in a smaller font if it must.
    auto* comment = static_cast<QLabel*>(Control(L::kCommentCaption));
    // The width left is the render group's x, minus the caption's x, minus 4. With the group at
    // 400 and the caption at 20, the caption may use 376 pixels.
    FitCaptionFont(*comment, PageFont(kCommentFontHeight), comment->text(),
                   Control(L::kRenderGroup)->x() - comment->x() - kFrameClearance);
    // Resizes the label to its text in the fitted font, which word-wrapping off allows.
    comment->adjustSize();
}

void CChartPropDlg::paintEvent(QPaintEvent* event)
{
    CResizePage::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base paint so the preview lies on top of the page background.
    PaintDialogPicture(painter, logic_.Preview());
}

// Commits the name box's text as it stands at OK.
void CChartPropDlg::OkStep() { logic_.OnNameEdited(static_cast<QLineEdit*>(Control(L::kName))->text().toStdString()); }

}  // namespace Brisol
