/*
 * Builds the wavelength mark page from four groups. The line group has its plot check, line colour
 * and width column. The graduation group has the form list and the inverse check. The label form
 * radios are shown only for blackbody loci. The label group has its checks, font and graduation
 * colours and font size column. controls_ records only the colour buttons, channel fields, size
 * bars and size edits, which Control<T> finds again by id. Colour rows are redrawn by Refresh
 * after a colour is chosen or a label check changes. A size column is redrawn by ShowSize after it
 * scrolls or commits.
 */
#include "dialogs/item/qt/WaveLengthMarkDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorRefQt.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

using L = WaveLengthMarkDlgLogic;

// These are the three colours Refresh walks; each maps through IdsOf to one button and three
// channel fields.
constexpr L::Colour kColours[] = {L::Colour::Line, L::Colour::Graduation, L::Colour::Font};

}  // namespace

WaveLengthMarkDlg::WaveLengthMarkDlg(WaveLengthMarkDlgLogic& logic, QWidget* parent)
    : CResizePage(parent), logic_(logic)
{
}

// The cast is unchecked, so the caller must ask for the type stored under that id. An id that was
// never stored gives null.
template <class Widget>
Widget* WaveLengthMarkDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? static_cast<Widget*>(found->second) : nullptr;
}

void WaveLengthMarkDlg::InitPage()
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(LineGroup());
    auto* middle = new QVBoxLayout;
    middle->addWidget(GraduationGroup());
    middle->addWidget(FormGroup());
    middle->addStretch(1);
    columns->addLayout(middle);
    columns->addWidget(LabelGroup(), 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addStretch(1);
    // The size columns are first filled here, after building, because ShowSize looks up controls
    // that exist only once the groups are made.
    ShowSize(L::kWidthBar, L::kWidthEdit, false);
    ShowSize(L::kFontBar, L::kFontEdit, true);
    Refresh();
}

QGroupBox* WaveLengthMarkDlg::LineGroup()
{
    auto* group = new QGroupBox(QString::fromStdString(LoadResString(14721)), this);
    auto* plot = new QCheckBox(QStringLiteral("PLOT"), group);
    plot->setObjectName(QStringLiteral("c%1").arg(L::kLinePlot));
    plot->setChecked(logic_.Working().mainLineOn);
    connect(plot, &QCheckBox::toggled, this, [this](bool on) { logic_.OnLinePlot(on); });
    auto* grid = new QGridLayout;
    AddColourRow(group, grid, 0, Colour::Line, "LineColor");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(plot);
    layout->addLayout(grid);
    layout->addWidget(SizeColumn(group, L::kWidthBar, L::kWidthEdit, "Width", false), 1);
    return group;
}

QGroupBox* WaveLengthMarkDlg::LabelGroup()
{
    auto* group = new QGroupBox(QString::fromStdString(LoadResString(220)), this);
    auto* layout = new QVBoxLayout(group);
    // Every label check runs its handler and then Refresh, which reads every colour row's channel
    // texts and enabled state again.
    const auto check = [this, group, layout](int id, const char* caption, bool on,
                                             const std::function<void(bool)>& handler) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), group);
        box->setObjectName(QStringLiteral("c%1").arg(id));
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, [this, handler](bool value) {
            handler(value);
            Refresh();
        });
        layout->addWidget(box);
    };
    const NumericLabelForm& working = logic_.Working();
    check(L::kLabelPlot, "PLOT", working.label.plot, [this](bool on) { logic_.OnLabelPlot(on); });
    auto* grid = new QGridLayout;
    AddColourRow(group, grid, 0, Colour::Font, "Font Color");
    AddColourRow(group, grid, 1, Colour::Graduation, "Graduation");
    layout->addLayout(grid);
    check(L::kSameColour, "Color = Line Color", working.label.sameColour, [this](bool on) { logic_.OnSameColour(on); });
    // Bordering shows as checked whenever the stored border width is above zero.
    check(L::kBordering, "Font Bordering", working.label.borderWidth > 0, [this](bool on) { logic_.OnBordering(on); });
    layout->addWidget(SizeColumn(group, L::kFontBar, L::kFontEdit, "Font Size", true), 1);
    return group;
}

QGroupBox* WaveLengthMarkDlg::GraduationGroup()
{
    auto* group = new QGroupBox(QString::fromStdString(LoadResString(14731)), this);
    auto* list = new QListWidget(group);
    list->setObjectName(QStringLiteral("c%1").arg(L::kGraduationForm));
    for (const std::string& line : L::GraduationLines()) {
        list->addItem(QString::fromStdString(line));
    }
    list->setCurrentRow(logic_.GraduationSelection());
    // The list is capped at four rows' height.
    list->setMaximumHeight(list->sizeHintForRow(0) * 4);
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) { logic_.OnGraduationForm(row); });
    auto* inverse = new QCheckBox(QString::fromStdString(LoadResString(14722)), group);
    inverse->setObjectName(QStringLiteral("c%1").arg(L::kDirectionInverse));
    inverse->setChecked(logic_.Working().fontInversion);
    connect(inverse, &QCheckBox::toggled, this, [this](bool on) { logic_.OnDirectionInverse(on); });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list);
    layout->addWidget(inverse);
    return group;
}

QGroupBox* WaveLengthMarkDlg::FormGroup()
{
    auto* group = new QGroupBox(QString::fromStdString(LoadResString(14732)), this);
    auto* layout = new QVBoxLayout(group);
    // "&&" shows an ampersand rather than marking a shortcut.
    const char* captions[] = {"duv", "temp.", "temp. && duv"};
    for (int form = 0; form < 3; ++form) {
        auto* radio = new QRadioButton(QString::fromUtf8(captions[form]), group);
        // The three radios take the consecutive ids kFormRadio, kFormRadio + 1 and kFormRadio + 2.
        radio->setObjectName(QStringLiteral("c%1").arg(L::kFormRadio + form));
        // A radio starts checked only for a blackbody locus whose label form equals its index.
        // Otherwise none is checked, and the group is also hidden and disabled.
        radio->setChecked(logic_.Blackbody() && logic_.LabelForm() == form);
        connect(radio, &QRadioButton::clicked, this, [this, form] { logic_.OnLabelForm(form); });
        layout->addWidget(radio);
    }
    // The spectrum locus has no isotemperature lines to label.
    group->setVisible(logic_.Blackbody());
    group->setEnabled(logic_.Blackbody());
    return group;
}

void WaveLengthMarkDlg::AddColourRow(QWidget* parent, QGridLayout* grid, int row, Colour colour, const char* caption)
{
    // IdsOf gives the ids of the colour's button and of its three channel fields.
    const L::ColourIds ids = L::IdsOf(colour);
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QStringLiteral("c%1").arg(ids.button));
    button->setAutoDefault(false);
    controls_[ids.button] = button;
    grid->addWidget(button, row, 0);
    for (int channel = 0; channel < 3; ++channel) {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(true);
        edit->setObjectName(QStringLiteral("c%1").arg(ids.channels[static_cast<std::size_t>(channel)]));
        // Each channel field is just wide enough for "0000" plus 10 pixels.
        edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10);
        controls_[ids.channels[static_cast<std::size_t>(channel)]] = edit;
        grid->addWidget(edit, row, channel + 1);
    }
    connect(button, &QPushButton::clicked, this, [this, colour] {
        // The stored colour is treated as a 32-bit colour reference and converted for the dialog.
        // Cancelling gives an invalid colour, and then the logic and the page are left unchanged.
        const auto current = static_cast<std::uint32_t>(logic_.ColourOf(colour));
        const QColor chosen = QColorDialog::getColor(FromColorRef(current), this);
        if (chosen.isValid()) {
            logic_.OnColourChosen(colour, static_cast<int>(ToColorRef(chosen)));
            Refresh();
        }
    });
}

QWidget* WaveLengthMarkDlg::SizeColumn(QWidget* parent, int barId, int editId, const char* caption, bool font)
{
    auto* column = new QWidget(parent);
    auto* bar = new BoundScrollBar(column);
    bar->setObjectName(QStringLiteral("c%1").arg(barId));
    bar->setRange(0, L::kBarEnd);
    bar->setPageStep(5);
    bar->setMinimumHeight(160);
    auto* edit = new CCREntEdit(column);
    edit->setObjectName(QStringLiteral("c%1").arg(editId));
    edit->wantsReturn = true;
    edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 14);
    controls_[barId] = bar;
    controls_[editId] = edit;
    // Only this column shows its size again: the other box may hold typing not yet committed.
    bar->onScroll = [this, barId, editId, font](ScrollCode code, int thumb) {
        // The font flag chooses which size the logic scrolls. The same flag chooses which size
        // ShowSize reads.
        const int position = font ? logic_.OnFontScroll(code, thumb) : logic_.OnWidthScroll(code, thumb);
        ShowSize(barId, editId, font);
        return position;
    };
    connect(edit, &CCREntEdit::commitRequested, this, [this, edit, barId, editId, font] {
        const std::string typed = edit->text().toStdString();
        // The typed text goes to the logic, and then the column shows the size the logic settled
        // on.
        font ? logic_.OnFontEdited(typed) : logic_.OnWidthEdited(typed);
        ShowSize(barId, editId, font);
    });
    auto* layout = new QGridLayout(column);
    // The bar spans both grid rows on the left. Row 1's stretch keeps the edit directly under its
    // caption.
    layout->addWidget(bar, 0, 0, 2, 1);
    layout->addWidget(new QLabel(QString::fromUtf8(caption), column), 0, 1);
    layout->addWidget(edit, 1, 1, Qt::AlignTop);
    layout->setRowStretch(1, 1);
    return column;
}

void WaveLengthMarkDlg::ShowSize(int barId, int editId, bool font)
{
    // Both the bar position and the edit text come from the same logic size, so the two always
    // match after this call.
    const SizeBar& size = font ? logic_.FontSize() : logic_.Width();
    Control<BoundScrollBar>(barId)->ShowPosition(size.position);
    Control<CCREntEdit>(editId)->setText(QString::fromStdString(size.text));
}

void WaveLengthMarkDlg::Refresh()
{
    for (const L::Colour colour : kColours) {
        const L::ColourIds ids = L::IdsOf(colour);
        const std::array<std::string, 3> texts = logic_.ChannelTexts(colour);
        // The line colour row is always enabled. The font and graduation rows follow
        // OwnColoursEnabled.
        const bool enabled = colour == Colour::Line || logic_.OwnColoursEnabled();
        Control<QWidget>(ids.button)->setEnabled(enabled);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            auto* edit = Control<QLineEdit>(ids.channels[channel]);
            edit->setText(QString::fromStdString(texts[channel]));
            edit->setEnabled(enabled);
        }
    }
}

}  // namespace Brisol
