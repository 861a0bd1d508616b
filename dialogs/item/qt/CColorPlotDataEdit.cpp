/*
 * Builds the RGBW data page from the logic's layout list and chooses each widget's kind from its
 * id. Every user action goes through Run: it takes in typed box values, calls the logic handler,
 * and then Refresh re-reads every control's state. InitPage must build the controls before
 * Connect, because Connect looks widgets up by id. refreshing_ stops signals raised by Refresh's
 * own setChecked, setCurrentRow and setValue calls from running handlers again. Grid rows that the
 * logic reports as unfilled are painted in kEmptyRowColour.
 */
#include "dialogs/item/qt/CColorPlotDataEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <functional>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/item/qt/ItemNameBox.h"

namespace Brisol {

namespace {

using L = CColorPlotDataEditLogic;

// Id sets used to choose each widget's kind.
constexpr int kChecks[] = {L::kPlot, L::kLegend, L::kNameAsLegend, L::kWhiteSum, L::kSetLuminance, L::kCielabWhite};
constexpr int kButtons[] = {L::kReference, L::kBase, L::kPresetSet, L::kPaste, L::kCopy};
constexpr int kGroups[] = {L::kPointGroup, L::kPresetGroup, L::kClipboardGroup};
constexpr int kCaptionEdits[] = {L::kNumber, L::kColumn1, L::kColumn2, L::kColumn3};

template <std::size_t N>
bool In(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The low byte is red, the next is green and the third is blue. For example, 0x00C08040 gives (64,
// 128, 192).
QColor ColourOf(std::uint32_t colourRef)
{
    return {static_cast<int>(colourRef & 0xFF), static_cast<int>((colourRef >> 8) & 0xFF),
            static_cast<int>((colourRef >> 16) & 0xFF)};
}

}  // namespace

CColorPlotDataEdit::CColorPlotDataEdit(CColorPlotDataEditLogic& logic, QWidget* parent)
    : CResizePage(parent), logic_(logic)
{
}

// Returns nullptr for an id not in the layout. The callers below cast and use the result
// unchecked, so every id they name must be laid out.
QWidget* CColorPlotDataEdit::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

FloatEditBox& CColorPlotDataEdit::Box(int index) const
{
    // The cast holds because BuildControls makes a FloatEditBox for every id in kGridBoxes.
    return *static_cast<FloatEditBox*>(Control(L::kGridBoxes[static_cast<std::size_t>(index)]));
}

void CColorPlotDataEdit::InitPage()
{
    logic_.Initialize();
    BuildControls();
    Connect();
    Refresh();
}

void CColorPlotDataEdit::BuildControls()
{
    auto* radios = new QButtonGroup(this);
    for (const PlacedControl& placed : logic_.Layout()) {
        const int id = placed.id;
        QWidget* widget = nullptr;
        // A box's position in kGridBoxes is its GridValue index. ShowRowColours also treats each
        // run of three as one row.
        if (const auto box = std::find(L::kGridBoxes.begin(), L::kGridBoxes.end(), id); box != L::kGridBoxes.end()) {
            auto* edit = new FloatEditBox(this);
            edit->logic().bound = &logic_.GridValue(static_cast<int>(box - L::kGridBoxes.begin()));
            edit->logic().defaultValue = 0.0;
            edit->wantsReturn = true;
            widget = edit;
        } else if (In(kChecks, id)) {
            widget = new QCheckBox(this);
        } else if (id == L::kLuminance100 || id == L::kLuminance1) {
            auto* radio = new QRadioButton(this);
            radios->addButton(radio);
            widget = radio;
        } else if (In(kButtons, id)) {
            widget = new QPushButton(this);
        } else if (In(kGroups, id)) {
            widget = new ColorGroupBox(QString(), this);
        } else if (id == L::kSystemList || id == L::kPresetList) {
            widget = new QListWidget(this);
        } else if (id == L::kDigitsSpin) {
            auto* spin = new QSpinBox(this);
            spin->setRange(0, L::kMaxDigits);
            widget = spin;
        } else if (id == L::kName || id == L::kLegendText) {
            auto* edit = new CCREntEdit(this);
            if (id == L::kName) {
                LimitItemNameBox(*edit);
            }
            widget = edit;
        } else if (In(kCaptionEdits, id)) {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(true);
            widget = edit;
        } else {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            widget = label;
        }
        // For example, id 7 is named "c7".
        widget->setObjectName(QStringLiteral("c%1").arg(id));
        // The rect gives edges, so width is right − left and height is bottom − top.
        widget->setGeometry(placed.rect.left, placed.rect.top, placed.rect.right - placed.rect.left,
                            placed.rect.bottom - placed.rect.top);
        controls_[id] = widget;
    }
    // Groups lie under the controls they frame; the point group's caption keeps clear of the
    // column captions.
    for (const int id : kGroups) {
        // Sends each group box behind the controls made before it, so the frame does not cover
        // them.
        Control(id)->lower();
    }
    static_cast<ColorGroupBox*>(Control(L::kPointGroup))->alignment = CaptionAlign::Right;
    // Non-exclusive, so Refresh can set each luminance radio exactly as the logic reports,
    // including both unchecked.
    radios->setExclusive(false);
    auto* systems = static_cast<QListWidget*>(Control(L::kSystemList));
    for (const std::string& text : logic_.SystemListTexts()) {
        systems->addItem(QString::fromStdString(text));
    }
    auto* presets = static_cast<QListWidget*>(Control(L::kPresetList));
    for (const std::string& name : logic_.PresetNames()) {
        presets->addItem(QString::fromStdString(name));
    }
    presets->setCurrentRow(0);
    // Any position past 5 scrolls item 5 to the top, whatever the position is.
    if (const int position = logic_.SystemListPosition(); position > 5) {
        systems->scrollToItem(systems->item(5), QAbstractItemView::PositionAtTop);
    }
    auto* notPlotted = Control(L::kNotPlotted);
    // Without autoFillBackground, the label does not paint the Window colour set below.
    notPlotted->setAutoFillBackground(true);
    QPalette palette = notPlotted->palette();
    palette.setColor(QPalette::Window, ColourOf(L::kEmptyRowColour));
    notPlotted->setPalette(palette);
}

template <typename Handler>
void CColorPlotDataEdit::Run(Handler&& handler)
{
    // Ignores signals raised while Refresh is writing the widgets.
    if (refreshing_) {
        return;
    }
    // Typed but uncommitted box text reaches the logic before the handler reads it.
    CommitAllBoxes(this);
    handler();
    Refresh();
}

void CColorPlotDataEdit::Connect()
{
    // toggled also fires on programmatic changes; Run filters those out during Refresh.
    const auto check = [this](int id, std::function<void(bool)> handler) {
        connect(static_cast<QCheckBox*>(Control(id)), &QCheckBox::toggled, this,
                [this, handler](bool on) { Run([&] { handler(on); }); });
    };
    check(L::kPlot, [this](bool on) { logic_.OnPlot(on); });
    check(L::kLegend, [this](bool on) { logic_.OnLegend(on); });
    check(L::kNameAsLegend, [this](bool on) { logic_.OnNameAsLegend(on); });
    check(L::kWhiteSum, [this](bool on) { logic_.OnWhiteSum(on); });
    check(L::kSetLuminance, [this](bool on) { logic_.OnSetLuminance(on); });
    check(L::kCielabWhite, [this](bool on) { logic_.OnCielabWhite(on); });
    const auto button = [this](int id, std::function<void()> handler) {
        connect(static_cast<QPushButton*>(Control(id)), &QPushButton::clicked, this,
                [this, handler] { Run(handler); });
    };
    button(L::kReference, [this] { logic_.OnReference(); });
    button(L::kBase, [this] { logic_.OnBaseButton(); });
    button(L::kPaste, [this] { logic_.OnPaste(); });
    button(L::kCopy, [this] { logic_.OnCopy(); });
    connect(static_cast<QPushButton*>(Control(L::kPresetSet)), &QPushButton::clicked, this, [this] {
        Run([this] { logic_.OnPreset(static_cast<QListWidget*>(Control(L::kPresetList))->currentRow()); });
    });
    // Each luminance radio passes its own level, 100.0 or 1.0.
    for (const auto& [id, value] : {std::pair{L::kLuminance100, 100.0}, std::pair{L::kLuminance1, 1.0}}) {
        connect(static_cast<QRadioButton*>(Control(id)), &QRadioButton::clicked, this,
                [this, value = value] { Run([&] { logic_.OnLuminanceRadio(value); }); });
    }
    // Refresh's setCurrentRow also emits this signal, and refreshing_ stops it here.
    connect(static_cast<QListWidget*>(Control(L::kSystemList)), &QListWidget::currentRowChanged, this,
            [this](int row) { Run([&] { logic_.OnSystemSelected(row); }); });
    connect(static_cast<QSpinBox*>(Control(L::kDigitsSpin)), &QSpinBox::valueChanged, this,
            [this](int value) { Run([&] { logic_.OnDigits(value); }); });
    const auto text = [this](int id, std::function<void(const std::string&)> handler) {
        auto* edit = static_cast<CCREntEdit*>(Control(id));
        // Name and legend edits go straight to the logic, without CommitAllBoxes or Refresh.
        connect(edit, &CCREntEdit::commitRequested, this, [edit, handler] { handler(edit->text().toStdString()); });
    };
    text(L::kName, [this](const std::string& name) { logic_.OnNameEdited(name); });
    text(L::kLegendText, [this](const std::string& legend) { logic_.OnLegendTextEdited(legend); });
    for (std::size_t i = 0; i < L::kGridBoxes.size(); ++i) {
        // A committed box only recolours the rows, so a row's fill updates without a full refresh.
        connect(&Box(static_cast<int>(i)), &CCREntEdit::committed, this, &CColorPlotDataEdit::ShowRowColours);
    }
}

void CColorPlotDataEdit::Refresh()
{
    // Set for the whole pass so that Run ignores the signals these writes raise.
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        const PageControlState state = logic_.State(id);
        widget->setVisible(state.visible);
        widget->setEnabled(state.enabled);
        const QString text = QString::fromStdString(state.text);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(text);
            button->setChecked(state.checked);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A doubled '&' is a button's literal '&'; a label shows '&' as it is.
            label->setText(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")));
        } else if (auto* group = qobject_cast<ColorGroupBox*>(widget)) {
            group->SetCaption(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && dynamic_cast<FloatEditBox*>(widget) == nullptr) {
            if (edit->text() != text) {
                edit->setText(text);
            }
        }
    }
    for (std::size_t i = 0; i < L::kGridBoxes.size(); ++i) {
        FloatEditBox& box = Box(static_cast<int>(i));
        // Refreshed every pass so a change of digits takes effect on all boxes.
        box.logic().format = logic_.BoxFormat();
        box.ShowBoundValue();
    }
    // Enter and Tab go round the boxes in use.
    const std::vector<int> ring = logic_.FocusRing();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        auto* box = static_cast<FloatEditBox*>(Control(ring[i]));
        box->next = Control(ring[(i + 1) % ring.size()]);
        box->previous = Control(ring[(i + ring.size() - 1) % ring.size()]);
    }
    auto* systems = static_cast<QListWidget*>(Control(L::kSystemList));
    systems->setCurrentRow(logic_.SystemListPosition());
    static_cast<QSpinBox*>(Control(L::kDigitsSpin))->setValue(logic_.Digits());
    ShowRowColours();
    // window() is this page when it is not inside a sheet, and then no title is set.
    if (QWidget* sheet = window(); sheet != this) {
        sheet->setWindowTitle(QString::fromStdString(logic_.SheetTitle()));
        // Alerts only when flashing starts; warned_ keeps the last state, so staying on does not
        // alert again.
        if (logic_.TitleFlashing() && !warned_) {
            QApplication::alert(sheet, 0);
        }
        warned_ = logic_.TitleFlashing();
    }
    refreshing_ = false;
}

void CColorPlotDataEdit::ShowRowColours()
{
    for (std::size_t i = 0; i < L::kGridBoxes.size(); ++i) {
        FloatEditBox& box = Box(static_cast<int>(i));
        QPalette palette = box.palette();
        // Three boxes make a row, so box 7 belongs to row 2.
        if (logic_.RowFilled(static_cast<int>(i / 3))) {
            // A filled row takes back the application's normal palette for the box. An empty row
            // gets the fill colour with black text.
            palette = QApplication::palette(&box);
        } else {
            palette.setColor(QPalette::Base, ColourOf(L::kEmptyRowColour));
            palette.setColor(QPalette::Text, Qt::black);
        }
        box.setPalette(palette);
    }
}

void CColorPlotDataEdit::OkStep()
{
    // A name still being typed when Enter pressed OK.
    logic_.OnNameEdited(static_cast<QLineEdit*>(Control(L::kName))->text().toStdString());
    logic_.OnLegendTextEdited(static_cast<QLineEdit*>(Control(L::kLegendText))->text().toStdString());
    // Runs after both texts are taken in, so the logic's OK step sees them.
    logic_.OkStep();
}

}  // namespace Brisol
