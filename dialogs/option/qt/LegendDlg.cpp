/*
 * Builds the legend format window from absolute, DPI-scaled design coordinates. Ratio rows sit at
 * the top left with the four switch check boxes below, and the background and text colour editors
 * sit in a frame on the right. The shadow radios sit in a lower frame, with OK/Cancel at the
 * bottom left. Check boxes and radios report straight to LegendDlgLogic, and the two colour
 * editors are bound to its colour fields. After the base painting, paintEvent draws both swatches
 * and the corner marks around the shadow radios.
 */
#include "dialogs/option/qt/LegendDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorEditDlg.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/option/qt/OptionDialogParts.h"
#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using L = LegendDlgLogic;

// A caption as Qt shows it: "&" stands for itself.
QString Text(int id)
{
    // Doubles each "&" so that Qt does not take it as a mnemonic marker. For example, "A&B" is
    // shown as written, not as "AB" with an underlined B.
    return QString::fromStdString(L::ControlText(id)).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

LegendDlg::LegendDlg(LegendDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    // The process scale is read once. sx and sy apply its horizontal and vertical factors to
    // design coordinates.
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    const auto sx = [&dpi](int v) { return dpi.ScaleX(v); };
    const auto sy = [&dpi](int v) { return dpi.ScaleY(v); };
    rows_.fontScale = 1.5;
    rows_.captionOffset = sx(10);
    rows_.rows.pageStep = 4;
    rows_.CreateRows(this, sx(20), sy(10), sx(120), logic_.RowCaptions(), logic_.RowValues(), logic_.RowBases(), {},
                     1.2);
    // Each ratio box is named by its position: box_0, box_1 and so on.
    for (std::size_t i = 0; i < rows_.boxes.size(); ++i) {
        rows_.boxes[i]->setObjectName(QStringLiteral("box_%1").arg(i));
    }

    // The four check boxes stand 28 apart. At a scale of 1 they sit at y 190, 218, 246 and 274.
    int y = sy(190);
    for (const int id : {L::kOverlap, L::kSpacing, L::kFringe, L::kReverse}) {
        auto* check = new QCheckBox(Text(id), this);
        check->setObjectName(ControlName(id));
        check->setChecked(logic_.Checked(id));
        check->setGeometry(sx(20), y, sx(260), sy(24));
        // Connected after setChecked, so the initial state does not echo back to the logic.
        connect(check, &QCheckBox::toggled, this, [this, id](bool on) { logic_.OnCheck(id, on); });
        y += sy(28);
    }

    // High enough to frame the bars of its colour rows.
    const QRect backgroundBox(sx(560), sy(10), sx(210), sy(228));
    auto* background = new ColorGroupBox(Text(L::kBackgroundGroup), this);
    background->setObjectName(ControlName(L::kBackgroundGroup));
    background->setGeometry(backgroundBox);
    auto* fontColour = new QLabel(Text(L::kFontColourText), this);
    fontColour->setObjectName(ControlName(L::kFontColourText));
    // The font colour caption and its editor lie 170 to the left of the background frame, outside
    // it.
    fontColour->setGeometry(backgroundBox.left() - sx(170), backgroundBox.top() + sy(60), sx(120), sy(18));
    background_ = new ColorEditDlg(this);
    background_->rows.bound = &logic_.backgroundColour;
    background_->CreateControls(this, backgroundBox.left() + sx(50), backgroundBox.top() + sy(80), "ColorDlg",
                                L::kBackgroundButton);
    text_ = new ColorEditDlg(this);
    text_->rows.bound = &logic_.textColour;
    text_->CreateControls(this, backgroundBox.left() + sx(50) - sx(170), backgroundBox.top() + sy(80), "Font Color",
                          L::kTextColourButton);
    // The button group makes the two background radios exclusive without asking the logic.
    auto* backgroundChoice = new QButtonGroup(this);
    int radioY = backgroundBox.top() + sy(22);
    for (const int id : {L::kSameBackground, L::kSpecifiedBackground}) {
        auto* radio = new QRadioButton(Text(id), this);
        radio->setObjectName(ControlName(id));
        radio->setChecked(logic_.Checked(id));
        radio->setGeometry(backgroundBox.left() + sx(10), radioY, sx(185), sy(22));
        backgroundChoice->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            logic_.OnRadio(id);
            background_->EnableControls(logic_.BackgroundRowEnabled());
        });
        radioY += sy(26);
    }
    background_->EnableControls(logic_.BackgroundRowEnabled());

    const QRect shadowBox(sx(420), sy(250), sx(350), sy(150));
    auto* shadow = new ColorGroupBox(Text(L::kShadowGroup), this);
    shadow->setObjectName(ControlName(L::kShadowGroup));
    shadow->setGeometry(shadowBox);
    // No shadow in the middle, the four directions at the corners they name.
    const QPoint places[] = {{sx(540), sy(310)}, {sx(450), sy(280)}, {sx(630), sy(280)},
                             {sx(450), sy(360)}, {sx(630), sy(360)}};
    auto* shadows = new QButtonGroup(this);
    QRect leftTop;
    QRect rightBottom;
    // places[i] is the spot for kShadowRadios[i].
    for (std::size_t i = 0; i < std::size(L::kShadowRadios); ++i) {
        const int id = L::kShadowRadios[i];
        auto* radio = new QRadioButton(Text(id), this);
        radio->setObjectName(ControlName(id));
        radio->setChecked(logic_.Checked(id));
        radio->setGeometry(QRect(places[i], QSize(sx(125), sy(22))));
        shadows->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, id] { logic_.OnRadio(id); });
        // The top-left radio (index 1) and the bottom-right one (index 4) give the outer corners
        // for the marks.
        if (i == 1) {
            leftTop = radio->geometry();
        } else if (i == 4) {
            rightBottom = radio->geometry();
        }
    }
    // Left, top, right and bottom edges, widened 8 across and 5 down beyond the two radios. Right
    // and bottom add 1 because QRect's right() and bottom() are inclusive. At a scale of 1 the
    // edges are 442, 275, 763 and 387.
    marks_ = {leftTop.left() - sx(8), leftTop.top() - sy(5), rightBottom.right() + 1 + sx(8),
              rightBottom.bottom() + 1 + sy(5)};
    AddOkCancel(*this, sx(20), sy(370));
    setFixedSize(sx(790), sy(420));
}

void LegendDlg::paintEvent(QPaintEvent* event)
{
    // The base painting comes first so that the swatches and marks are drawn over the background.
    BGColorFixDlg::paintEvent(event);
    QPainter painter(this);
    background_->PaintSwatch(painter);
    text_->PaintSwatch(painter);
    PaintDialogPicture(painter, L::CornerMarks(marks_));
}

}  // namespace Brisol
