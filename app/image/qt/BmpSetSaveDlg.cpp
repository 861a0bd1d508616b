/*
 * Builds the Bitmap condition dialog's widgets and forwards every click to BmpSetSave, which holds
 * all the state. Build registers each control in controls_ under its id, so Refresh can ask the
 * logic for its enabled, visible and checked state. Clicked turns the logic's Next answer into
 * staying, closing or asking for the attach position. reject records Cancel in the logic before
 * closing. The constructor builds, refreshes, then shows any status note the logic has.
 */
#include "app/image/qt/BmpSetSaveDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "platform/StatusText.h"

namespace Brisol {
namespace {

using D = BmpSetSave;

QString ObjectName(int id)
{
    // Object names are "c" plus the id: id 1268 gives "c1268".
    return QStringLiteral("c%1").arg(id);
}

// A group box whose children sit below its caption.
QGridLayout* GroupLayout(ColorGroupBox* box)
{
    auto* layout = new QGridLayout(box);
    // The top margin is one line of the caption font plus 4 pixels, so a 13-pixel font leaves 17
    // pixels above the first child.
    const int top = box->fontMetrics().height() + 4;
    layout->setContentsMargins(8, top, 8, 6);
    layout->setVerticalSpacing(2);
    return layout;
}

}  // namespace

BmpSetSaveDlg::BmpSetSaveDlg(BmpSetSave& logic, AttachPositionQuestion askAttachPosition, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic), askAttachPosition_(std::move(askAttachPosition))
{
    setObjectName(QStringLiteral("BmpSetSave"));
    SetCaption(BmpSetSave::Title());
    Build();
    Refresh();
    if (!logic_.StatusNote().empty()) {
        SetStatusMessage(logic_.StatusNote());
    }
}

void BmpSetSaveDlg::Build()
{
    const auto text = [this](int id) { return QString::fromStdString(logic_.Text(id)); };
    const auto group = [&](int id) {
        auto* box = new ColorGroupBox(text(id), this);
        box->setObjectName(ObjectName(id));
        controls_.insert(id, box);
        return box;
    };
    // Every button goes into controls_ for Refresh and reports each click to Clicked with its id
    // and its new checked state.
    const auto button = [&](QAbstractButton* b, int id) {
        b->setObjectName(ObjectName(id));
        controls_.insert(id, b);
        connect(b, &QAbstractButton::clicked, this, [this, id](bool checked) { Clicked(id, checked); });
        return b;
    };
    const auto radio = [&](int id) {
        auto* r = new QRadioButton(text(id));
        // The logic decides which radio of a group is checked.
        r->setAutoExclusive(false);
        return button(r, id);
    };
    const auto check = [&](int id) { return button(new QCheckBox(text(id)), id); };
    const auto push = [&](int id) {
        auto* b = new QPushButton(text(id));
        // Not auto-default, so a focused push button does not become the dialog's default button.
        b->setAutoDefault(false);
        return button(b, id);
    };

    auto* size = group(D::kGroupSize);
    auto* sizeLayout = GroupLayout(size);
    const int presets[] = {D::kRadioSmall, D::kRadioStandard, D::kRadioMiddle,
                           D::kRadioLarge, D::kRadioLargePlus, D::kRadioLargePlusPlus};
    // The six presets fill three rows of two: index i sits at row i / 2, column i % 2, so i = 4
    // lands at row 2, column 0, leaving row 3 for the direct pixel count.
    for (int i = 0; i < 6; ++i) {
        sizeLayout->addWidget(radio(presets[i]), i / 2, i % 2);
    }
    sizeLayout->addWidget(radio(D::kRadioDirect), 3, 0);
    pixels_ = new IntEditBox(size);
    pixels_->setObjectName(ObjectName(D::kEditPixels));
    // The box edits the logic's pixel count variable itself, bounded by the logic's minimum and
    // maximum pixel counts.
    pixels_->logic().bound = logic_.PixelCountVariable();
    pixels_->logic().minimum = BmpSetSave::kMinPixels;
    pixels_->logic().maximum = BmpSetSave::kMaxPixels;
    pixels_->logic().minimumSet = pixels_->logic().maximumSet = true;
    pixels_->ShowBoundValue();
    controls_.insert(D::kEditPixels, pixels_);
    auto* pixelRow = new QHBoxLayout;
    pixelRow->addWidget(pixels_);
    pixelRow->addWidget(new QLabel(QString::fromStdString(BmpSetSave::PixelLimitText()), size));
    sizeLayout->addLayout(pixelRow, 3, 1);
    sizeLayout->addWidget(radio(D::kRadioWidth), 4, 0);
    sizeLayout->addWidget(radio(D::kRadioHeight), 4, 1);

    auto* smoothing = group(D::kGroupAntiAlias);
    auto* smoothingLayout = GroupLayout(smoothing);
    smoothingLayout->addWidget(check(D::kCheckAntiAlias), 0, 0, 1, 2);
    smoothingLayout->addWidget(radio(D::kRadio2x2), 1, 0);
    smoothingLayout->addWidget(radio(D::kRadio3x3), 1, 1);
    smoothingLayout->addWidget(check(D::kCheckLanczos), 2, 0);

    auto* format = group(D::kGroupFormat);
    auto* formatLayout = GroupLayout(format);
    formatLayout->addWidget(radio(D::kRadioBmp), 0, 0, 1, 4);
    formatLayout->addWidget(radio(D::kRadioPng), 1, 0, 1, 4);
    formatLayout->addWidget(radio(D::kRadioJpeg), 2, 0, 1, 4);
    auto* quality = new QLabel(text(D::kStaticQuality), format);
    quality->setObjectName(ObjectName(D::kStaticQuality));
    controls_.insert(D::kStaticQuality, quality);
    formatLayout->addWidget(quality, 3, 0);
    formatLayout->addWidget(radio(D::kRadioQualityHigh), 3, 1);
    formatLayout->addWidget(radio(D::kRadioQualityMiddle), 3, 2);
    formatLayout->addWidget(radio(D::kRadioQualityLow), 3, 3);

    auto* names = group(D::kGroupNameStyle);
    auto* namesLayout = GroupLayout(names);
    namesLayout->addWidget(radio(D::kRadioNameStyle0), 0, 0);
    namesLayout->addWidget(radio(D::kRadioNameStyle1), 1, 0);
    namesLayout->addWidget(radio(D::kRadioNameStyle2), 2, 0);

    auto* grid = group(D::kGroupGridLine);
    auto* gridLayout = GroupLayout(grid);
    gridLayout->addWidget(radio(D::kRadioNoEffect), 0, 0);
    gridLayout->addWidget(radio(D::kRadioAutoAdjust), 0, 1);
    gridLayout->addWidget(radio(D::kRadioMagnification), 1, 0);
    magnification_ = new BoundScrollBar(grid);
    magnification_->setOrientation(Qt::Horizontal);
    magnification_->setRange(BmpSetSave::kMinMagnification, BmpSetSave::kMaxMagnification);
    magnification_->setPageStep(2);
    magnification_->setObjectName(ObjectName(D::kScrollMagnification));
    // Scrolling goes through the logic, which picks the new position from the scroll code and
    // thumb; the label beside the bar is rewritten from the logic's text at once, and the returned
    // position is what the bar shows.
    magnification_->onScroll = [this](ScrollCode code, int thumb) {
        const int position = logic_.ScrollMagnification(code, thumb);
        magnificationLabel_->setText(QString::fromStdString(logic_.Text(D::kStaticMagnification)));
        return position;
    };
    controls_.insert(D::kScrollMagnification, magnification_);
    magnificationLabel_ = new QLabel(grid);
    magnificationLabel_->setObjectName(ObjectName(D::kStaticMagnification));
    controls_.insert(D::kStaticMagnification, magnificationLabel_);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(magnification_, 1);
    barRow->addWidget(magnificationLabel_);
    gridLayout->addLayout(barRow, 1, 1);

    auto* file = group(D::kGroupFile);
    auto* fileLayout = GroupLayout(file);
    fileLayout->addWidget(push(D::kButtonMakeFiles), 0, 0);
    auto* clipboard = group(D::kGroupClipboard);
    auto* clipboardLayout = GroupLayout(clipboard);
    clipboardLayout->addWidget(push(D::kButtonMain), 0, 0);
    clipboardLayout->addWidget(push(D::kButtonLegend), 0, 1);
    clipboardLayout->addWidget(push(D::kButtonMainAndLegend), 0, 2);
    // Cancel is a logic button like the others: its click goes to Clicked, while Esc and the close
    // box go to reject.
    auto* cancel = push(D::kButtonCancel);
    // Clicking Cancel leaves a box's typing alone.
    cancel->setFocusPolicy(Qt::TabFocus);

    // Size, anti-aliasing and grid line form the left column; format and name style form the
    // right.
    auto* columns = new QGridLayout;
    columns->addWidget(size, 0, 0);
    columns->addWidget(smoothing, 1, 0);
    columns->addWidget(grid, 2, 0);
    columns->addWidget(format, 0, 1);
    columns->addWidget(names, 1, 1);
    auto* targets = new QHBoxLayout;
    targets->addWidget(file);
    targets->addWidget(clipboard, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(check(D::kCheckUsedNextTime), 1);
    bottom->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(targets);
    main->addLayout(bottom);
}

void BmpSetSaveDlg::Clicked(int id, bool checked)
{
    // The logic handles the click first; only its answer decides whether the dialog stays, closes
    // or asks for an attach position.
    switch (logic_.OnClicked(id, checked)) {
    case BmpSetSave::Next::Stay:
        break;
    case BmpSetSave::Next::End:
        if (logic_.Closed() == BmpSetSave::Close::Cancel) {
            // The logic has already closed with Cancel, so this bypasses the overridden reject,
            // which would record it again.
            QDialog::reject();
        } else {
            // Any other close target ends Accepted; the caller reads which one from the logic's
            // Closed().
            accept();
        }
        return;
    case BmpSetSave::Next::AskAttachPosition: {
        // Without a question hook the answer is 0, the same as a cancelled question. The logic
        // decides whether the position closes the dialog; when it does not, the dialog stays and
        // is refreshed.
        const int position = askAttachPosition_ ? askAttachPosition_(logic_.Working()) : 0;
        if (logic_.CloseMainAndLegend(position)) {
            accept();
            return;
        }
        break;
    }
    }
    Refresh();
}

void BmpSetSaveDlg::reject()
{
    // Esc and the window's close box come here; the logic is told first, so Closed() reports
    // Cancel.
    logic_.CloseWith(BmpSetSave::Close::Cancel);
    QDialog::reject();
}

void BmpSetSaveDlg::Refresh()
{
    // Every registered control is updated each time, not only the clicked one, since one choice
    // can enable, hide or check others.
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const BmpControlState state = logic_.Control(it.key());
        QWidget* widget = it.value();
        widget->setEnabled(state.enabled);
        widget->setVisible(state.visible);
        // Only checkable buttons take the checked state; push buttons, labels, group boxes, the
        // pixel box and the bar ignore it.
        if (auto* b = qobject_cast<QAbstractButton*>(widget); b != nullptr && b->isCheckable()) {
            b->setChecked(state.checked);
        }
    }
    // The bar and its label are not set from the control states, so they take the working
    // condition's line magnification and the logic's text.
    magnification_->ShowPosition(logic_.Working().lineMagnification);
    magnificationLabel_->setText(QString::fromStdString(logic_.Text(D::kStaticMagnification)));
}

}  // namespace Brisol
