/*
 * Lays out the style page of a sheet from 96-dpi coordinates: clip-level radios in a group box,
 * three plot check boxes, groups of ratio rows, and a line-style list for each grid. Each group's
 * RatioEditDlg lives in groups_, indexed by the group, and binds its rows to values from
 * GraphStyleEditLogic::Rows. Radios, checks and lists report to the logic through its On calls.
 * The constructor only records the page index, so the page has no controls until InitPage runs.
 */
#include "dialogs/option/qt/GraphStyleEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "controls/DpiScaling.h"
#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/LineStyleListBox.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using S = GraphStyleEditLogic;

QString Text(int id) { return QString::fromStdString(S::ControlText(id)); }

// The template's controls of the lower band (96-dpi pixels: left, top, right, bottom).
struct Placed {
    int id;
    int left, top, right, bottom;
};
// The radio buttons are wider than the template's, so that their captions fit beside the marks.
constexpr Placed kClipRadios[] = {{1269, 67, 396, 112, 422},
                                  {1270, 123, 396, 168, 422},
                                  {1271, 182, 396, 227, 422},
                                  {1272, 242, 396, 287, 422}};
constexpr Placed kClipGroup{S::kClipGroup, 35, 375, 291, 429};
// How far left of its list a grid's width row starts.
constexpr int kGridRowOffset = 58;
constexpr Placed kChecks[] = {{S::kFramePlot, 320, 392, 411, 428},
                              {S::kAxisPlot, 420, 392, 508, 428},
                              {S::kFringePlot, 516, 392, 607, 428}};

}  // namespace

GraphStyleEdit::GraphStyleEdit(GraphStyleEditLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
    pageIndex = S::kPageIndex;
}

void GraphStyleEdit::InitPage()
{
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    // Converts a Placed given by its edges into QRect's width and height form. At scale 1.0,
    // kClipGroup gives x 35, y 375, width 256 and height 54.
    const auto rect = [&dpi](const Placed& p) {
        return QRect(dpi.ScaleX(p.left), dpi.ScaleY(p.top), dpi.ScaleX(p.right - p.left), dpi.ScaleY(p.bottom - p.top));
    };
    auto* clip = new QGroupBox(Text(S::kClipGroup), this);
    clip->setObjectName(ControlName(S::kClipGroup));
    clip->setGeometry(rect(kClipGroup));
    // The button group makes the four radios exclusive, and each click passes only the chosen id
    // to the logic.
    auto* clipRadios = new QButtonGroup(this);
    for (const Placed& placed : kClipRadios) {
        auto* radio = new QRadioButton(Text(placed.id), this);
        radio->setObjectName(ControlName(placed.id));
        radio->setGeometry(rect(placed));
        radio->setChecked(logic_.Checked(placed.id));
        clipRadios->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, id = placed.id] { logic_.OnClipLevel(id); });
    }
    for (const Placed& placed : kChecks) {
        auto* check = new QCheckBox(Text(placed.id), this);
        check->setObjectName(ControlName(placed.id));
        check->setGeometry(rect(placed));
        // Checked states are set before connecting, so toggled is not sent for the initial values.
        check->setChecked(logic_.Checked(placed.id));
        connect(check, &QCheckBox::toggled, this, [this, id = placed.id](bool on) { logic_.OnCheck(id, on); });
    }
    // At scale 1.0 the size rows start at x 35 and y 30, one column per 50 pixels, under a caption
    // 100 wide starting at x 30.
    AddGroup(S::kFontSizes, dpi.ScaleX(5) + dpi.ScaleX(30), dpi.ScaleY(30), dpi.ScaleX(50), dpi.ScaleX(30),
             dpi.ScaleX(100));
    const int x1 = dpi.ScaleX(400);
    AddGroup(S::kLineWidths, dpi.ScaleX(5) + x1, dpi.ScaleY(30), dpi.ScaleX(50), x1 + dpi.ScaleX(20), dpi.ScaleX(100));
    for (const auto& [group, listId, base] :
         {std::tuple{S::kMainGridWidth, S::kMainGridList, 60}, std::tuple{S::kSubGridWidth, S::kSubGridList, 260}}) {
        // For the main grid, base 60 gives a list at left 65 and a width row at x 7. For the sub
        // grid, the list is at 265 and the row at 207. Both rows sit at y 200, with a zero column
        // step and a zero caption width.
        const int left = dpi.ScaleX(base) + dpi.ScaleX(5);
        // The width row stands further left than the template's, so that its caption keeps clear of
        // the list.
        AddGroup(group, left - dpi.ScaleX(kGridRowOffset), dpi.ScaleY(230) - dpi.ScaleY(30), 0, 0, 0);
        AddStyleList(listId, left);
    }
    const int x2 = dpi.ScaleX(420);
    AddGroup(S::kSpaces, dpi.ScaleX(5) + x2, dpi.ScaleY(220), dpi.ScaleX(45), x2 - dpi.ScaleX(5), dpi.ScaleX(200));
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->show();
    }
}

void GraphStyleEdit::AddGroup(GraphStyleEditLogic::Group group, int x, int y, int columnStep, int captionX,
                              int captionWidth)
{
    const S::RowGroup rows = logic_.Rows(group);
    // groups_ is indexed by the group value, so each Group passed here must be below kGroupCount.
    RatioEditDlg& edit = groups_[group];
    // The font scale and page step are set before CreateRows, so the rows it builds use them.
    edit.fontScale = 1.5;
    edit.rows.pageStep = 5;
    edit.CreateRows(this, x, y, columnStep, rows.captions, rows.bound, rows.bases, {}, 1.0);
    const bool enabled = logic_.GroupEnabled(group);
    // A group with an empty caption text gets no label. The spaces group's label is 40 high and
    // starts 30 above the rows; the others' labels are 20 high and start 20 above.
    if (!rows.caption.empty()) {
        WinDPI_Scaling dpi;
        dpi.LoadProcessScale();
        const int height = group == S::kSpaces ? dpi.ScaleY(40) : dpi.ScaleY(20);
        const int top = group == S::kSpaces ? y - dpi.ScaleY(30) : y - dpi.ScaleY(20);
        auto* caption = new QLabel(QString::fromStdString(rows.caption), this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(captionX, top, captionWidth, height);
        caption->setEnabled(enabled);
    }
    // The logic's enabled state for the group is applied to each row's caption, box and bar. Each
    // box is named box_ plus its caption, so a caption "Title" gives box_Title.
    for (std::size_t i = 0; i < edit.boxes.size(); ++i) {
        edit.captions[i]->setEnabled(enabled);
        edit.boxes[i]->setEnabled(enabled);
        edit.bars[i]->setEnabled(enabled);
        edit.boxes[i]->setObjectName(QStringLiteral("box_%1").arg(QString::fromStdString(rows.captions[i])));
    }
}

void GraphStyleEdit::AddStyleList(int listId, int left)
{
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    auto* list = new QListWidget(this);
    list->setObjectName(ControlName(listId));
    // The offset is truncated toward zero. At yScale 1.0 it gives -9, so the list top is 221; at
    // 1.5 it gives -14 relative to ScaleY(230).
    const int top = dpi.ScaleY(230) + static_cast<int>(0.5 - 10 * dpi.yScale);
    list->setGeometry(left, top, dpi.ScaleX(120), dpi.ScaleY(120));
    FillLineStyleList(*list, logic_.StyleList(listId));
    // A row of -1 from a list with no current row is not passed to the logic.
    connect(list, &QListWidget::currentRowChanged, this, [this, listId](int row) {
        if (row >= 0) {
            logic_.OnStyleSelected(listId, row);
        }
    });
    auto* caption = new QLabel(Text(listId), this);
    caption->setAlignment(Qt::AlignCenter);
    // The caption runs from 25 left of the list to 5 past its 120-pixel width, and sits 30 above
    // the list.
    caption->setGeometry(left - dpi.ScaleX(25), top - dpi.ScaleY(30), dpi.ScaleX(130), dpi.ScaleY(20));
}

}  // namespace Brisol
