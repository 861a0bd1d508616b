// The view's form: its controls, their fonts, colours, images and tips, and what the panels show
// and change (grid boxes, step buttons, the mouse button).
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <array>
#include <utility>

#include "app/document/GridFormCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/DefaultLuminance.h"
#include "app/view/qt/ButtonImages.h"
#include "app/view/qt/FormButtonFit.h"
#include "app/view/qt/PreUpdateCBox.h"
#include "app/view/qt/VelkoraView.h"
#include "app/view/qt/ViewForm.h"
#include "controls/qt/CFoBitmapButton.h"
#include "controls/qt/CaptionFit.h"
#include "controls/qt/CaptionPalette.h"
#include "controls/qt/ColorGroupBox.h"
#include "controls/qt/ColorRefQt.h"
#include "controls/qt/UiFont.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

// Colours of the form (0x00BBGGRR).
constexpr std::uint32_t kFormColour = 0xFAF0E6;
constexpr std::uint32_t kPanelColour = 0xBEDCE1;
// Fill colour of the two coloured group boxes, 1257 and 1259.
constexpr std::uint32_t kGroupFillColour = 0xFFD2C8;

// The form's check boxes and radio buttons, whose captions are fitted into their rectangles, by the
// rows that share a size.
constexpr std::array<int, 3> kFittedButtons[] = {{1045, 1047, 1046}, {1074, 1075, 1076}, {1077, 1078, 1079}};
// String-table id of the caption of check box 1046.
constexpr unsigned kElementsSizeText = 328;
// The push buttons whose captions are fitted into their rectangles, with the font each starts
// from, and the room the frames take from a caption.
constexpr std::pair<int, std::size_t> kFittedPushButtons[] = {{1044, 2}, {1052, 2}, {1053, 2}, {1054, 2}, {1067, 0},
                                                              {1068, 0}, {1155, 0}, {1156, 0}, {1157, 0}, {1147, 0}};
constexpr int kPushButtonMargins = 8;
// Subtracted from a group box's width, both when fitting the insert panel's title and when fitting
// the coloured boxes' captions.
constexpr int kGroupBoxMargins = 16;
// The captions of the form in the interface language.
constexpr unsigned kItemInsertText = 13001;
constexpr unsigned kActionText = 13002;
constexpr unsigned kAreaScaleText = 13003;
constexpr unsigned kMainGridText = 13013;
constexpr unsigned kSubGridText = 13014;
// Each push button's id is paired with the string-table id of its caption. Button 1044 is absent
// because its caption is the literal "RGBW".
constexpr std::pair<int, unsigned> kPushButtonTexts[] = {{1052, 13004}, {1053, 13005}, {1054, 13006}, {1067, 13007},
                                                         {1068, 13008}, {1155, 13009}, {1156, 13010}, {1157, 13011},
                                                         {1147, 13012}};

// Loads a caption from the string table by id and converts it from UTF-8 into a QString.
QString Text(unsigned id)
{
    return QString::fromStdString(LoadResString(id));
}

}  // namespace

// Every control is registered in controls_ under its id. Control() and every later lookup depend
// on this, so a control missing here yields a null widget wherever it is cast and used.
void CVelkoraView::BuildForm()
{
    const auto add = [this](int id, QWidget* widget) {
        controls_[id] = widget;
        return widget;
    };
    // The group boxes first, so the controls they frame stand above them.
    auto* insertBox = new QGroupBox(Text(kItemInsertText), form_);
    add(1258, insertBox);
    for (const auto& [id, caption] : {std::pair{1257, kActionText}, std::pair{1259, kAreaScaleText}}) {
        auto* box = new ColorGroupBox(Text(caption), form_);
        box->frameWidth = 2;
        box->filled = true;
        box->fillColour = kGroupFillColour;
        add(id, box);
    }
    // The item list is also kept in its own member, because fonts and column setup reach it
    // directly.
    itemList_ = new ItemListCtrl(form_);
    add(1022, itemList_);
    add(1044, new QPushButton(QStringLiteral("RGBW"), form_));
    for (const auto& [id, caption] : kPushButtonTexts) {
        add(id, new QPushButton(Text(caption), form_));
    }
    // These buttons get their captions now, while their images are loaded later by
    // LoadButtonImages.
    for (const auto& [id, caption] : {std::pair{1009, "Draw->\nScreen"}, std::pair{1057, "Bitmap File"},
                                      std::pair{1010, "TextOut"}, std::pair{1069, "Mouse"},
                                      std::pair{1252, "Visible Area Paint"}, std::pair{1146, "Graph Color/Style"}}) {
        auto* button = new CFoBitmapButton(form_);
        button->setText(QString::fromLatin1(caption));
        button->stretch = true;
        add(id, button);
    }
    areaBox_ = new PreUpdateCBox(form_);
    add(1150, areaBox_);
    scaleName_ = new QLabel(form_);
    add(1567, scaleName_);
    areaBox_->SetCompanion(scaleName_);
    auto* paintState = new QLabel(form_);
    paintState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    add(1256, paintState);
    add(1483, new QLabel(form_));
    add(1045, new QCheckBox(Text(kMainGridText), form_));
    add(1047, new QCheckBox(Text(kSubGridText), form_));
    add(1046, new QCheckBox(Text(kElementsSizeText), form_));
    // The step radios and the fineness radios each form their own group, registered under their
    // control ids. Both groups are parented to the form, so they are deleted with it.
    auto* steps = new QButtonGroup(form_);
    for (const auto& [id, caption] : {std::pair{1074, "0.01"}, std::pair{1075, "0.02"}, std::pair{1076, "0.05"}}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), form_);
        steps->addButton(radio, id);
        add(id, radio);
    }
    auto* fineness = new QButtonGroup(form_);
    for (const auto& [id, text] : {std::pair{1077, 477U}, std::pair{1078, 478U}, std::pair{1079, 479U}}) {
        auto* radio = new QRadioButton(Text(text), form_);
        fineness->addButton(radio, id);
        add(id, radio);
    }
    // The legend scroll bars run from 0 to 100 and start hidden.
    legendHBar_ = new QScrollBar(Qt::Horizontal, form_);
    legendVBar_ = new QScrollBar(Qt::Vertical, form_);
    add(1232, legendHBar_);
    add(1233, legendVBar_);
    for (QScrollBar* bar : {legendHBar_, legendVBar_}) {
        bar->setRange(0, 100);
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
    }
    // Qt's setStyle does not take ownership of the style. Parenting the style to the view ties its
    // lifetime to the view, and the same style serves all nine fitted check boxes and radios.
    auto* compact = new CompactIndicatorStyle;
    compact->setParent(this);
    for (const auto& row : kFittedButtons) {
        for (const int id : row) {
            controls_[id]->setStyle(compact);
        }
    }
    // Buttons 1155 and 1156 start disabled, and nothing in this file enables them.
    for (int id : {1155, 1156}) {
        controls_[id]->setEnabled(false);
    }
    ConnectControls();
}

// Returns nullptr for an id that BuildForm did not register.
QWidget* CVelkoraView::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

QWidget* CVelkoraView::Form() const
{
    return form_;
}

// The button and box widths are read here, so the controls must already have their sizes when this
// runs.
void CVelkoraView::FitCaptions()
{
    for (const auto& row : kFittedButtons) {
        // The captions of a row of buttons share one size: the largest at which all of them fit.
        int pixels = QFontInfo(fonts_[0]).pixelSize();
        for (const int id : row) {
            FitButtonCaption(*static_cast<QAbstractButton*>(Control(id)), fonts_[0]);
            pixels = std::min(pixels, QFontInfo(Control(id)->font()).pixelSize());
        }
        QFont shared = fonts_[0];
        shared.setPixelSize(pixels);
        for (const int id : row) {
            Control(id)->setFont(shared);
        }
    }
    // Each push button starts from its listed font, either fonts_[0] or fonts_[2], and must fit
    // within its width less 8 pixels.
    for (const auto& [id, font] : kFittedPushButtons) {
        auto* button = static_cast<QAbstractButton*>(Control(id));
        FitCaptionFont(*button, fonts_[font], button->text(), button->width() - kPushButtonMargins);
    }
    // The insert panel's title stands above its first button.
    auto* insertBox = static_cast<QGroupBox*>(Control(1258));
    // The title's room is the distance from the box's top to the top of button 1044. The predicate
    // below needs the label's bottom to stay above that line and its width to stay within the box
    // less its margins.
    const int titleRoom = Control(1044)->y() - insertBox->y();
    ShrinkFontUntil(*insertBox, fonts_[0], [insertBox, titleRoom] {
        QStyleOptionGroupBox option;
        option.initFrom(insertBox);
        option.text = insertBox->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title =
            insertBox->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, insertBox);
        return title.width() <= insertBox->width() - kGroupBoxMargins && title.bottom() < titleRoom;
    });
    // The coloured group boxes draw their own caption, so their caption text is fitted rather than
    // a title.
    for (const int id : {1257, 1259}) {
        auto* box = static_cast<ColorGroupBox*>(Control(id));
        FitCaptionFont(*box, fonts_[0], box->Caption(), box->width() - kGroupBoxMargins);
    }
    // The scale name's line within its low rectangle, whatever the name.
    QWidget* scaleName = Control(1567);
    ShrinkFontUntil(*scaleName, fonts_[2], [scaleName] { return scaleName->fontMetrics().height() <= scaleName->height(); });
}

// Every control looked up here must already be registered, which is why BuildForm calls this last.
void CVelkoraView::ConnectControls()
{
    connect(static_cast<QAbstractButton*>(Control(1009)), &QAbstractButton::clicked, this,
            &CVelkoraView::OnDrawToScreen);
    connect(static_cast<QAbstractButton*>(Control(1057)), &QAbstractButton::clicked, this,
            &CVelkoraView::OnBitmapFile);
    // Only a user's choice in the combo, signalled by activated, switches the area.
    connect(areaBox_, &QComboBox::activated, this, &CVelkoraView::OnAreaComboSelChange);
    // The GraphCommand ids double as control ids, and their clicks go to the area commands rather
    // than to view handlers.
    for (unsigned id : {GraphCommand::kEditButton, GraphCommand::kDeleteButton, GraphCommand::kNewButton,
                        GraphCommand::kMouseButton, GraphCommand::kVisibleAreaPaint}) {
        connect(static_cast<QAbstractButton*>(Control(static_cast<int>(id))), &QAbstractButton::clicked, this,
                [this, id] { areaCommands_.Run(id); });
    }
    // The grid check boxes and both radio rows share one handler. For a radio, the checked flag is
    // not used.
    for (int id : {1045, 1047, 1046, 1074, 1075, 1076, 1077, 1078, 1079}) {
        connect(static_cast<QAbstractButton*>(Control(id)), &QAbstractButton::clicked, this,
                [this, id](bool checked) { OnGridControl(id, checked); });
    }
    // The first argument tells the handler which bar moved: true for the horizontal bar.
    connect(legendHBar_, &QScrollBar::actionTriggered, this, [this](int action) { OnLegendScroll(true, action); });
    connect(legendVBar_, &QScrollBar::actionTriggered, this, [this](int action) { OnLegendScroll(false, action); });
}

// Three fonts are made: fonts_[0] at 16 and weight 400 for most controls, fonts_[1] at 14 for the
// paint-state label, and fonts_[2] at 16 and weight 700 for the scale name and the insert buttons.
// Controls not listed here keep the font that the form passes to its children.
void CVelkoraView::ApplyFonts()
{
    CreateUiFont(fonts_[0], "Arial", 16, 400);
    CreateUiFont(fonts_[1], "Arial", 14, 400);
    CreateUiFont(fonts_[2], "Arial", 16, 700);
    form_->setFont(fonts_[0]);
    itemList_->setFont(fonts_[0]);
    for (int id : {1258, 1257, 1259, 1067, 1068, 1155, 1156, 1157, 1147, 1150, 1045, 1047, 1046, 1074, 1075, 1076,
                   1483}) {
        Control(id)->setFont(fonts_[0]);
    }
    Control(1256)->setFont(fonts_[1]);
    for (int id : {1567, 1044, 1052, 1053, 1054}) {
        Control(id)->setFont(fonts_[2]);
    }
}

// Both the Window and Button roles take the colour, and auto-fill is turned on so the background
// is actually painted. Captions are kept black.
void CVelkoraView::ApplyPalettes()
{
    const auto paint = [](QWidget* widget, std::uint32_t colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, FromColorRef(colour));
        palette.setColor(QPalette::Button, FromColorRef(colour));
        SetCaptionColour(palette, Qt::black);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    };
    paint(form_, kFormColour);
    paint(viewport(), kFormColour);
    for (int id : {1567, 1045, 1046, 1047, 1074, 1075, 1076, 1077, 1078, 1079, 1155, 1156, 1157}) {
        paint(Control(id), kPanelColour);
    }
}

// The image band percentage comes from the device pixel ratio and is remembered in buttonPercent_.
// The mouse button's face follows the current drag mode, while every other button has a fixed
// face.
void CVelkoraView::LoadButtonImages()
{
    const int percent = ButtonImageBandPercent(devicePixelRatioF());
    buttonPercent_ = percent;
    for (int id : {1009, 1057, 1010, 1069, 1252, 1146}) {
        auto* button = static_cast<CFoBitmapButton*>(Control(id));
        const ButtonFace face = id == 1069 ? (mouse_.dragMode ? ButtonFace::kMouseOn : ButtonFace::kMouseOff)
                                           : ButtonFaceOf(id);
        LoadButtonFace(*button, face, percent);
    }
}

// Each tooltip is loaded from the string table by id.
void CVelkoraView::SetupToolTips()
{
    for (const auto& [id, text] : {std::pair{1009, 207U}, std::pair{1057, 208U}, std::pair{1010, 209U},
                                   std::pair{1044, 210U}, std::pair{1052, 211U}, std::pair{1053, 212U},
                                   std::pair{1054, 387U}, std::pair{1155, 314U}, std::pair{1156, 313U},
                                   std::pair{1157, 312U}, std::pair{1146, 316U}, std::pair{1252, 315U},
                                   std::pair{1067, 213U}, std::pair{1068, 214U}, std::pair{1069, 103U},
                                   std::pair{1022, 61207U}, std::pair{1150, 107U}}) {
        Control(id)->setToolTip(Text(text));
    }
}

// The fonts and palettes are set before the combo and form controls are filled. The form layout is
// applied once, laidOutForm_ then records the form number, and the layout is applied again.
// setupComplete_ is set only after all of this.
void CVelkoraView::InitialUpdate()
{
    ApplyFonts();
    ApplyPalettes();
    SetupToolTips();
    LoadButtonImages();
    // The default luminance is stored into the process-wide value, and the caption shows its
    // snapped value.
    ProcessDefaultLuminance.store(settings_.defaultLuminance);
    ShowLuminanceCaption(SnapProcessDefaultLuminance());
    itemList_->SetupColumns(1.0, settings_.itemListWidth);
    FillAreaCombo();
    ShowPaintState();
    RefreshFormControls();
    legendView_.SetAttached(true, true);
    legendView_.SetBarThickness(16, 16);
    legendView_.SetHorizontalPos(0.0);
    legendView_.SetVerticalPos(0.0);
    mouse_.transformStatus = kNoTransform;
    settings_.ApplyCalcThreadSettings();
    SetViewLayout(settings_.formNumber);
    laidOutForm_ = settings_.formNumber;
    SetViewLayout(settings_.formNumber);
    blinkTimer_.start();
    setupComplete_ = true;
}

void CVelkoraView::RefreshFormControls()
{
    ChromaticityFigure& diagram = document_.Diagram();
    static_cast<QCheckBox*>(Control(1045))->setChecked(diagram.mainGrid);
    static_cast<QCheckBox*>(Control(1047))->setChecked(diagram.subGrid);
    static_cast<QCheckBox*>(Control(1046))->setChecked(diagram.elementSize > 1);
    // The +0.1 guards the truncation against a product just under an integer. For example,
    // 0.02*100 giving 1.9999 still yields 2. Any value other than 1, 2 or 5 resets fineGridStep to
    // 0.05 directly in the diagram and marks 1076. For example, 0.1 gives 10, so it is reset.
    const int k = static_cast<int>(diagram.fineGridStep * 100 + 0.1);
    int marked = 1076;
    if (k == 1) {
        marked = 1074;
    } else if (k == 2) {
        marked = 1075;
    } else if (k != 5) {
        diagram.fineGridStep = 0.05;
    }
    static_cast<QRadioButton*>(Control(marked))->setChecked(true);
    areaBox_->SelectRow(diagram.currentArea);
    if (const PlotScaleAndArea* area = diagram.GetCurrentGraphArea()) {
        // The observer field is reapplied only when the current area's field differs from the
        // shared one.
        if (ObserverField.Get() != area->background.observerField) {
            ApplyObserverField(area->background.observerField);
        }
    }
    EnableAreaControls();
}

// The default area shows and enables the grid check boxes and the fine-step radios. A user area
// shows only the fineness radios instead. The four command buttons follow areaCommands_.
void CVelkoraView::EnableAreaControls()
{
    const bool user = !IsDefaultAreaCurrent();
    for (unsigned id : {GraphCommand::kEditButton, GraphCommand::kDeleteButton, GraphCommand::kNewButton,
                        GraphCommand::kVisibleAreaPaint}) {
        Control(static_cast<int>(id))->setEnabled(areaCommands_.Enabled(id));
    }
    for (int id : {1074, 1075, 1076}) {
        Control(id)->setVisible(!user);
        // The fine-step radios can be used only while the sub grid is on.
        Control(id)->setEnabled(!user && document_.Diagram().subGrid);
    }
    for (int id : {1045, 1047, 1046}) {
        Control(id)->setVisible(!user);
        Control(id)->setEnabled(!user);
    }
    const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea();
    for (int id : {1077, 1078, 1079}) {
        Control(id)->setVisible(user);
        // The fineness radios can be used only when the area's x grid chooses its step
        // automatically.
        Control(id)->setEnabled(user && area != nullptr && area->xGrid.automaticStep);
    }
    if (user && area != nullptr) {
        const double step = area->xGrid.fineness;
        // Only exact finenesses of 0.5, 2.0 and 30.0 mark a button, namely 1077, 1078 and 1079.
        // Any other value gives 0, which matches no radio.
        const int marked = step == 0.5 ? 1077 : step == 2.0 ? 1078 : step == 30.0 ? 1079 : 0;
        for (int id : {1077, 1078, 1079}) {
            auto* radio = static_cast<QRadioButton*>(Control(id));
            radio->setAutoExclusive(false);
            radio->setChecked(id == marked);
            radio->setAutoExclusive(true);
        }
    }
    // Drag mode is switched off whenever the default area is current.
    if (!user) {
        SetDragMode(false);
    }
}

void CVelkoraView::OnGridControl(int id, bool checked)
{
    ChromaticityFigure& diagram = document_.Diagram();
    // When the view is busy, nothing reaches the document.
    if (!BeginBusy(false)) {
        // The check boxes show the diagram's values again; the radio buttons stay as they are.
        static_cast<QCheckBox*>(Control(1045))->setChecked(diagram.mainGrid);
        static_cast<QCheckBox*>(Control(1047))->setChecked(diagram.subGrid);
        static_cast<QCheckBox*>(Control(1046))->setChecked(diagram.elementSize > 1);
        return;
    }
    switch (id) {
    case 1045:
        SetMainGrid(document_, checked);
        break;
    case 1047:
        SetSubGrid(document_, checked);
        // Turning the sub grid on or off also enables or disables the fine-step radios.
        EnableGridStepButtons(checked);
        break;
    case 1046:
        SetElementsSize(document_, checked);
        break;
    case 1074:
    case 1075:
    case 1076:
        // The radio ids map onto indices 0 to 2, so for example 1075 passes 1. The default branch
        // does the same for 1077 to 1079, so 1078 passes 1.
        SetFineGridStep(document_, id - 1074);
        break;
    default:
        SetGridFineness(document_, id - 1077);
        break;
    }
    EndBusy();
}

void CVelkoraView::EnableGridStepButtons(bool on)
{
    for (int id : {1074, 1075, 1076}) {
        Control(id)->setEnabled(on);
    }
}

// Records the drag mode and swaps the mouse button's face. The band percentage is computed afresh
// from the device pixel ratio rather than taken from buttonPercent_.
void CVelkoraView::SetDragMode(bool on)
{
    mouse_.dragMode = on;
    LoadButtonFace(*static_cast<CFoBitmapButton*>(Control(1069)), on ? ButtonFace::kMouseOn : ButtonFace::kMouseOff,
                   ButtonImageBandPercent(devicePixelRatioF()));
    Control(1069)->update();
}

}  // namespace Brisol
