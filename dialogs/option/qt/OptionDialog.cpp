// The option dialogs' widget: controls made from the form's list, states shown from the form.
#include "dialogs/option/qt/OptionDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/qt/ColorGroupBox.h"
#include "controls/qt/ColorRefQt.h"

namespace Brisol {

namespace {

// Size to which each picture's icon is drawn.
constexpr QSize kPictureSize{64, 48};
constexpr int kBarWidth = 180;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Maps a Qt slider action to the form's scroll code. SliderNoAction and any other action become
// EndScroll.
BarCode CodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return BarCode::LineRight;
    case QAbstractSlider::SliderSingleStepSub:
        return BarCode::LineLeft;
    case QAbstractSlider::SliderPageStepAdd:
        return BarCode::PageRight;
    case QAbstractSlider::SliderPageStepSub:
        return BarCode::PageLeft;
    case QAbstractSlider::SliderToMinimum:
        return BarCode::LeftEnd;
    case QAbstractSlider::SliderToMaximum:
        return BarCode::RightEnd;
    case QAbstractSlider::SliderMove:
        return BarCode::ThumbTrack;
    default:
        return BarCode::EndScroll;
    }
}

}  // namespace

// Walks the form's controls in order. A Group opens a box in column 1, or in column 0 for any
// other column value, and the controls after it go inside until the next Group. sameRow joins the
// current row; otherwise a new row starts. Only controls with a nonzero id are named "c<id>", kept
// and connected. Example: Group(column 1), Check, Edit(sameRow), Radio gives a right-hand box with
// one row holding Check and Edit and a second row holding Radio.
OptionDialog::OptionDialog(OptionForm& form, QWidget* parent) : BGColorFixDlg(parent), form_(form)
{
    SetCaption(form_.Caption());
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    QVBoxLayout* columnLayouts[2] = {new QVBoxLayout, new QVBoxLayout};
    columns->addLayout(columnLayouts[0]);
    columns->addLayout(columnLayouts[1]);
    layout->addLayout(columns);

    QWidget* parentWidget = this;
    QVBoxLayout* rows = columnLayouts[0];
    QHBoxLayout* row = nullptr;
    for (const OptionControl& control : form_.Controls()) {
        if (control.kind == OptionControlKind::Group) {
            if (row != nullptr) {
                // A closed row gets a stretch so that its controls keep to the left.
                row->addStretch();
            }
            auto* group = new ColorGroupBox(Text(control.text), this);
            if (control.id != 0) {
                group->setObjectName(QStringLiteral("c%1").arg(control.id));
                controls_[control.id] = group;
            }
            rows = new QVBoxLayout(group);
            rows->setContentsMargins(12, 22, 12, 10);
            columnLayouts[control.column == 1 ? 1 : 0]->addWidget(group);
            parentWidget = group;
            // The first control in a new group always starts a row, even if it is marked sameRow.
            row = nullptr;
            continue;
        }
        if (!control.sameRow || row == nullptr) {
            if (row != nullptr) {
                row->addStretch();
            }
            row = new QHBoxLayout;
            rows->addLayout(row);
        }
        QWidget* widget = MakeControl(control, parentWidget);
        row->addWidget(widget);
        if (control.id != 0) {
            widget->setObjectName(QStringLiteral("c%1").arg(control.id));
            controls_[control.id] = widget;
            ConnectControl(control, widget);
        }
    }
    if (row != nullptr) {
        row->addStretch();
    }
    columnLayouts[0]->addStretch();
    columnLayouts[1]->addStretch();

    // Yes/No or OK/Cancel: either pair is named c1 and c2, so lookups by name work for both.
    const bool yesNo = form_.AsksYesNo();
    const QDialogButtonBox::StandardButton ok = yesNo ? QDialogButtonBox::Yes : QDialogButtonBox::Ok;
    const QDialogButtonBox::StandardButton cancel = yesNo ? QDialogButtonBox::No : QDialogButtonBox::Cancel;
    auto* buttons = new QDialogButtonBox(ok | cancel, this);
    buttons->button(ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(cancel)->setObjectName(QStringLiteral("c2"));
    // Takes the focus only by Tab. A click on Cancel therefore does not pull the focus from an
    // edit box and fire its editingFinished.
    buttons->button(cancel)->setFocusPolicy(Qt::TabFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionDialog::reject);
    layout->addWidget(buttons);
    Refresh();
}

// Group, Label and any other kind become a plain label with the control's text. The constructor
// handles Group before this point.
QWidget* OptionDialog::MakeControl(const OptionControl& control, QWidget* parent)
{
    switch (control.kind) {
    case OptionControlKind::Radio: {
        auto* radio = new QRadioButton(Text(control.text), parent);
        // The form decides what is checked: it may check none of a group.
        radio->setAutoExclusive(false);
        return radio;
    }
    case OptionControlKind::Check:
        return new QCheckBox(Text(control.text), parent);
    case OptionControlKind::Button: {
        auto* button = new QPushButton(Text(control.text), parent);
        // Keeps a focused form button from becoming the one that Enter presses.
        button->setAutoDefault(false);
        return button;
    }
    case OptionControlKind::Edit:
    case OptionControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(control.kind == OptionControlKind::ReadOnlyEdit);
        edit->setMaximumWidth(90);
        return edit;
    }
    case OptionControlKind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setMinimumWidth(kBarWidth);
        bar->setPageStep(10);
        return bar;
    }
    case OptionControlKind::List:
        return new QListWidget(parent);
    case OptionControlKind::Picture: {
        auto* picture = new QLabel(parent);
        // The control's text names the icon to load.
        picture->setPixmap(QIcon(Text(control.text)).pixmap(kPictureSize));
        return picture;
    }
    case OptionControlKind::Group:
    case OptionControlKind::Label:
        break;
    }
    return new QLabel(Text(control.text), parent);
}

// Makes one connection chosen by widget type. Check boxes and radios are buttons too, so all
// clicks go through OnClicked. Read-only edits, labels and pictures get no connection.
void OptionDialog::ConnectControl(const OptionControl& control, QWidget* widget)
{
    const int id = control.id;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            const OptionClickEnd end = form_.OnClicked(id);
            Refresh();
            // Ok runs accept, which commits edits and calls OnOk, and Cancel runs reject. Any
            // other end leaves the dialog open.
            if (end == OptionClickEnd::Ok) {
                accept();
            } else if (end == OptionClickEnd::Cancel) {
                reject();
            }
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && !edit->isReadOnly()) {
        // editingFinished comes on Return and on losing focus. The whole text goes to the form
        // each time.
        connect(edit, &QLineEdit::editingFinished, this, [this, id, edit] {
            form_.OnEditDone(id, edit->text().toStdString());
            Refresh();
        });
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, id, bar](int action) {
            // sliderPosition already reflects the action. The form receives that proposed position
            // and decides the final one.
            form_.OnScroll(id, CodeOf(action), bar->sliderPosition());
            // The bar has not moved yet: it goes where the form says.
            bar->setSliderPosition(form_.Position(id));
            Refresh();
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, id](int index) {
            // Refresh's addItem and setCurrentRow emit currentRowChanged. Without this guard each
            // refresh would report a selection back to the form and run Refresh again.
            if (!refreshing_) {
                form_.OnSelect(id, index);
                Refresh();
            }
        });
    }
}

QWidget* OptionDialog::Control(int id) const
{
    const auto found = controls_.find(id);
    // Null for an unknown id, including controls with id 0, which are never stored.
    return found != controls_.end() ? found->second : nullptr;
}

void OptionDialog::CommitEdits()
{
    for (const auto& [id, widget] : controls_) {
        // Only enabled, writable boxes are sent; a disabled box's text is not taken.
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && !edit->isReadOnly() && edit->isEnabled()) {
            form_.OnEditDone(id, edit->text().toStdString());
        }
    }
    // The boxes show the values taken, so that their losing the focus later takes the same values.
    Refresh();
}

void OptionDialog::accept()
{
    // Commits first, so the form gets typed text even if the focus never left the box.
    CommitEdits();
    form_.OnOk();
    BGColorFixDlg::accept();
}

void OptionDialog::reject()
{
    // Edits are not committed on cancel.
    form_.OnCancel();
    BGColorFixDlg::reject();
}

void OptionDialog::Refresh()
{
    // Set for the whole pass; the list handler ignores selection changes while it is on.
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        widget->setEnabled(form_.Enabled(id));
        widget->setVisible(form_.Shown(id));
        const std::optional<std::string> text = form_.Text(id);
        // Checkable buttons take only their checked state. Plain buttons get neither text nor
        // check, and an edit or label keeps its text when the form gives none.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
            button->setChecked(form_.Checked(id));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && text) {
            edit->setText(Text(*text));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && text) {
            label->setText(Text(*text));
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            const QSignalBlocker blocker(bar);
            const BarRange range = form_.Range(id);
            bar->setRange(range.minimum, range.maximum);
            bar->setValue(form_.Position(id));
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // Entries are loaded only while the list is empty, so the first Refresh fills it and
            // later changes to the form's entries are not shown.
            if (list->count() == 0) {
                for (const std::string& entry : form_.Entries(id)) {
                    list->addItem(Text(entry));
                }
            }
            list->setCurrentRow(form_.Selection(id));
        }
    }
    refreshing_ = false;
    ShowBackground();
}

// Leaves the look as it is when the form has no preview. Otherwise it applies the fixed
// background, or returns to the default palette without fill.
void OptionDialog::ShowBackground()
{
    const std::optional<DialogBackground> preview = form_.Preview();
    if (!preview) {
        return;
    }
    if (preview->fixed) {
        ApplyDialogBackground(*this, *preview);
    } else {
        setPalette(QPalette());
        setAutoFillBackground(false);
    }
    update();
}

}  // namespace Brisol
