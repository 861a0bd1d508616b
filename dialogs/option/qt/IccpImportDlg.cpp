// The ICC import dialog's widgets, placed by a table, and its OK on a worker.
#include "dialogs/option/qt/IccpImportDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>

#include "controls/qt/CaptionFit.h"
#include "controls/qt/ColorGroupBox.h"
#include "core/NumberText.h"
#include "core/StringTable.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = IccpImportDlgLogic;

// Decides which widget Make builds; Static, and any value the switch does not list, becomes a
// word-wrapped label.
enum class Kind { Group, Radio, Check, Static, Edit, ValueEdit, Button };

// A control, the text it has until the logic gives it one, and its place in logical pixels.
struct Place {
    int id;
    Kind kind;
    const char* text;
    // Left, top, width and height, as QRect's four-int constructor reads them, so {8, 8, 404, 150}
    // is a 404 by 150 frame at 8, 8.
    QRect rect;
};

// Groups first, so that the controls they frame stand above them.
const Place kPlaces[] = {
    {L::kGroupFormat, Kind::Group, "import format", {8, 8, 404, 150}},
    {L::kGroupBlack, Kind::Group, "Black point of Display device.", {8, 164, 404, 132}},
    {L::kGroupRgbw, Kind::Group, "Chromaticity", {418, 8, 404, 262}},
    {L::kGroupGamut, Kind::Group, "Gamut", {418, 276, 404, 296}},

    {L::kRadioD50, Kind::Radio, "", {18, 30, 384, 22}},
    {L::kRadioReal, Kind::Radio, "", {18, 56, 190, 38}},
    {L::kStaticLuminance, Kind::Static, "", {212, 56, 110, 34}},
    {L::kEditLuminance, Kind::Edit, "", {324, 60, 80, 24}},
    {L::kStaticIlluminance, Kind::Static, "", {212, 96, 110, 24}},
    {L::kEditIlluminance, Kind::Edit, "", {324, 96, 80, 24}},
    {L::kCheckReflectance, Kind::Check, "", {18, 104, 190, 44}},

    {L::kRadioSimpleModel, Kind::Radio, "", {18, 186, 384, 22}},
    {L::kRadioBlackModel, Kind::Radio, "", {18, 210, 384, 40}},
    {L::kCheckRgbwBlack, Kind::Check, "Black point Scaling", {18, 254, 384, 36}},

    {L::kButtonCopy, Kind::Button, "copy", {8, 546, 80, 26}},

    {L::kCheckCreateRgbw, Kind::Check, "Create RGBW", {428, 30, 190, 22}},
    {L::kCheckSetRgb, Kind::Check, "Set RGB\n point", {624, 26, 94, 36}},
    {L::kCheckSetWhite, Kind::Check, "Set white\n point", {720, 26, 96, 36}},
    {L::kRadioColorantTags, Kind::Radio, "Apply a ColorantTag value", {428, 64, 384, 22}},
    {L::kRadioLutColorants, Kind::Radio, "Get the Colorant form the LUT", {428, 86, 384, 22}},
    {L::kStaticColumnX, Kind::Static, "X", {560, 112, 80, 20}},
    {L::kStaticColumnY, Kind::Static, "Y", {646, 112, 80, 20}},
    {L::kStaticColumnZ, Kind::Static, "Z", {732, 112, 80, 20}},
    {L::kStaticRowRed, Kind::Static, "R =", {428, 134, 128, 22}},
    {L::kStaticRowGreen, Kind::Static, "G =", {428, 158, 128, 22}},
    {L::kStaticRowBlue, Kind::Static, "B =", {428, 182, 128, 22}},
    {L::kStaticMediaWhite, Kind::Static, "MediaWhitePoint", {428, 206, 128, 22}},
    {L::kStaticAdaptation, Kind::Static, "", {428, 230, 128, 34}},

    {L::kCheckCreateGamut, Kind::Check, "Create Multipoint", {428, 298, 384, 22}},
    {L::kStaticSampling, Kind::Static, "", {428, 322, 384, 20}},
    {L::kRadioSampling40, Kind::Radio, "40", {438, 342, 80, 22}},
    {L::kRadioSampling120, Kind::Radio, "120", {528, 342, 80, 22}},
    {L::kRadioSampling360, Kind::Radio, "360", {618, 342, 80, 22}},
    {L::kStaticTrials, Kind::Static, "", {428, 366, 384, 20}},
    {L::kRadioTrialSmall, Kind::Radio, "", {438, 386, 120, 22}},
    {L::kRadioTrialUsual, Kind::Radio, "", {568, 386, 110, 22}},
    {L::kRadioTrialLarge, Kind::Radio, "", {688, 386, 124, 22}},
    {L::kRadioSearchLab, Kind::Radio, "CIE L*a*b*", {438, 412, 150, 22}},
    {L::kRadioSearchXy, Kind::Radio, "CIE1931 x y", {598, 412, 150, 22}},
    // Two lines high for the Japanese caption, which keeps the template's line break.
    {L::kStaticOutput, Kind::Static, "", {428, 436, 384, 36}},
    {L::kRadioOutputLab, Kind::Radio, "CIE L*a*b*", {438, 472, 120, 22}},
    {L::kRadioOutputLch, Kind::Radio, "CIE L*C*h", {568, 472, 110, 22}},
    {L::kRadioOutputXyz, Kind::Radio, "CIE1931 X YZ", {688, 472, 124, 22}},
    {L::kCheckGamutBlack, Kind::Check, "Gamut Black point Scaling", {428, 496, 384, 22}},
    {L::kStaticLabNote, Kind::Static, "", {428, 520, 384, 48}},
};

// Fixed places of the header list, progress bar, OK and Cancel, and the dialog's fixed size.
constexpr QRect kHeaderRect{8, 304, 404, 236};
constexpr QRect kProgressRect{100, 584, 520, 22};
constexpr QRect kOkRect{636, 582, 88, 28};
constexpr QRect kCancelRect{734, 582, 88, 28};
constexpr QSize kDialogSize{830, 618};
// Left edges of the X, Y and Z value columns, which line up with the column captions. Rows run 24
// pixels apart from kValueRowTop.
constexpr int kValueColumns[] = {560, 646, 732};
constexpr int kValueWidth = 80;
constexpr int kValueRowTop = 134;
// The worker's progress and completion are checked every 50 ms.
constexpr int kPollMs = 50;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QWidget* Make(const Place& place, QWidget* parent)
{
    const QString text = QString::fromUtf8(place.text);
    switch (place.kind) {
    case Kind::Group:
        return new ColorGroupBox(text, parent);
    case Kind::Radio: {
        auto* radio = new QRadioButton(text, parent);
        radio->setAutoExclusive(false);  // the logic keeps each group's one checked radio
        return radio;
    }
    case Kind::Check:
        return new QCheckBox(text, parent);
    case Kind::Edit:
    case Kind::ValueEdit: {
        auto* edit = new QLineEdit(parent);
        // ValueEdit boxes are read-only and get no editingFinished handler, so only Edit boxes
        // send text to the logic.
        edit->setReadOnly(place.kind == Kind::ValueEdit);
        return edit;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::Static:
        break;
    }
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

IccpImportDlg::IccpImportDlg(IccpImportDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Title());
    setFixedSize(kDialogSize);
    // The table is copied so that the generated value boxes can be appended to it.
    std::vector<Place> places(std::begin(kPlaces), std::end(kPlaces));
    // The fifteen read-only values: red, green, blue, media white and actual white, X Y Z each.
    for (int id = L::kFirstValueEdit; id <= L::kLastValueEdit; ++id) {
        // For example, kFirstValueEdit + 4 has index 4, which gives column 646 and top 158, the G
        // row's Y value.
        const int index = id - L::kFirstValueEdit;
        places.push_back(
            {id, Kind::ValueEdit, "", {kValueColumns[index % 3], kValueRowTop + 24 * (index / 3), kValueWidth, 22}});
    }
    for (const Place& place : places) {
        QWidget* widget = Make(place, this);
        widget->setObjectName(QStringLiteral("c%1").arg(place.id));
        widget->setGeometry(place.rect);
        controls_[place.id] = widget;
        // Every button click, and every finished edit of a writable box, goes to the logic and
        // ends in a Refresh.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this, [this, id = place.id] {
                logic_.OnClicked(id);
                Refresh();
            });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && !edit->isReadOnly()) {
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, id = place.id] {
                CommitBox(edit, id);
                Refresh();
            });
        }
    }
    // Non-group controls are raised above the group boxes that overlap them, so they stay visible
    // and receive clicks.
    for (const Place& place : places) {
        if (place.kind != Kind::Group) {
            controls_[place.id]->raise();
        }
    }

    header_ = new QTreeWidget(this);
    header_->setObjectName(QStringLiteral("c%1").arg(L::kHeaderList));
    header_->setGeometry(kHeaderRect);
    header_->setRootIsDecorated(false);
    header_->setHeaderLabels({QStringLiteral("item"), QStringLiteral("value")});
    header_->header()->resizeSection(0, 130);
    header_->header()->resizeSection(1, 220);
    // The header list is filled once here, and Refresh leaves it as built.
    for (const IccHeaderRow& row : logic_.HeaderRows()) {
        header_->addTopLevelItem(new QTreeWidgetItem({Text(row.item), Text(row.value)}));
    }
    controls_[L::kHeaderList] = header_;

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setGeometry(kProgressRect);
    // The bar stays hidden until OK starts the worker.
    progress_->hide();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    // OK and Cancel are named c1 and c2 and are kept out of controls_, so Refresh never changes
    // them.
    ok_->setObjectName(QStringLiteral("c1"));
    ok_->setGeometry(kOkRect);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QString::fromStdString(LoadResString(13230)), this);
    cancel_->setObjectName(QStringLiteral("c2"));
    cancel_->setGeometry(kCancelRect);
    // Cancel takes focus by Tab but not by a click.
    cancel_->setFocusPolicy(Qt::TabFocus);
    connect(ok_, &QPushButton::clicked, this, &IccpImportDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &IccpImportDlg::reject);
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &IccpImportDlg::Poll);
    Refresh();
}

IccpImportDlg::~IccpImportDlg()
{
    // Waits for a running import so that the thread cannot outlive the dialog and logic it uses.
    // It then drops any wait cursor this dialog pushed.
    if (worker_.joinable()) {
        worker_.join();
    }
    SetWaitCursor(false);
}

// Returns nullptr for an unknown id without adding an entry, unlike controls_[id].
QWidget* IccpImportDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void IccpImportDlg::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        if (widget == header_) {
            continue;
        }
        const IccControlState& state = logic_.Control(id);
        widget->setEnabled(state.enabled);
        widget->setVisible(state.visible);
        // Every button, check or radio takes its checked state from the logic, which is why the
        // radios are not auto-exclusive.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setChecked(state.checked);
        }
        // An empty text leaves the current caption in place, such as the table's placeholder text.
        if (state.text.empty()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            SetWrappedCaption(*button, Text(state.text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(Text(state.text));
            // Clearing the modified flag keeps text written by the logic from being committed back
            // as if the user had typed it.
            edit->setModified(false);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(Text(state.text));
            FitWrappedCaption(*label, font());
        } else if (auto* group = qobject_cast<ColorGroupBox*>(widget)) {
            group->SetCaption(Text(state.text));
        }
    }
}

void IccpImportDlg::CommitBox(QLineEdit* box, int id)
{
    // Only text changed since the last commit or refresh is read.
    if (!box->isModified()) {
        return;
    }
    // The flag is cleared first, so a rejected entry beeps once and is not retried on the next
    // commit.
    box->setModified(false);
    const std::string text = box->text().toStdString();
    if (!IsNumberText(text)) {
        Beep();
        return;
    }
    // The table has only two writable boxes, so any id other than luminance is the illuminance
    // box.
    if (id == L::kEditLuminance) {
        logic_.OnLuminanceEdited(TextToDouble(text));
    } else {
        logic_.OnIlluminanceEdited(TextToDouble(text));
    }
}

void IccpImportDlg::accept()
{
    // A second OK while the worker runs is ignored.
    if (running_) {
        return;
    }
    // Pending text in both boxes reaches the logic before the worker reads it.
    CommitBox(static_cast<QLineEdit*>(controls_[L::kEditLuminance]), L::kEditLuminance);
    CommitBox(static_cast<QLineEdit*>(controls_[L::kEditIlluminance]), L::kEditIlluminance);
    running_ = true;
    // All recorded controls, plus OK and Cancel, are disabled for the run. Poll closes the dialog
    // without a Refresh, so they stay disabled.
    for (const auto& [id, widget] : controls_) {
        widget->setEnabled(false);
    }
    ok_->setEnabled(false);
    cancel_->setEnabled(false);
    // A range of 0 to 0 shows a busy bar until the reader reports a total.
    progress_->setRange(0, 0);
    progress_->show();
    SetWaitCursor(true);
    workerDone_ = false;
    // OnOk runs on a worker thread while the event loop keeps polling. Its messages are read only
    // after workerDone_ is seen true.
    worker_ = std::thread([this] {
        messages_ = logic_.OnOk();
        workerDone_ = true;
    });
    poll_->start();
}

void IccpImportDlg::Poll()
{
    // Progress is shown only while the logic has a reader reporting a positive total.
    if (const GetGamutDataOfIccProfile* reader = logic_.data.reader) {
        const std::int64_t total = reader->progressTotal.load();
        if (total > 0) {
            // The bar counts in thousandths, so that any total fits its int range.
            progress_->setRange(0, 1000);
            // The done count is clamped to the total before scaling. For example, 2,500,000 of
            // 5,000,000 gives 500, and a count above the total gives 1000.
            progress_->setValue(static_cast<int>(std::min<std::int64_t>(reader->progressDone.load(), total) * 1000 / total));
        }
    }
    if (!workerDone_) {
        // Until the worker finishes, the wait cursor follows the logic's busy state.
        SetWaitCursor(logic_.IsBusy());
        return;
    }
    poll_->stop();
    // The worker sets workerDone_ as its last step, so this join returns promptly. The cursor is
    // then restored, and the messages are shown in order before the dialog closes as accepted.
    worker_.join();
    SetWaitCursor(false);
    progress_->hide();
    for (const std::string& message : messages_) {
        ShowMessageBox(message);
    }
    running_ = false;
    BGColorFixDlg::accept();
}

void IccpImportDlg::reject()
{
    // Cancel and Escape, which both reach reject, are ignored while the worker runs.
    if (!running_) {
        BGColorFixDlg::reject();
    }
}

void IccpImportDlg::closeEvent(QCloseEvent* event)
{
    // Closing the window is refused while the worker runs, so the dialog it writes to stays open.
    if (running_) {
        event->ignore();
        return;
    }
    BGColorFixDlg::closeEvent(event);
}

void IccpImportDlg::SetWaitCursor(bool on)
{
    // QApplication keeps override cursors on a stack, so waitCursor_ keeps to one push and one
    // matching restore however often this is called.
    if (on == waitCursor_) {
        return;
    }
    waitCursor_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace Brisol
