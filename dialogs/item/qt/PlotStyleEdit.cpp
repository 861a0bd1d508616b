// The Line & Mark page's widgets in three framed columns, and its previews.
#include "dialogs/item/qt/PlotStyleEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ColorEditPanel.h"

namespace Brisol {

namespace {

using L = PlotStyleEditLogic;

// One preview: the logic's picture as it stands, shown without a copy while its part is drawn.
class PreviewView : public QWidget {
public:
    // The picture and its visibility are passed as getters, so each repaint reads the logic's
    // current state instead of one captured when the view was made.
    PreviewView(std::function<Bitmap24*()> image, std::function<bool()> shown, int width, int height,
                QWidget* parent)
        : QWidget(parent), image_(std::move(image)), shown_(std::move(shown))
    {
        setFixedSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Bitmap24* image = image_();
        // With no image, no rows, a per-row image, or the part switched off, nothing is drawn and
        // the view stays blank.
        if (image == nullptr || !image->HasRows() || image->IsPerRow() || !shown_()) {
            return;
        }
        // The image starts at row 0 and steps by the bitmap's stride, with three bytes per pixel
        // in blue-green-red order.
        const QImage view(image->Row(0), image->Width(), image->Height(), image->Stride(), QImage::Format_BGR888);
        QPainter painter(this);
        painter.drawImage(0, 0, view);
    }

private:
    std::function<Bitmap24*()> image_;
    std::function<bool()> shown_;
};

// Captions are loaded from the string resources by numeric id.
QString Text(unsigned id) { return QString::fromStdString(LoadResString(id)); }

// The lists are five rows tall; the bar length and column spacing are multiplied by the logic's
// size factor.
constexpr int kListRows = 5;
constexpr int kBarLength = 70;
constexpr int kColumnSpacing = 4;

}  // namespace

PlotStyleEdit::PlotStyleEdit(PlotStyleEditLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

// Returns null for an id that was never added.
QWidget* PlotStyleEdit::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

// Every widget added here gets the object name "c" plus its id and is driven by Refresh. It is
// returned unchanged so callers can cast it back to its own type.
QWidget* PlotStyleEdit::Add(int id, QWidget* widget)
{
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    controls_[id] = widget;
    return widget;
}

QVBoxLayout* PlotStyleEdit::Column(int groupId, QBoxLayout& row)
{
    auto* group = static_cast<ColorGroupBox*>(Add(groupId, new ColorGroupBox(QString(), this)));
    group->frameWidth = 1;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 12, 8, 8);
    // The spacing follows the size factor: at 1.5, 4 becomes 6.
    column->setSpacing(static_cast<int>(std::lround(kColumnSpacing * logic_.SizeFactor())));
    row.addWidget(group, 1);
    return column;
}

void PlotStyleEdit::AddSizeRow(QBoxLayout& column, int row, int barId, int boxId, int labelId, unsigned caption)
{
    // Row indexes the logic's size table; the bar and box edit that row's bar and box state.
    RatioRow& ratio = logic_.Sizes().rows[static_cast<std::size_t>(row)];
    auto* line = new QHBoxLayout;
    auto* bar = static_cast<BoundScrollBar*>(Add(barId, new BoundScrollBar(this)));
    bar->setRange(0, ratio.bar.RangeEnd());
    bar->setPageStep(1);
    // The bar's height follows the size factor: at 1.25, 70 × 1.25 = 87.5, which rounds to 88.
    bar->setFixedHeight(static_cast<int>(std::lround(kBarLength * logic_.SizeFactor())));
    auto* box = static_cast<FloatEditBox*>(Add(boxId, new FloatEditBox(this, &ratio.box)));
    box->wantsReturn = true;
    box->setFixedWidth(64);
    // On each scroll the logic works out the new text for the box. The handler then returns the
    // position the logic settled on, which the bar takes as its own. The row is looked up again on
    // each call.
    bar->onScroll = [this, row, box](ScrollCode code, int thumb) {
        box->setText(QString::fromStdString(logic_.OnSizeScroll(row, code, thumb)));
        return logic_.Sizes().rows[static_cast<std::size_t>(row)].bar.position;
    };
    // A committed value goes to the logic and the page is refreshed; Escape refreshes alone,
    // putting the logic's current values back into the box.
    connect(box, &CCREntEdit::committed, this, [this] {
        logic_.OnSizeCommitted();
        Refresh();
    });
    connect(box, &CCREntEdit::escapePressed, this, [this] { Refresh(); });
    auto* texts = new QVBoxLayout;
    texts->addWidget(Add(labelId, new QLabel(Text(caption), this)));
    texts->addWidget(box);
    texts->addStretch();
    line->addWidget(bar);
    line->addLayout(texts);
    line->addStretch();
    column.addLayout(line);
}

void PlotStyleEdit::AddEdging(QBoxLayout& column, int checkId, const std::array<int, 3>& radios, bool mark)
{
    // Mark selects whether the edging check and its radios talk to the mark handlers or the line
    // handlers.
    auto* check = static_cast<QCheckBox*>(Add(checkId, new QCheckBox(Text(424), this)));
    connect(check, &QCheckBox::toggled, this, [this, mark](bool on) {
        Run([&] { mark ? logic_.OnMarkEdging(on) : logic_.OnLineEdging(on); });
    });
    column.addWidget(check);
    auto* line = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        // The three radio captions are consecutive resources: 425, 426 and 427.
        auto* radio = new QRadioButton(Text(425 + static_cast<unsigned>(i)), this);
        Add(radios[i], radio);
        group->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, mark, i] {
            const int index = static_cast<int>(i);
            Run([&] { mark ? logic_.OnMarkEdgingRadio(index) : logic_.OnLineEdgingRadio(index); });
        });
        line->addWidget(radio);
    }
    // Joining a button group turns off Qt's auto-exclusivity, which would otherwise bind together
    // every radio on this page, since they share one parent. Making the group non-exclusive then
    // leaves the logic, through Refresh, to decide which radio stays checked.
    group->setExclusive(false);
    column.addLayout(line);
}

void PlotStyleEdit::BuildLineColumn(QVBoxLayout& column)
{
    auto* drawn = static_cast<QCheckBox*>(Add(L::kLineDrawn, new QCheckBox(Text(415), this)));
    connect(drawn, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnLineDrawn(on); }); });
    column.addWidget(drawn);
    AddSizeRow(column, L::kLineWidthRow, L::kLineWidthBar, L::kLineWidthBox, L::kLineWidthLabel, 418);
    auto* styles = static_cast<QListWidget*>(Add(L::kLineStyleList, new QListWidget(this)));
    for (const std::string& entry : logic_.LineStyles().entries) {
        styles->addItem(QString::fromStdString(entry));
    }
    styles->setFixedHeight(styles->sizeHintForRow(0) * kListRows + 4);
    // Refresh can clear the list or set its row to -1, which emits -1; that is ignored.
    connect(styles, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            Run([&] { logic_.OnLineStyle(row); });
        }
    });
    column.addWidget(styles);
    auto* follows = new QCheckBox(Text(14734), this);
    Add(L::kLineFollowsMarks, follows);
    connect(follows, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnLineFollowsMarks(on); }); });
    column.addWidget(follows);
    // The colour panels are indexed 0 for line, 1 for mark fill and 2 for mark outline. Refresh
    // binds them by these indexes, so the order matters.
    colours_[0] = new ColorEditPanel("LineColor", L::kLineColour, logic_.LineColour(), logic_.SizeFactor(), this);
    column.addWidget(colours_[0]);
    AddEdging(column, L::kLineEdging, L::kLineEdgingRadios, false);
    column.addStretch();
    const int s = logic_.PreviewSize();
    // The line preview is twice as wide as it is tall.
    previews_[PlotStylePreviews::kLine] =
        new PreviewView([this] { return logic_.Preview(PlotStylePreviews::kLine); },
                        [this] { return logic_.LinePreviewShown(); }, 2 * s, s, this);
    column.addWidget(previews_[PlotStylePreviews::kLine]);
}

void PlotStyleEdit::BuildMarkColumn(QVBoxLayout& column)
{
    auto* drawn = static_cast<QCheckBox*>(Add(L::kMarksDrawn, new QCheckBox(Text(416), this)));
    connect(drawn, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnMarksDrawn(on); }); });
    column.addWidget(drawn);
    auto* lists = new QHBoxLayout;
    // Each call adds a captioned list beside the previous one in the lists row and sends every
    // real row selection to its handler through Run.
    const auto list = [this, lists](int id, const char* caption, const std::vector<std::string>& entries,
                                    std::function<void(int)> handler) {
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(QString::fromLatin1(caption), this));
        auto* widget = static_cast<QListWidget*>(Add(id, new QListWidget(this)));
        for (const std::string& entry : entries) {
            widget->addItem(QString::fromStdString(entry));
        }
        widget->setFixedHeight(widget->sizeHintForRow(0) * kListRows + 4);
        connect(widget, &QListWidget::currentRowChanged, this, [this, handler](int row) {
            if (row >= 0) {
                Run([&] { handler(row); });
            }
        });
        box->addWidget(widget);
        lists->addLayout(box);
    };
    list(L::kShapeList, "Form", logic_.Shapes().entries, [this](int row) { logic_.OnShape(row); });
    list(L::kPaintFormList, "Style", logic_.PaintForms().entries, [this](int row) { logic_.OnPaintForm(row); });
    column.addLayout(lists);
    AddSizeRow(column, L::kMarkSizeRow, L::kMarkSizeBar, L::kMarkSizeBox, L::kMarkSizeLabel, 419);
    auto* automatic = static_cast<QCheckBox*>(Add(L::kAutoWidth, new QCheckBox(Text(14735), this)));
    connect(automatic, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnAutoWidth(on); }); });
    column.addWidget(automatic);
    AddSizeRow(column, L::kOutlineWidthRow, L::kOutlineWidthBar, L::kOutlineWidthBox, L::kOutlineWidthLabel, 418);
    auto* editors = new QHBoxLayout;
    colours_[1] = new ColorEditPanel("FillColor", L::kFillColour, logic_.MarkFillColour(), logic_.SizeFactor(), this);
    colours_[2] =
        new ColorEditPanel("LineColor", L::kOutlineColour, logic_.MarkOutlineColour(), logic_.SizeFactor(), this);
    // The outline panel is placed left of the fill panel, even though it is stored third.
    editors->addWidget(colours_[2]);
    editors->addWidget(colours_[1]);
    editors->addStretch();
    column.addLayout(editors);
    AddEdging(column, L::kMarkEdging, L::kMarkEdgingRadios, true);
    auto* reset = new QPushButton(QString::fromStdString(LoadResString(14708)), this);
    Add(L::kRandomReset, reset);
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] { Run([this] { logic_.OnRandomReset(); }); });
    column.addWidget(reset);
    auto* white = static_cast<QCheckBox*>(Add(L::kWhiteOnly, new QCheckBox(Text(420), this)));
    connect(white, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnWhiteOnly(on); }); });
    column.addWidget(white);
    column.addStretch();
    const int s = logic_.PreviewSize();
    auto* marks = new QHBoxLayout;
    marks->setSpacing(6);
    // The dark and light mark previews are square and share one visibility getter.
    for (const PlotStylePreviews::Index index : {PlotStylePreviews::kDarkMark, PlotStylePreviews::kLightMark}) {
        previews_[index] = new PreviewView([this, index] { return logic_.Preview(index); },
                                           [this] { return logic_.MarkPreviewsShown(); }, s, s, this);
        marks->addWidget(previews_[index]);
    }
    marks->addStretch();
    column.addLayout(marks);
}

void PlotStyleEdit::BuildAreaColumn(QVBoxLayout& column)
{
    auto* area = static_cast<QCheckBox*>(Add(L::kAreaFill, new QCheckBox(Text(417), this)));
    connect(area, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnAreaFill(on); }); });
    column.addWidget(area);
    auto* kinds = static_cast<QListWidget*>(Add(L::kFillKindList, new QListWidget(this)));
    // The fill-kind list starts empty; Refresh fills it. Its height is four text lines plus 12
    // pixels.
    kinds->setFixedHeight(kinds->fontMetrics().height() * 4 + 12);
    connect(kinds, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            Run([&] { logic_.OnFillKind(row); });
        }
    });
    column.addWidget(kinds);
    auto* dialog = static_cast<QPushButton*>(Add(L::kFillDialog, new QPushButton(Text(421), this)));
    dialog->setAutoDefault(false);
    connect(dialog, &QPushButton::clicked, this, [this] { Run([this] { logic_.OnFillDialog(); }); });
    column.addWidget(dialog);
    // Each transmittance bar runs from -100 to 100 with a page step of 10. On a scroll the logic
    // takes the move, the page refreshes, and the bar takes back the position the logic settled
    // on.
    const auto bar = [this, &column](int labelId, int barId, int percentId, int scaleId, bool fill) {
        column.addWidget(Add(labelId, new QLabel(this)));
        auto* scroll = static_cast<BoundScrollBar*>(Add(barId, new BoundScrollBar(this)));
        scroll->setOrientation(Qt::Horizontal);
        scroll->setRange(-100, 100);
        scroll->setPageStep(10);
        scroll->onScroll = [this, fill](ScrollCode code, int thumb) {
            fill ? logic_.OnFillTransmittanceScroll(code, thumb) : logic_.OnTransmittanceScroll(code, thumb);
            Refresh();
            return fill ? logic_.FillTransmittancePosition() : logic_.TransmittancePosition();
        };
        auto* line = new QHBoxLayout;
        line->addWidget(scroll, 1);
        line->addWidget(Add(percentId, new QLabel(this)));
        column.addLayout(line);
        // A scale id of 0 means no scale label; the plain transmittance bar passes 0.
        if (scaleId != 0) {
            auto* scale = static_cast<QLabel*>(Add(scaleId, new QLabel(QStringLiteral("-     0     +"), this)));
            column.addWidget(scale);
        }
    };
    bar(L::kFillTransmittanceLabel, L::kFillTransmittanceBar, L::kFillPercent, L::kFillScale, true);
    column.addWidget(Add(L::kHsvNote, new QLabel(QString::fromStdString(LoadResString(204)), this)));
    auto* excluded = static_cast<QCheckBox*>(Add(L::kExcludedArea, new QCheckBox(Text(388), this)));
    connect(excluded, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnExcludedArea(on); }); });
    column.addWidget(excluded);
    column.addSpacing(static_cast<int>(std::lround(20 * logic_.SizeFactor())));
    auto* complementary = static_cast<QCheckBox*>(
        Add(L::kComplementary, new QCheckBox(Text(14736), this)));
    connect(complementary, &QCheckBox::toggled, this, [this](bool on) { Run([&] { logic_.OnComplementary(on); }); });
    column.addWidget(complementary);
    bar(L::kTransmittanceLabel, L::kTransmittanceBar, L::kTransmittancePercent, 0, false);
    // The caption is set here because the bar helper creates its label empty, and Refresh updates
    // only the fill caption's text.
    static_cast<QLabel*>(Control(L::kTransmittanceLabel))->setText(Text(423));
    static_cast<QLabel*>(Control(L::kTransmittanceLabel))->setWordWrap(true);
    column.addStretch();
}

void PlotStyleEdit::InitPage()
{
    // The logic is initialised first, because the columns read its sizes, lists and colours while
    // they are built.
    logic_.Initialize();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    BuildLineColumn(*Column(L::kLineGroup, *row));
    BuildMarkColumn(*Column(L::kMarkGroup, *row));
    BuildAreaColumn(*Column(L::kAreaGroup, *row));
    // Colour changes are connected only once all three panels exist.
    for (ColorEditPanel* panel : colours_) {
        connect(panel, &ColorEditPanel::colourChanged, this, [this] { Run([this] { logic_.OnColourChanged(); }); });
    }
    // From here on, showEvent may refresh; before this the controls Refresh reads do not exist
    // yet.
    built_ = true;
    Refresh();
}

void PlotStyleEdit::showEvent(QShowEvent* event)
{
    CResizePage::showEvent(event);
    // Each later showing tells the logic the page is active and redisplays its state.
    if (built_) {
        logic_.OnActivate();
        Refresh();
    }
}

template <typename Handler>
void PlotStyleEdit::Run(Handler&& handler)
{
    // While Refresh runs, the widget changes it makes (checks, list rows, toggles) would fire
    // these handlers. Returning here stops those echoes from reaching the logic.
    if (refreshing_) {
        return;
    }
    // Text still being typed in a size box is committed before the handler runs, so it is not lost
    // when the following Refresh rewrites the boxes.
    CommitAllBoxes(this);
    handler();
    Refresh();
}

void PlotStyleEdit::Refresh()
{
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        const L::ControlState& state = logic_.State(id);
        widget->setVisible(state.visible);
        widget->setEnabled(state.enabled);
        // Only checkable buttons take a check state; the plain push buttons are left alone.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
            button->setChecked(state.checked);
        }
    }
    const auto select = [this](int id, const L::ListContent& content) {
        auto* list = static_cast<QListWidget*>(Control(id));
        if (list->count() != static_cast<int>(content.entries.size())) {
            list->clear();
            for (const std::string& entry : content.entries) {
                list->addItem(QString::fromStdString(entry));
            }
        }
        // A list is rebuilt only when its entry count differs. An unset selection becomes -1,
        // which clears the current row.
        list->setCurrentRow(content.selected.value_or(-1));
    };
    select(L::kShapeList, logic_.Shapes());
    select(L::kPaintFormList, logic_.PaintForms());
    select(L::kFillKindList, logic_.FillKinds());
    select(L::kLineStyleList, logic_.LineStyles());
    const std::array<std::pair<int, int>, 3> sizes{{{L::kLineWidthBox, L::kLineWidthBar},
                                                    {L::kMarkSizeBox, L::kMarkSizeBar},
                                                    {L::kOutlineWidthBox, L::kOutlineWidthBar}}};
    // Row i of the logic's size table fills the i-th box-and-bar pair listed above.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const RatioRow& row = logic_.Sizes().rows[i];
        static_cast<QLineEdit*>(Control(sizes[i].first))->setText(QString::fromStdString(row.box.Text()));
        static_cast<BoundScrollBar*>(Control(sizes[i].second))->ShowPosition(row.bar.position);
    }
    static_cast<BoundScrollBar*>(Control(L::kFillTransmittanceBar))->ShowPosition(logic_.FillTransmittancePosition());
    static_cast<BoundScrollBar*>(Control(L::kTransmittanceBar))->ShowPosition(logic_.TransmittancePosition());
    static_cast<QLabel*>(Control(L::kFillPercent))->setText(QString::fromStdString(logic_.FillPercentText()));
    static_cast<QLabel*>(Control(L::kTransmittancePercent))
        ->setText(QString::fromStdString(logic_.TransmittancePercentText()));
    static_cast<QLabel*>(Control(L::kFillTransmittanceLabel))
        ->setText(QString::fromStdString(logic_.FillTransmittanceCaption()));
    const std::array<std::pair<std::uint32_t*, int>, 3> colours{
        {{logic_.LineColour(), L::kLineColour}, {logic_.MarkFillColour(), L::kFillColour},
         {logic_.MarkOutlineColour(), L::kOutlineColour}}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Each panel is bound again to the logic's current colour, and its editor is enabled by
        // that colour's control state.
        colours_[i]->Bind(colours[i].first);
        colours_[i]->SetEditorEnabled(logic_.State(colours[i].second).enabled);
    }
    // Each preview repaints, pulling the logic's current picture through its getter.
    for (QWidget* preview : previews_) {
        preview->update();
    }
    refreshing_ = false;
}

}  // namespace Brisol
