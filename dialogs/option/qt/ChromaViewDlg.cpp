/*
 * Builds the chromatic background window from nested layouts. It registers each button and bar in
 * controls_ and each value label in texts_ by id. Every click or scroll goes to the logic and is
 * followed by Refresh, which rewrites enabled, checked, range, position and text from the logic's
 * state. Reload and OnViewBusy are called from outside to bring the window back in step with the
 * view; a pending change is published on a later event-loop pass once the view stops being busy.
 * Escape sets quietClose_ so that closeEvent skips the redraw that other closes request.
 */
#include "dialogs/option/qt/ChromaViewDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/qt/BGColorFixDlg.h"
#include "controls/qt/BoundScrollBar.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using L = ChromaViewDlgLogic;

// A control's caption, taken from the logic's text for that id.
QString Text(int id) { return QString::fromStdString(L::ControlText(id)); }

}  // namespace

ChromaViewDlg::ChromaViewDlg(NestedDialogPort& nested)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      logic_(nested)
{
    // Closing deletes the window, so a holder must not use its pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The main window's close ends the program even while this window stands.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromStdString(L::Caption()));
    ApplyDialogBackground(*this, DialogBackground::Current());

    auto* left = new QVBoxLayout;
    auto* checks = new QGridLayout;
    checks->addWidget(AddCheck(L::kPaint), 0, 0);
    checks->addWidget(AddCheck(L::kWhity), 0, 1);
    checks->addWidget(AddCheck(L::kCielabClip), 1, 0);
    // A caption with no id: it is not in texts_, so Refresh never changes it.
    checks->addWidget(new QLabel(QString::fromStdString(LoadResString(14746)), this), 1, 1);
    left->addLayout(checks);

    auto* mix = new QGroupBox(QString::fromStdString(LoadResString(14728)), this);
    auto* mixRow = new QHBoxLayout(mix);
    for (const int id : {L::kMixNone, L::kMix1, L::kMix2}) {
        auto* button = new QPushButton(Text(id), mix);
        // Checkable but in no button group: Qt toggles the button on click, then Refresh sets its
        // checked state to the logic's answer, which gives radio behaviour.
        button->setCheckable(true);
        mixRow->addWidget(AddButton(button, id));
        connect(button, &QPushButton::clicked, this, [this, id] {
            logic_.OnRadio(id);
            Refresh();
        });
    }
    left->addWidget(mix);

    auto* white = new QGroupBox(QString::fromStdString(LoadResString(14747)), this);
    auto* whiteRow = new QHBoxLayout(white);
    whiteRow->addWidget(AddText(L::kWhiteText));
    auto* editWhite = AddButton(new QPushButton(Text(L::kEditWhite), white), L::kEditWhite);
    connect(editWhite, &QPushButton::clicked, this, [this] {
        logic_.OnEditWhite();
        Refresh();
    });
    whiteRow->addWidget(editWhite);
    left->addWidget(white);

    auto* gridLine = new QGroupBox(QString::fromStdString(LoadResString(14748)), this);
    auto* gridRows = new QGridLayout(gridLine);
    int column = 0;
    // All five radios are made here, but only the three grid ones are placed now; the two field
    // radios are fetched from controls_ below, so this loop must run first.
    for (const int id : {L::kGridTop, L::kGridMid, L::kGridBottom, L::kField2, L::kField10}) {
        const bool field = id == L::kField2 || id == L::kField10;
        auto* radio = new QRadioButton(Text(id), this);
        // The program checks them: a click on the checked one keeps it checked.
        radio->setAutoExclusive(false);
        AddButton(radio, id);
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            logic_.OnRadio(id);
            Refresh();
        });
        if (!field) {
            gridRows->addWidget(radio, 0, column++);
        }
    }
    // The transparency bar takes rows 1 and 2, under the grid radios on row 0.
    AddBarRow(*gridRows, 1, QStringLiteral("Transmittance"), L::kGridTransparencyBar, L::kGridTransparencyText);
    left->addWidget(gridLine);

    auto* fields = new QGroupBox(QString::fromStdString(LoadResString(14729)), this);
    auto* fieldRow = new QHBoxLayout(fields);
    fieldRow->addWidget(controls_.value(L::kField2));
    fieldRow->addWidget(controls_.value(L::kField10));
    left->addWidget(fields);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* verticalBars = new QHBoxLayout;
    // Marks are listed top to bottom beside each vertical bar.
    verticalBars->addWidget(BarGroup(QStringLiteral("Gain"), L::kGainBar, L::kGainText, {"+2", "0", "-2"}));
    verticalBars->addWidget(BarGroup(QStringLiteral("Density"), L::kDensityBar, L::kDensityText, {"4", "1"}));
    right->addLayout(verticalBars);
    auto* paintBars = new QGridLayout;
    // Each bar row uses two grid rows, so these take rows 0–1 and 2–3.
    AddBarRow(*paintBars, 0, QStringLiteral("Transmittance"), L::kTransmittanceBar, L::kTransmittanceText);
    AddBarRow(*paintBars, 2, QStringLiteral("Grid Visibility"), L::kGridVisibilityBar, L::kGridVisibilityText);
    right->addLayout(paintBars);

    auto* presets = new QGroupBox(Text(L::kRecommended), this);
    presets->setObjectName(ControlName(L::kRecommended));
    auto* presetRow = new QHBoxLayout(presets);
    // The loop relies on the preset ids running contiguously from kPreset1 to kPreset4.
    for (int id = L::kPreset1; id <= L::kPreset4; ++id) {
        auto* button = AddButton(new QPushButton(Text(id), presets), id);
        connect(button, &QPushButton::clicked, this, [this, id] {
            logic_.OnPreset(id);
            Refresh();
        });
        presetRow->addWidget(button);
    }
    right->addWidget(presets);

    auto* actions = new QHBoxLayout;
    auto* redraw = AddButton(new QPushButton(Text(L::kRedraw), this), L::kRedraw);
    // Redraw only asks the logic for it; no control state changes, so there is no Refresh.
    connect(redraw, &QPushButton::clicked, this, [this] { logic_.OnRedraw(); });
    auto* hide = AddButton(new QPushButton(Text(L::kHide), this), L::kHide);
    // Minimises instead of hiding, so the window keeps its taskbar entry.
    connect(hide, &QPushButton::clicked, this, [this] { setWindowState(windowState() | Qt::WindowMinimized); });
    actions->addWidget(redraw);
    actions->addWidget(hide);
    right->addLayout(actions);
    right->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    // Shows the logic's initial state once every control is registered.
    Refresh();
}

QWidget* ChromaViewDlg::AddCheck(int id)
{
    auto* check = new QCheckBox(Text(id), this);
    connect(check, &QCheckBox::clicked, this, [this, id](bool on) {
        logic_.OnCheck(id, on);
        Refresh();
    });
    return AddButton(check, id);
}

QAbstractButton* ChromaViewDlg::AddButton(QAbstractButton* button, int id)
{
    button->setObjectName(ControlName(id));
    // Focus comes only by Tab, so clicking a control leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    // QMap::insert replaces any earlier entry with the same id.
    controls_.insert(id, button);
    return button;
}

BoundScrollBar* ChromaViewDlg::AddVerticalBar(int id)
{
    auto* bar = new BoundScrollBar(this);
    bar->setObjectName(ControlName(id));
    bar->setMinimumHeight(110);
    const BdVScrollBar& bound = id == L::kGainBar ? logic_.GainBar() : logic_.DensityBar();
    // `bound` refers to the bar record inside logic_, which lives as long as the window. After the
    // logic handles the scroll, the bar is given back that record's position, so it shows what the
    // logic settled on.
    bar->onScroll = [this, id, &bound](ScrollCode code, int thumb) {
        if (id == L::kGainBar) {
            logic_.OnGainScroll(code, thumb);
        } else {
            logic_.OnDensityScroll(code, thumb);
        }
        Refresh();
        return bound.position;
    };
    controls_.insert(id, bar);
    return bar;
}

BoundScrollBar* ChromaViewDlg::AddHorizontalBar(int id)
{
    auto* bar = new BoundScrollBar(this);
    bar->setOrientation(Qt::Horizontal);
    bar->setObjectName(ControlName(id));
    // Horizontal bars keep this fixed range; only their position comes from the logic.
    bar->setRange(0, L::kHorizontalEnd);
    bar->setPageStep(10);
    bar->setMinimumWidth(160);
    bar->onScroll = [this, id](ScrollCode code, int thumb) {
        logic_.OnHorizontalScroll(id, code, thumb);
        Refresh();
        // The bar shows the logic's position, not the thumb that was dragged.
        return logic_.HorizontalPosition(id);
    };
    controls_.insert(id, bar);
    return bar;
}

QLabel* ChromaViewDlg::AddText(int id)
{
    auto* text = new QLabel(this);
    text->setObjectName(ControlName(id));
    // Value labels are kept apart from controls_ because Refresh gives them only text and enabled
    // state.
    texts_.insert(id, text);
    return text;
}

QWidget* ChromaViewDlg::BarGroup(const QString& title, int barId, int textId, const QStringList& marks)
{
    auto* group = new QGroupBox(title, this);
    auto* layout = new QGridLayout(group);
    layout->addWidget(AddText(textId), 0, 0, 1, 2, Qt::AlignHCenter);
    // The bar spans one grid row per mark, with the marks beside it in column 1.
    layout->addWidget(AddVerticalBar(barId), 1, 0, static_cast<int>(marks.size()), 1, Qt::AlignHCenter);
    for (int i = 0; i < marks.size(); ++i) {
        // The first mark is aligned top, the last bottom and any between centred: {"+2", "0",
        // "-2"} gives top, centre, bottom; {"4", "1"} gives top and bottom.
        const Qt::Alignment place = i == 0 ? Qt::AlignTop : i + 1 == marks.size() ? Qt::AlignBottom : Qt::AlignVCenter;
        layout->addWidget(new QLabel(marks[i], group), 1 + i, 1, place);
    }
    return group;
}

void ChromaViewDlg::AddBarRow(QGridLayout& grid, int row, const QString& caption, int barId, int textId)
{
    grid.addWidget(new QLabel(caption, this), row, 0, 1, 3);
    grid.addWidget(AddHorizontalBar(barId), row + 1, 0, 1, 2);
    QLabel* text = AddText(textId);
    // Wide enough for "100 %", so a changing value does not shift the layout.
    text->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    grid.addWidget(text, row + 1, 2);
}

void ChromaViewDlg::Refresh()
{
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const int id = it.key();
        QWidget* control = it.value();
        control->setEnabled(logic_.Enabled(id));
        if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && button->isCheckable()) {
            // Blocked so the state being shown is not reported back as a user change.
            const QSignalBlocker blocker(button);
            button->setChecked(logic_.Checked(id));
        } else if (auto* bar = qobject_cast<BoundScrollBar*>(control)) {
            if (bar->orientation() == Qt::Horizontal) {
                bar->ShowPosition(logic_.HorizontalPosition(id));
            } else {
                // Vertical bars take range, page step and position from the logic's record each
                // time, since those can change; the blocker keeps a clamped value during setRange
                // from reaching the logic.
                const BdVScrollBar& bound = id == L::kGainBar ? logic_.GainBar() : logic_.DensityBar();
                const QSignalBlocker blocker(bar);
                bar->setRange(bound.minimumPosition, bound.maximumPosition);
                bar->setPageStep(bound.pageStep);
                bar->ShowPosition(bound.position);
            }
        }
    }
    // Value labels take their text and enabled state from the logic by id.
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
        it.value()->setText(QString::fromStdString(logic_.Text(it.key())));
        it.value()->setEnabled(logic_.Enabled(it.key()));
    }
}

void ChromaViewDlg::Reload()
{
    logic_.Reload();
    Refresh();
}

void ChromaViewDlg::OnViewBusy(bool busy)
{
    logic_.OnViewBusy(busy);
    Refresh();
    // Only when the view is no longer busy and the logic holds an unpublished change.
    if (!busy && logic_.HasPendingChange()) {
        // Once the view has finished what freed it.
        QTimer::singleShot(0, this, [this] {
            logic_.PublishPending();
            Refresh();
        });
    }
}

void ChromaViewDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Set before close() so that closeEvent skips the redraw.
        quietClose_ = true;
        close();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter only hides: the window stays alive and no redraw is requested.
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void ChromaViewDlg::closeEvent(QCloseEvent* event)
{
    // Every close that did not come from Escape, such as the close box, asks the logic for a
    // redraw first.
    if (!quietClose_) {
        logic_.OnRedraw();
    }
    event->accept();
}

}  // namespace Brisol
