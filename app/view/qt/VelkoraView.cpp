#include "app/view/qt/VelkoraView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "app/document/AreaCombo.h"
#include "app/document/GridFormCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/image/BitmapFileCommand.h"
#include "app/image/qt/BitmapFileWindow.h"
#include "app/image/qt/ImageJobRunner.h"
#include "app/image/qt/LegendAttachPosDlg.h"
#include "app/state/AppSharedValues.h"
#include "app/view/FormControls.h"
#include "app/view/GraphDragStep.h"
#include "app/view/MouseEditing.h"
#include "app/view/RenderProgressThrottle.h"
#include "app/view/StatusSink.h"
#include "app/view/qt/ButtonImages.h"
#include "app/view/qt/FormButtonFit.h"
#include "app/view/qt/GraphContextMenu.h"
#include "app/view/qt/ItemListCtrl.h"
#include "app/view/qt/PreUpdateCBox.h"
#include "app/view/qt/ViewCursors.h"
#include "controls/qt/CFoBitmapButton.h"
#include "controls/qt/ColorGroupBox.h"
#include "controls/qt/ColorRefQt.h"
#include "controls/qt/UiFont.h"
#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/ProcessSharedValues.h"
#include "core/StringTable.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ChromaticityFigure.h"
#include "platform/UserPrompt.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// Colours of the form (0x00BBGGRR).
constexpr std::uint32_t kFormColour = 0xFAF0E6;
constexpr std::uint32_t kPanelColour = 0xBEDCE1;
constexpr std::uint32_t kGroupFillColour = 0xFFD2C8;
constexpr std::uint32_t kBorderDark = 0xA0A0A0;
constexpr std::uint32_t kBorderLight = 0xBEBEBE;
constexpr std::uint32_t kBorderShadow = 0x3C3C3C;

// The form's check boxes and radio buttons, whose captions are fitted into their rectangles.
constexpr int kFittedButtons[] = {1045, 1047, 1046, 1074, 1075, 1076, 1077, 1078, 1079};

constexpr unsigned kDrawingText = 215;
constexpr unsigned kChangePlotAreaText = 299;
constexpr unsigned kElementsSizeText = 328;
constexpr unsigned kNoScreenReadoutText = 61208;

// [x] of the layout: the nearest integer.
int Nearest(double value)
{
    return static_cast<int>(value + 0.5);
}

QString Text(unsigned id)
{
    return QString::fromStdString(LoadResString(id));
}

// A picture the user-interface thread owns, as an image Qt paints.
QImage ToImage(const Bitmap24& bitmap)
{
    if (!bitmap.HasRows() || bitmap.Width() < 1 || bitmap.Height() < 1) {
        return {};
    }
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_BGR888);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(image.scanLine(y), bitmap.Row(y), static_cast<std::size_t>(bitmap.Width()) * 3);
    }
    return image;
}

MonitorPoint ToMonitor(QPoint p)
{
    return {p.x(), p.y()};
}

QPoint FromMonitor(MonitorPoint p)
{
    return {p.x, p.y};
}

}  // namespace

// The form: the view's one widget inside the scroll area. It paints the diagram and the legend
// and hands mouse input to the view.
class ViewForm final : public QWidget {
public:
    explicit ViewForm(CVelkoraView& view) : QWidget(&view), view_(view)
    {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        view_.Paint(painter);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const bool left = event->buttons() & Qt::LeftButton;
        const bool right = event->buttons() & Qt::RightButton;
        if (event->button() == Qt::LeftButton) {
            view_.OnLButtonDown(event->position().toPoint(), right);
        } else if (event->button() == Qt::RightButton) {
            view_.OnRButtonDown(event->position().toPoint(), left);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool left = event->buttons() & Qt::LeftButton;
        const bool right = event->buttons() & Qt::RightButton;
        if (event->button() == Qt::LeftButton) {
            view_.OnLButtonUp(event->position().toPoint(), right);
        } else if (event->button() == Qt::RightButton) {
            view_.OnRButtonUp(event->position().toPoint(), left);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        view_.OnMouseMove(event->position().toPoint(), event->buttons() & Qt::LeftButton,
                          event->buttons() & Qt::RightButton);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            view_.OnLButtonDblClk(event->position().toPoint());
        }
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (!view_.OnMouseWheel(event->modifiers() & Qt::ControlModifier, event->angleDelta().y(),
                                event->position().toPoint())) {
            event->ignore();
        }
    }

private:
    CVelkoraView& view_;
};

CVelkoraView::CVelkoraView(CVelkoraDoc& document, StatusSink& status, QWidget* parent)
    : QScrollArea(parent),
      document_(document),
      status_(status),
      monitor_(mouse_, *this),
      render_(QtCanvasFactory())
{
    menuRunner_ = [this](const ContextMenu& menu, QPoint point) {
        return RunContextMenu(menu, form_, form_->mapToGlobal(point));
    };
    EnsureViewResources();
    form_ = new ViewForm(*this);
    setWidget(form_);
    setWidgetResizable(false);
    BuildForm();
    gate_.SetListener([this](bool busy) { OnBusyChanged(busy); });
    document_.AttachView(this);

    monitorTimer_.setInterval(MouseMonitor::kPassInterval);
    connect(&monitorTimer_, &QTimer::timeout, this, [this] {
        monitor_.Pass(clock_());
        if (!monitor_.NeedsPasses()) {
            monitorTimer_.stop();
        }
    });
    blinkTimer_.setInterval(MouseMonitor::kBlinkInterval);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        const QSize size = viewport()->size();
        const bool sizeChanged = lastRenderSize_.isValid() && (std::abs(size.width() - lastRenderSize_.width()) > 1 ||
                                                               std::abs(size.height() - lastRenderSize_.height()) > 1);
        monitor_.BlinkTick(DataChangedFlag.Get(), sizeChanged);
    });
    renderThread_ = std::thread([this] { RenderThreadLoop(); });

    imageJobs_ = std::make_unique<ImageJobRunner>(this);
    BitmapFileWindow::Hooks hooks;
    hooks.beginBusy = [this] { return BeginBusy(false); };
    hooks.endBusy = [this] { EndBusy(); };
    hooks.askAttachPosition = [this](const BitmapMakingCondition&) { return AskLegendAttachPosition(this); };
    // A legend frame placed by a drag, scaled from the shown graph to the image made.
    hooks.legendFrame = [this]() -> std::optional<LegendFramePlacement> {
        const std::optional<std::pair<int, int>> corner = LegendFrameCorner();
        if (!corner) {
            return std::nullopt;
        }
        return LegendFramePlacement{corner->first, corner->second, graphRect_.width()};
    };
    bitmapWindow_ = std::make_unique<BitmapFileWindow>(this, *imageJobs_, std::move(hooks));
    bitmapFile_ = std::make_unique<BitmapFileCommand>(*bitmapWindow_, bitmapConditions_, settings_.outputBitmapName);
}

CVelkoraView::~CVelkoraView()
{
    // A render still asking a question must not wait for this thread, which joins it.
    if (uiPorts_) {
        uiPorts_->Abandon();
    }
    {
        const std::lock_guard lock(renderMutex_);
        renderStop_ = true;
    }
    renderWake_.notify_all();
    renderThread_.join();
    uiPorts_.reset();
    document_.AttachView(nullptr);
}

// --- Settings ------------------------------------------------------------------------------------

void CVelkoraView::ReadSettings(const SettingsStore& store)
{
    settings_.Read(store);
    bitmapConditions_.Read(store);
    screen_.toolbarShown = settings_.toolbarShown;
    screen_.statusBarShown = settings_.statusBarShown;
    screen_.splitRatio = settings_.itemListSplit;
    ApplyScreenSettings();
    DialogBackgroundColour.Set(settings_.dialogColour);
    DialogColourFixed.Set(settings_.dialogColourFixed);
    ObserverField.Set(0);
}

void CVelkoraView::ApplyScreenSettings()
{
    screen_.requested = {settings_.screenBitmapWidth, settings_.screenMainWidth, settings_.screenHeight, 0, 2};
    screen_.mainWidthRatio = settings_.mainWidthRatio;
    screen_.widthTrimming = settings_.widthTrimming;
    screen_.heightTrimming = settings_.heightTrimming;
    screen_.automaticSize = settings_.automaticSize;
    screen_.NormalizeSizes();
}

void CVelkoraView::WriteSettings(SettingsStore& store) const
{
    ViewSettings written = settings_;
    written.defaultLuminance = ProcessDefaultLuminance.load();
    written.mainWidthRatio = screen_.mainWidthRatio;
    written.itemListSplit = screen_.splitRatio;
    written.dialogColour = static_cast<unsigned>(DialogBackgroundColour.Get());
    written.dialogColourFixed = DialogColourFixed.Get();
    written.Write(store, document_.VersionNumber());
    bitmapConditions_.Write(store);
}

// --- Form ----------------------------------------------------------------------------------------

void CVelkoraView::BuildForm()
{
    const auto add = [this](int id, QWidget* widget) {
        controls_[id] = widget;
        return widget;
    };
    // The group boxes first, so the controls they frame stand above them.
    auto* insertBox = new QGroupBox(QStringLiteral("Item Insert"), form_);
    add(1258, insertBox);
    for (const auto& [id, caption] : {std::pair{1257, "Action"}, std::pair{1259, "Graph area / scale"}}) {
        auto* box = new ColorGroupBox(QString::fromLatin1(caption), form_);
        box->frameWidth = 2;
        box->filled = true;
        box->fillColour = kGroupFillColour;
        add(id, box);
    }
    itemList_ = new ItemListCtrl(form_);
    add(1022, itemList_);
    for (const auto& [id, caption] :
         {std::pair{1044, "RGBW"}, std::pair{1052, "Multi"}, std::pair{1053, "Overlap"}, std::pair{1054, "Diff"},
          std::pair{1067, "UP"}, std::pair{1068, "DOWN"}, std::pair{1155, "Edit"}, std::pair{1156, "Delete"},
          std::pair{1157, "New"}, std::pair{1147, "Base Setting"}}) {
        add(id, new QPushButton(QString::fromLatin1(caption), form_));
    }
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
    add(1045, new QCheckBox(QStringLiteral("MainGrid"), form_));
    add(1047, new QCheckBox(QStringLiteral("SubGrid"), form_));
    add(1046, new QCheckBox(Text(kElementsSizeText), form_));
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
    legendHBar_ = new QScrollBar(Qt::Horizontal, form_);
    legendVBar_ = new QScrollBar(Qt::Vertical, form_);
    add(1232, legendHBar_);
    add(1233, legendVBar_);
    for (QScrollBar* bar : {legendHBar_, legendVBar_}) {
        bar->setRange(0, 100);
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
    }
    auto* compact = new CompactIndicatorStyle;
    compact->setParent(this);
    for (const int id : kFittedButtons) {
        controls_[id]->setStyle(compact);
    }
    for (int id : {1155, 1156}) {
        controls_[id]->setEnabled(false);
    }
    ConnectControls();
}

QWidget* CVelkoraView::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

QWidget* CVelkoraView::Form() const
{
    return form_;
}

void CVelkoraView::ConnectControls()
{
    connect(static_cast<QAbstractButton*>(Control(1009)), &QAbstractButton::clicked, this,
            &CVelkoraView::OnDrawToScreen);
    connect(static_cast<QAbstractButton*>(Control(1057)), &QAbstractButton::clicked, this,
            &CVelkoraView::OnBitmapFile);
    connect(areaBox_, &QComboBox::activated, this, &CVelkoraView::OnAreaComboSelChange);
    for (unsigned id : {GraphCommand::kEditButton, GraphCommand::kDeleteButton, GraphCommand::kNewButton,
                        GraphCommand::kMouseButton, GraphCommand::kVisibleAreaPaint}) {
        connect(static_cast<QAbstractButton*>(Control(static_cast<int>(id))), &QAbstractButton::clicked, this,
                [this, id] { areaCommands_.Run(id); });
    }
    for (int id : {1045, 1047, 1046, 1074, 1075, 1076, 1077, 1078, 1079}) {
        connect(static_cast<QAbstractButton*>(Control(id)), &QAbstractButton::clicked, this,
                [this, id](bool checked) { OnGridControl(id, checked); });
    }
    connect(legendHBar_, &QScrollBar::actionTriggered, this, [this](int action) { OnLegendScroll(true, action); });
    connect(legendVBar_, &QScrollBar::actionTriggered, this, [this](int action) { OnLegendScroll(false, action); });
}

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

void CVelkoraView::ApplyPalettes()
{
    const auto paint = [](QWidget* widget, std::uint32_t colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, FromColorRef(colour));
        palette.setColor(QPalette::Button, FromColorRef(colour));
        palette.setColor(QPalette::WindowText, Qt::black);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    };
    paint(form_, kFormColour);
    paint(viewport(), kFormColour);
    for (int id : {1567, 1045, 1046, 1047, 1074, 1075, 1076, 1077, 1078, 1079, 1155, 1156, 1157}) {
        paint(Control(id), kPanelColour);
    }
}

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

void CVelkoraView::InitialUpdate()
{
    ApplyFonts();
    ApplyPalettes();
    SetupToolTips();
    LoadButtonImages();
    const double luminance = SnapDefaultLuminance(settings_.defaultLuminance);
    ProcessDefaultLuminance.store(luminance);
    ShowLuminanceCaption(luminance == 1.0 ? "Default Y=1  " : "Default Y=100");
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

// --- Layout --------------------------------------------------------------------------------------

void CVelkoraView::SetViewLayout(int mode)
{
    if (mode != 1 && mode != 2) {
        ShowMessageBox("Error SetMode:graphbitmap");
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        screen_.layoutMode = mode;
        const QRect client = viewport()->rect();
        const CanvasRect rect{0, 0, client.width(), client.height()};
        if (mode == laidOutForm_) {
            screen_.splitAsRatio = false;
            if (!screen_.LocationUpdate(rect, graphExtent_, 1.0, 1.0) && pass == 1) {
                return;
            }
        } else {
            screen_.splitAsRatio = true;
            const bool ok = screen_.LocationUpdate(rect, screen_.splitRatio, 1.0, 1.0);
            graphExtent_ = screen_.GetScaledExtent();
            if (ok && pass == 1) {
                return;
            }
        }
        UpdateScrollSizes();
    }
    PlaceControls();
    UpdateDisplayRects();
    if (!layoutDragged_) {
        form_->update();
    }
}

void CVelkoraView::PlaceControls()
{
    const std::vector<ControlRect> rects = PlaceFormControls(screen_.location.Get(), 0, 0);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        QWidget* control = Control(kFormControls[i].id);
        const ControlRect& r = rects[i];
        const QRect target(r.left, r.top, r.right - r.left, r.bottom - r.top);
        if (control->geometry() != target) {
            control->setGeometry(target);
        }
    }
    for (const int id : kFittedButtons) {
        FitButtonCaption(*static_cast<QAbstractButton*>(Control(id)), fonts_[0]);
    }
    const ListScrollBand band = ListAutoScrollBand(rects[0], 1.0);
    monitor_.SetListBand(band.upper, band.lower);
}

void CVelkoraView::UpdateScrollSizes()
{
    const ViewScreenLocation location = screen_.location.Get();
    const int width = location.values[13];
    const int height = location.values[14];
    const int c = 480;
    const int e = 640;
    const QSize size = c >= width && e >= height ? QSize(c, e) : QSize(std::max(width, c), std::max(height, e));
    if (form_->size() != size) {
        form_->resize(size);
    }
}

void CVelkoraView::UpdateDisplayRects()
{
    const ViewScreenLocation location = screen_.location.Get();
    const int gx = location.originX;
    const int gy = location.originY;
    const QSize graphSize = graphImage_.size();
    graphRect_ = QRect(gx, gy, graphSize.width(), graphSize.height());
    if (picture_) {
        plotRect_ = QRect(QPoint(gx + picture_->plotLeft, gy + picture_->plotTop),
                          QPoint(gx + picture_->plotRight, gy + picture_->plotBottom));
    }
    const tag_GScreenSize size = screen_.published.Get();
    const int gap = Nearest(10.0);
    legendView_.SetArea(gx + graphSize.width() + gap, gy, size.bitmapWidth - gap - graphSize.width(),
                        size.graphHeight - 10);
    legendView_.SetImageSize(legendImage_.width(), legendImage_.height());
    UpdateLegendBars();
}

void CVelkoraView::UpdateLegendBars()
{
    if (!legendView_.UpdateLayout()) {
        legendRect_ = QRect();
        legendHBar_->hide();
        legendVBar_->hide();
        return;
    }
    const auto place = [](QScrollBar* bar, const BmpSlView::Bar& layout) {
        bar->setVisible(layout.shown);
        bar->setEnabled(layout.shown);
        if (layout.shown) {
            bar->setGeometry(layout.x, layout.y, layout.width, layout.height);
            bar->setValue(layout.position);
        }
    };
    place(legendHBar_, legendView_.HorizontalBar());
    place(legendVBar_, legendView_.VerticalBar());
    const BmpSlView::Paint& paint = legendView_.LastPaint();
    legendRect_ = QRect(paint.targetX, paint.targetY, paint.width, paint.height);
}

void CVelkoraView::OnLegendScroll(bool horizontal, int action)
{
    QScrollBar* bar = horizontal ? legendHBar_ : legendVBar_;
    const int p = horizontal ? static_cast<int>(legendView_.HorizontalPos() * 100) :
                               static_cast<int>(legendView_.VerticalPos() * 100);
    int next = p;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        next = p - 1;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        next = p + 1;
        break;
    case QAbstractSlider::SliderPageStepSub:
        next = p - 10;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        next = p + 10;
        break;
    case QAbstractSlider::SliderToMinimum:
        next = 0;
        break;
    case QAbstractSlider::SliderToMaximum:
        next = 100;
        break;
    default:
        next = bar->sliderPosition();
        break;
    }
    next = std::clamp(next, 0, 100);
    if (horizontal) {
        legendView_.SetHorizontalPos(next / 100.0);
    } else {
        legendView_.SetVerticalPos(next / 100.0);
    }
    UpdateLegendBars();
    // The bar moves by the position set here, not by its own step.
    bar->setSliderPosition(next);
    form_->update();
}

void CVelkoraView::SetLayoutMode(int mode, bool redraw)
{
    if (mode != 1 && mode != 2) {
        ShowMessageBox("Error SetMode:graphbitmap");
        return;
    }
    SetViewLayout(mode);
    settings_.formNumber = mode;
    laidOutForm_ = mode;
    if (redraw) {
        UpdateGraph(2);
    }
}

void CVelkoraView::keyPressEvent(QKeyEvent* event)
{
    // Escape ends an item-list drag.
    if (event->key() == Qt::Key_Escape && mouse_.listDrag) {
        mouse_.listDrag = false;
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

// --- Busy state ----------------------------------------------------------------------------------

bool CVelkoraView::BeginBusy(bool quiet)
{
    return gate_.Begin(quiet);
}

void CVelkoraView::EndBusy()
{
    gate_.End();
}

void CVelkoraView::SetRenderHoldForTest(bool hold)
{
    if (hold == testHold_) {
        return;
    }
    testHold_ = hold;
    if (hold) {
        gate_.HoldForRender();
    } else {
        gate_.RenderDone();
        status_.SetStatusReady();
    }
}

void CVelkoraView::OnBusyChanged(bool busy)
{
    areaBox_->setEnabled(!busy);
    status_.CommandStateChanged();
    emit busyChanged(busy);
}

// --- Graph update and render ---------------------------------------------------------------------

void CVelkoraView::UpdateGraph(int level)
{
    if (!GraphUpdateRenders(level, settings_.updateRule)) {
        return;
    }
    mouse_.graphPress = false;
    StartRender(false);
}

void CVelkoraView::OnDrawToScreen()
{
    if (!BeginBusy(false)) {
        return;
    }
    // The window may have moved to a screen of another scale: the buttons take that band's images.
    if (ButtonImageBandPercent(devicePixelRatioF()) != buttonPercent_) {
        LoadButtonImages();
    }
    UpdateGraph(2);
    EndBusy();
}

void CVelkoraView::RedrawGraphRegion()
{
    RemoveSelectionFrame();
    StartRender(true);
}

void CVelkoraView::StartRender(bool regionOnly)
{
    if (gate_.IsRendering()) {
        if (regionOnly) {
            gate_.AskQuickRedrawLater();
        } else {
            fullRenderPending_ = true;
        }
        return;
    }
    if (!regionOnly) {
        if (document_.UndoEnabled()) {
            status_.SetStatusText(LoadResString(kDrawingText));
        }
        lastRenderSize_ = viewport()->size();
        DataChangedFlag.Set(false);
        MonitorBlink(1, 0);
        FillAreaCombo();
        SetViewLayout(settings_.formNumber);
        status_.SetProgress(0);
    }
    RenderJob job;
    job.request = RenderRequest(regionOnly);
    gate_.HoldForRender();
    monitor_.SetPaused(true);
    // The job goes to the render thread once the handler that asked for it has returned: the rest
    // of that handler may still change the diagram, and nothing else can while the render holds
    // the busy state.
    QMetaObject::invokeMethod(
        this,
        [this, job] {
            uiPorts_ = std::make_unique<JobThreadPorts>();
            {
                const std::lock_guard lock(renderMutex_);
                renderJob_ = job;
            }
            renderWake_.notify_one();
        },
        Qt::QueuedConnection);
}

ViewRenderRequest CVelkoraView::RenderRequest(bool regionOnly) const
{
    ViewRenderRequest request;
    request.regionOnly = regionOnly;
    request.size = screen_.published.Get();
    request.antiAlias = settings_.antiAliasedScreen;
    request.overSampling = settings_.overSampling;
    request.linePatternBase = settings_.LinePatternBaseSize();
    request.dithering = settings_.bitmapDithering;
    request.numberByStaticId = settings_.numberByStaticId;
    request.highPrecision = settings_.hiPrecision;
    return request;
}

std::function<bool()> CVelkoraView::SummaryPreparation()
{
    return [this, request = RenderRequest(false)] { return render_.PrepareForSummary(document_.Diagram(), request); };
}

void CVelkoraView::RunOnRenderThread(std::function<void()> work, std::function<void()> then)
{
    gate_.HoldForRender();
    monitor_.SetPaused(true);
    uiPorts_ = std::make_unique<JobThreadPorts>();
    {
        const std::lock_guard lock(renderMutex_);
        renderJob_ = RenderJob{{}, std::move(work), std::move(then)};
    }
    renderWake_.notify_one();
}

void CVelkoraView::RenderThreadLoop()
{
    RenderProgressThrottle progress([this](int percent) {
        QMetaObject::invokeMethod(this, [this, percent] { ShowProgress(percent); }, Qt::QueuedConnection);
    });
    for (;;) {
        RenderJob job;
        {
            std::unique_lock lock(renderMutex_);
            renderWake_.wait(lock, [this] { return renderStop_ || renderJob_.has_value(); });
            if (renderStop_) {
                return;
            }
            job = *renderJob_;
            renderJob_.reset();
        }
        if (job.work) {
            job.work();
            QMetaObject::invokeMethod(this, [this, then = std::move(job.then)] { WorkDone(then); }, Qt::QueuedConnection);
            continue;
        }
        std::shared_ptr<ViewPicture> picture = render_.Render(document_.Diagram(), job.request, &progress);
        QMetaObject::invokeMethod(this, [this, picture] { HandOver(picture); }, Qt::QueuedConnection);
    }
}

void CVelkoraView::ShowProgress(int percent)
{
    if (gate_.IsRendering()) {
        status_.SetProgress(percent);
    }
}

void CVelkoraView::HandOver(const std::shared_ptr<ViewPicture>& picture)
{
    uiPorts_.reset();
    if (picture->initialized) {
        picture_ = picture;
        graphImage_ = ToImage(picture->graph);
        legendImage_ = ToImage(picture->legend);
    }
    if (!picture->regionOnly) {
        status_.SetProgress(-1);
        if (picture->memoryErrors > 0) {
            status_.SetStatusText(CFormat("Fail in Graph Rendering:Memory error %d\n", picture->memoryErrors));
            Beep();
        }
        if (picture->initialized && !picture->rendered) {
            status_.SetStatusText("Fail in Graph Update");
            Beep();
        }
        if (picture->listFilled) {
            itemList_->SetRows(std::move(picture->rows));
        }
        UpdateScrollSizes();
    }
    UpdateDisplayRects();
    form_->update();
    monitor_.SetPaused(false);
    const bool quick = gate_.RenderDone();
    if (!picture->regionOnly && document_.UndoEnabled() && !gate_.IsBusy()) {
        status_.SetStatusReady();
    }
    emit renderFinished();
    StartPendingRender(quick);
}

void CVelkoraView::WorkDone(const std::function<void()>& then)
{
    uiPorts_.reset();
    monitor_.SetPaused(false);
    then();
    StartPendingRender(gate_.RenderDone());
}

void CVelkoraView::StartPendingRender(bool quick)
{
    if (fullRenderPending_) {
        fullRenderPending_ = false;
        StartRender(false);
    } else if (quick) {
        StartRender(true);
    }
}

// --- Painting ------------------------------------------------------------------------------------

void CVelkoraView::Paint(QPainter& painter)
{
    if (!graphImage_.isNull()) {
        painter.drawImage(graphRect_.topLeft(), graphImage_);
    }
    if (!legendImage_.isNull() && legendRect_.isValid()) {
        const BmpSlView::Paint& part = legendView_.LastPaint();
        painter.drawImage(QPoint(part.targetX, part.targetY), legendImage_,
                          QRect(part.sourceX, part.sourceY, part.width, part.height));
    }
    // The border around the graph box: dark above and left, light below and right, a shadow line.
    const int s4 = Nearest(4.0);
    const QRect box = graphRect_.adjusted(-s4, -s4, s4, s4);
    painter.setPen(QPen(FromColorRef(kBorderDark), 3));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QPen(FromColorRef(kBorderLight), 3));
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.setPen(QPen(FromColorRef(kBorderShadow), 1));
    painter.drawLine(box.topRight() + QPoint(2, 0), box.bottomRight() + QPoint(2, 2));
    painter.drawLine(box.bottomLeft() + QPoint(0, 2), box.bottomRight() + QPoint(2, 2));
    // The separator between the form's panels and the picture.
    painter.setPen(QPen(FromColorRef(kBorderDark), 3));
    const int s5 = Nearest(5.0);
    if (screen_.layoutMode == 1) {
        painter.drawLine(box.left(), box.top() - s5, box.left(), Nearest(3.0));
    } else {
        const int y = box.top() + Nearest(120.0);
        painter.drawLine(box.left() - s5, y, Nearest(3.0), y);
        painter.drawLine(box.right() + s5, y, form_->width(), y);
    }
    PaintSelection(painter);
}

void CVelkoraView::PaintSelection(QPainter& painter) const
{
    for (const FramePixel& pixel : selection_.EdgePixels()) {
        painter.setPen(FromColorRef(pixel.colour));
        painter.drawPoint(pixel.x, pixel.y);
    }
    if (!mouse_.graphPress) {
        return;
    }
    // The start marker of a rubber band, centred on where it began.
    const auto& marker = AreaSelectFrame::StartMarker();
    const std::array<int, 2> start = selection_.StartPoint();
    const int half = static_cast<int>(marker.size()) / 2;
    for (int row = 0; row < static_cast<int>(marker.size()); ++row) {
        for (int column = 0; column < static_cast<int>(marker[0].size()); ++column) {
            const std::uint8_t code = marker[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code != 0) {
                painter.setPen(code == 1 ? Qt::white : Qt::black);
                painter.drawPoint(start[0] - half + column, start[1] - half + row);
            }
        }
    }
}

// --- Area box and the panel ----------------------------------------------------------------------

bool CVelkoraView::IsDefaultAreaCurrent()
{
    return Brisol::IsDefaultAreaCurrent(document_.Diagram());
}

bool CVelkoraView::FillAreaCombo()
{
    ChromaticityFigure& diagram = document_.Diagram();
    areaBox_->ClearRows();
    const std::vector<AreaComboRow> rows = AreaComboRows(diagram);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (areaBox_->InsertRow(static_cast<int>(i), QString::fromStdString(rows[i].name),
                                QString::fromStdString(rows[i].keyword)) < 0) {
            return false;
        }
    }
    areaBox_->SelectRow(diagram.currentArea);
    if (const PlotScaleAndArea* area = diagram.GetCurrentGraphArea()) {
        ApplyObserverField(area->background.observerField);
    }
    return true;
}

void CVelkoraView::ApplyObserverField(int field)
{
    if (field != 2 && field != 10) {
        ShowMessageBox("Bad field : Only 2 or 10");
        return;
    }
    if (StandardObserver() != field) {
        LoadColorMatchingFunctions(field == 10, field);
        RefreshLocusTables();
    }
    ObserverField.Set(field);
    status_.SetObserverField(field);
}

void CVelkoraView::SelectAreaFromCombo()
{
    MakeAreaCurrent(document_, areaBox_->currentIndex());
    ShowPaintState();
    PublishAreaBackground();
}

void CVelkoraView::SelectGraphArea(bool redraw)
{
    SelectAreaFromCombo();
    RemoveSelectionFrame();
    if (redraw) {
        UpdateGraph(2);
    }
    RefreshFormControls();
}

void CVelkoraView::OnAreaComboSelChange(int)
{
    if (!BeginBusy(false)) {
        return;
    }
    SelectGraphArea(true);
    EndBusy();
}

void CVelkoraView::PublishAreaBackground()
{
    if (const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea()) {
        SharedChromaDiagramProperty().Set(area->background);
    }
    areaCommands_.NotifyAreaBackground();
}

void CVelkoraView::ShowPaintState()
{
    const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea();
    if (area == nullptr) {
        return;
    }
    const int field = area->background.observerField;
    if (ObserverField.Get() != field) {
        ApplyObserverField(field);
    }
    static_cast<QLabel*>(Control(1256))
        ->setText(QString::fromStdString(
            CFormat(area->background.paint ? "  Paint  : Field %d\n" : "Not Paint: Field %d\n", field)));
}

void CVelkoraView::RefreshFormControls()
{
    ChromaticityFigure& diagram = document_.Diagram();
    static_cast<QCheckBox*>(Control(1045))->setChecked(diagram.mainGrid);
    static_cast<QCheckBox*>(Control(1047))->setChecked(diagram.subGrid);
    static_cast<QCheckBox*>(Control(1046))->setChecked(diagram.elementSize > 1);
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
        if (ObserverField.Get() != area->background.observerField) {
            ApplyObserverField(area->background.observerField);
        }
    }
    EnableAreaControls();
}

void CVelkoraView::EnableAreaControls()
{
    const bool user = !IsDefaultAreaCurrent();
    for (unsigned id : {GraphCommand::kEditButton, GraphCommand::kDeleteButton, GraphCommand::kNewButton,
                        GraphCommand::kVisibleAreaPaint}) {
        Control(static_cast<int>(id))->setEnabled(areaCommands_.Enabled(id));
    }
    for (int id : {1074, 1075, 1076}) {
        Control(id)->setVisible(!user);
        Control(id)->setEnabled(!user && document_.Diagram().subGrid);
    }
    for (int id : {1045, 1047, 1046}) {
        Control(id)->setVisible(!user);
        Control(id)->setEnabled(!user);
    }
    const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea();
    for (int id : {1077, 1078, 1079}) {
        Control(id)->setVisible(user);
        Control(id)->setEnabled(user && area != nullptr && area->xGrid.automaticStep);
    }
    if (user && area != nullptr) {
        const double step = area->xGrid.fineness;
        const int marked = step == 0.5 ? 1077 : step == 2.0 ? 1078 : step == 30.0 ? 1079 : 0;
        for (int id : {1077, 1078, 1079}) {
            auto* radio = static_cast<QRadioButton*>(Control(id));
            radio->setAutoExclusive(false);
            radio->setChecked(id == marked);
            radio->setAutoExclusive(true);
        }
    }
    if (!user) {
        SetDragMode(false);
    }
}

void CVelkoraView::OnGridControl(int id, bool checked)
{
    ChromaticityFigure& diagram = document_.Diagram();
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
        EnableGridStepButtons(checked);
        break;
    case 1046:
        SetElementsSize(document_, checked);
        break;
    case 1074:
    case 1075:
    case 1076:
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

void CVelkoraView::SetDragMode(bool on)
{
    mouse_.dragMode = on;
    LoadButtonFace(*static_cast<CFoBitmapButton*>(Control(1069)), on ? ButtonFace::kMouseOn : ButtonFace::kMouseOff,
                   ButtonImageBandPercent(devicePixelRatioF()));
    Control(1069)->update();
}

ColorPlotData* CVelkoraView::GetItemAt(int index)
{
    ChromaticityFigure& diagram = document_.Diagram();
    if (index < 0 || index >= static_cast<int>(diagram.items.size())) {
        return nullptr;
    }
    return diagram.items[static_cast<std::size_t>(index)].get();
}

bool CVelkoraView::OnVisibleAreaPropertyChanged()
{
    if (!BeginBusy(false)) {
        return false;
    }
    document_.PushUndoLabel(BackgroundChangeLabel.Get(), true);
    ChromaticityFigure& diagram = document_.Diagram();
    const ChromaDiagramProperty shared = SharedChromaDiagramProperty().Get();
    if (!IsDefaultAreaCurrent()) {
        diagram.GetCurrentGraphArea()->background.CopyFrom(shared);
    } else {
        for (std::size_t i = diagram.areas.size() >= 3 ? diagram.areas.size() - 3 : 0; i < diagram.areas.size(); ++i) {
            diagram.areas[i].background.CopyFrom(shared);
        }
    }
    ShowPaintState();
    document_.PublishDataChanged();
    EndBusy();
    return true;
}

// --- ViewPort ------------------------------------------------------------------------------------

void CVelkoraView::RemoveSelectionFrame()
{
    mouse_.graphPress = false;
    if (selection_.Shown()) {
        selection_.Hide();
        form_->update();
    }
}

void CVelkoraView::RefreshForNewDiagram()
{
    ShowPaintState();
    FillAreaCombo();
    RefreshFormControls();
    SetDragMode(false);
    PublishAreaBackground();
    UpdateGraph(2);
}

void CVelkoraView::ShowLuminanceCaption(std::string_view caption)
{
    static_cast<QLabel*>(Control(1483))->setText(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
}

bool CVelkoraView::BackgroundWorkEnded()
{
    return imageJobs_->RequestClose();
}

// --- Image making --------------------------------------------------------------------------------

void CVelkoraView::OnBitmapFile()
{
    ImageMaker::Options options;
    options.linePatternBase = settings_.LinePatternBaseSize();
    options.dithering = settings_.bitmapDithering;
    options.inputPath = document_.Diagram().filePath;
    bitmapFile_->OnBitmapFile(document_.Diagram(), options);
}

// --- Mouse ---------------------------------------------------------------------------------------

bool CVelkoraView::IsOverLayoutDivider(QPoint point) const
{
    if (screen_.layoutMode != 1) {
        return false;
    }
    return point.x() >= graphRect_.left() && std::abs(point.y() - graphRect_.top()) <= 7;
}

void CVelkoraView::StartMonitor()
{
    if (!monitorTimer_.isActive()) {
        monitorTimer_.start();
    }
}

void CVelkoraView::OnLButtonDown(QPoint point, bool rightDown)
{
    if (!BeginBusy(false)) {
        return;
    }
    if (graphRect_.contains(point) || IsOverLayoutDivider(point)) {
        form_->setFocus();
        mouse_.current = ToMonitor(point);
        mouse_.leftDown = true;
        mouse_.rightDown = rightDown;
        StartMonitor();
    }
    EndBusy();
}

void CVelkoraView::OnRButtonDown(QPoint point, bool leftDown)
{
    // A right click in the legend opens the legend's menu.
    if (graphRect_.contains(point) || legendRect_.contains(point)) {
        mouse_.current = ToMonitor(point);
        mouse_.rightDown = true;
        mouse_.leftDown = leftDown;
        StartMonitor();
    }
}

void CVelkoraView::OnRButtonUp(QPoint point, bool leftDown)
{
    // The buttons' state is recorded even while a render runs: a lost release would leave the
    // monitor stepping for a button that is up.
    mouse_.current = ToMonitor(point);
    mouse_.rightDown = false;
    mouse_.leftDown = leftDown;
}

void CVelkoraView::OnMouseMove(QPoint point, bool leftDown, bool rightDown)
{
    if (leftDown) {
        mouse_.leftDown = true;
        mouse_.rightDown = rightDown;
        mouse_.moved = true;
    } else {
        mouse_.leftDown = false;
        if (rightDown) {
            mouse_.rightDown = true;
        } else {
            mouse_.rightDown = false;
            mouse_.moved = false;
            mouse_.current = ToMonitor(point);
        }
    }
    mouse_.move = ToMonitor(point);
    OnSetCursor(point);
}

void CVelkoraView::OnSetCursor(QPoint point)
{
    PointerLayout layout;
    layout.graph = {graphRect_.left(), graphRect_.top(), graphRect_.left() + graphRect_.width(),
                    graphRect_.top() + graphRect_.height(), !graphImage_.isNull()};
    if (picture_) {
        layout.frameLeft = picture_->plotLeft;
        layout.frameTop = picture_->plotTop;
        layout.frameRight = picture_->plotRight;
        layout.frameBottom = picture_->plotBottom;
    }
    layout.legend = {legendRect_.left(), legendRect_.top(), legendRect_.left() + legendRect_.width(),
                     legendRect_.top() + legendRect_.height(), legendRect_.isValid()};
    const PointerChoice choice = ChoosePointerOperation(layout, ToMonitor(point), mouse_.dragMode, mouse_.leftDown,
                                                        mouse_.transformStatus, IsOverLayoutDivider(point),
                                                        gate_.IsRendering());
    if (choice.clearItemText && itemText_) {
        itemText_ = false;
        status_.SetReadoutText("");
    }
    if (choice.showLegendItem) {
        ShowItemAtPointer(point);
    }
    if (choice.cursor == ViewCursor::kDividerDrag) {
        status_.SetReadoutText("Pos 1 ");
    }
    if (choice.takePointer) {
        mouse_.current = ToMonitor(point);
    }
    if (choice.operation) {
        mouse_.transformStatus = *choice.operation;
    }
    if (choice.cursor != ViewCursor::kUnchanged) {
        form_->setCursor(CursorFor(choice.cursor));
    }
}

int CVelkoraView::LegendHitTest(QPoint point) const
{
    if (!picture_ || !legendRect_.isValid()) {
        return -1;
    }
    // The rows are counted in the legend picture, which may be scrolled inside its rectangle.
    const int top = legendRect_.top() - legendView_.LastPaint().sourceY;
    // The legend is drawn over-sampled, as the full render draws the picture, and reduced.
    const bool reduced = settings_.antiAliasedScreen && (settings_.overSampling == 2 || settings_.overSampling == 3);
    const int factor = reduced ? settings_.overSampling : 1;
    return Brisol::LegendHitTest(top, picture_->legendRows, factor, point.y());
}

void CVelkoraView::ShowItemAtPointer(QPoint point)
{
    const int position = LegendHitTest(point);
    const ColorPlotData* item = GetItemAt(position);
    itemText_ = item != nullptr;
    if (item == nullptr) {
        status_.SetReadoutText("");
        return;
    }
    const int number = settings_.numberByStaticId ? item->staticId : position;
    status_.SetReadoutText(CFormat("Item No. %3d", number));
}

void CVelkoraView::OnLButtonDblClk(QPoint point)
{
    if (!BeginBusy(false)) {
        return;
    }
    if (graphRect_.contains(point)) {
        // Beside the plot frame the style sheet opens (connected by its owner), else the area's sheet.
        const QPoint offset = point - graphRect_.topLeft();
        const bool beside = picture_ && (offset.x() > picture_->plotRight || offset.y() > picture_->plotBottom);
        if (!beside) {
            areaCommands_.EditCurrentGraphArea();
        } else if (styleSheetEditor_) {
            styleSheetEditor_();
        }
    } else if (legendRect_.contains(point)) {
        legendItem_ = LegendHitTest(point);
        if (legendItem_ >= 0 && legendItemEditor_) {
            legendItemEditor_(legendItem_);
        }
    }
    EndBusy();
}

bool CVelkoraView::OnMouseWheel(bool ctrl, int delta, QPoint point)
{
    if (!BeginBusy(false)) {
        return true;
    }
    const bool zooms = mouse_.dragMode || (ctrl && !IsDefaultAreaCurrent());
    const bool inside = zooms && graphRect_.contains(point);
    if (inside) {
        ZoomGraphArea(point - graphRect_.topLeft(), WheelZoomExponent(settings_.wheelZoom, delta));
    }
    EndBusy();
    return inside;
}

PixelMapping CVelkoraView::GraphMapping() const
{
    if (!picture_) {
        return {};
    }
    return {picture_->originX, picture_->originY, picture_->unitsPerPixelX, picture_->unitsPerPixelY};
}

void CVelkoraView::ZoomGraphArea(QPoint offset, double exponent)
{
    if (!picture_) {
        return;
    }
    switch (Brisol::ZoomGraphArea(document_, GraphMapping(), offset.x(), offset.y(), exponent, settings_.zoomLimit)) {
    case ZoomResult::kRefused:
        Beep();
        status_.SetReadoutText("Fail:graph range over(limitation=true)");
        break;
    case ZoomResult::kZoomed:
        RedrawGraphRegion();
        break;
    case ZoomResult::kUnchanged:
        break;
    }
}

std::optional<AreaRange> CVelkoraView::SelectionToAreaRange() const
{
    if (!selection_.Shown() || !picture_) {
        return std::nullopt;
    }
    const std::array<int, 4> rect = selection_.Rect();
    const int gx = graphRect_.left();
    const int gy = graphRect_.top();
    return SelectionRange(GraphMapping(), rect[0] - gx, rect[1] - gy, rect[2] - gx, rect[3] - gy,
                          {settings_.areaAccuracyMode, settings_.areaAccuracyStep});
}

std::optional<std::pair<int, int>> CVelkoraView::LegendFrameCorner() const
{
    if (!selection_.Shown() || selection_.Pressed()) {
        return std::nullopt;
    }
    const std::array<int, 4> rect = selection_.Rect();
    return std::pair{rect[0] - graphRect_.left(), rect[1] - graphRect_.top()};
}

void CVelkoraView::SetChartDialogs(ChartDialogPort* dialogs, const DialogCatalog* catalog)
{
    areaCommands_.SetDialogs(dialogs, catalog);
    EnableAreaControls();
}

void CVelkoraView::SetDoubleClickEditors(std::function<void()> styleSheet, std::function<void(int)> legendItem)
{
    styleSheetEditor_ = std::move(styleSheet);
    legendItemEditor_ = std::move(legendItem);
}

void CVelkoraView::ConnectMenuCommand(unsigned command, std::function<void()> handler)
{
    menuHandlers_[command] = std::move(handler);
}

void CVelkoraView::RunMenuCommand(unsigned command)
{
    if (command == 0 || areaCommands_.Run(command)) {
        return;
    }
    const auto handler = menuHandlers_.find(command);
    if (handler != menuHandlers_.end()) {
        handler->second();
    }
}

void CVelkoraView::ShowContextMenuAt(QPoint point)
{
    RunMenuCommand(menuRunner_(areaCommands_.MenuAt(false), point));
}

void CVelkoraView::OnLButtonUp(QPoint point, bool rightDown)
{
    mouse_.current = ToMonitor(point);
    mouse_.leftDown = false;
    mouse_.rightDown = rightDown;
    if (!BeginBusy(false)) {
        return;
    }
    if (layoutDragged_) {
        layoutDragged_ = false;
        form_->update();
        DataChangedFlag.Set(true);
    }
    if (mouse_.graphPress) {
        selection_.MoveTo(point.x(), point.y());
        mouse_.graphPress = false;
        form_->update();
    }
    EndBusy();
}

void CVelkoraView::CutExtendGraphArea(double dx, double dy)
{
    if (Brisol::CutExtendGraphArea(document_, dx, dy)) {
        RedrawGraphRegion();
    }
}

void CVelkoraView::OnDragStep(QPoint point)
{
    PixelUnits units;
    if (picture_) {
        units = {picture_->unitsPerPixelX, picture_->unitsPerPixelY};
    }
    const DragStepOutcome outcome =
        ApplyDragStep(document_, *this, mouse_.transformStatus, mouse_.current, ToMonitor(point), units, graphRect_.top());
    switch (outcome.kind) {
    case DragStepOutcome::kRedrawArea:
        RedrawGraphRegion();
        break;
    case DragStepOutcome::kMoveDivider:
        layoutDragged_ = true;
        graphExtent_ += outcome.dividerShift;
        SetViewLayout(1);
        graphExtent_ = screen_.GetScaledExtent();
        break;
    case DragStepOutcome::kPlaceLegend:
        // A frame of the legend picture's size at the pointer: where a copy pastes the legend.
        selection_.SetMinimumCorner(graphRect_.left(), graphRect_.top());
        selection_.Begin(point.x(), point.y());
        selection_.MoveTo(point.x() + legendImage_.width() - 1, point.y() + legendImage_.height() - 1);
        form_->update();
        break;
    default:
        break;
    }
    mouse_.current = ToMonitor(point);
}

void CVelkoraView::OnPixelColorReadout(QPoint point)
{
    if (!settings_.colourReadout) {
        return;
    }
    const auto show = [this](QRgb rgb) {
        status_.SetReadoutText(CFormat("%3d, %3d, %3d", qRed(rgb), qGreen(rgb), qBlue(rgb)));
    };
    if (graphRect_.contains(point) && !graphImage_.isNull()) {
        show(graphImage_.pixel(point - graphRect_.topLeft()));
        return;
    }
    if (legendRect_.contains(point) && !legendImage_.isNull()) {
        const BmpSlView::Paint& part = legendView_.LastPaint();
        show(legendImage_.pixel(point - legendRect_.topLeft() + QPoint(part.sourceX, part.sourceY)));
        return;
    }
    QScreen* screen = form_->screen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen != nullptr) {
        const QPoint global = form_->mapToGlobal(point) - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
        if (!pixel.isNull()) {
            show(pixel.pixel(0, 0));
            return;
        }
    }
    status_.SetReadoutText(LoadResString(kNoScreenReadoutText));
}

// --- What the monitor asks -----------------------------------------------------------------------

void CVelkoraView::MonitorPress(MonitorPoint point)
{
    mouse_.graphPress = true;
    selection_.SetMinimumCorner(graphRect_.left(), graphRect_.top());
    selection_.Begin(point.x, point.y);
    selection_.SetPressed(true);
    form_->update();
}

void CVelkoraView::MonitorRubberBand(MonitorPoint point)
{
    selection_.MoveTo(point.x, point.y);
    mouse_.current = point;
    form_->update();
}

void CVelkoraView::MonitorRightClick(MonitorPoint point)
{
    const QPoint at = FromMonitor(point);
    if (legendRect_.contains(at)) {
        legendItem_ = LegendHitTest(at);
        RunMenuCommand(menuRunner_(areaCommands_.MenuAt(true), at));
        return;
    }
    ShowContextMenuAt(at);
}

void CVelkoraView::MonitorListScroll(int direction, MonitorPoint)
{
    QScrollBar* bar = itemList_->verticalScrollBar();
    bar->setValue(bar->value() + direction);
}

void CVelkoraView::MonitorListDragMoved(MonitorPoint) {}

void CVelkoraView::MonitorDragStep(MonitorPoint point)
{
    OnDragStep(FromMonitor(point));
}

void CVelkoraView::MonitorReadout(MonitorPoint point)
{
    OnPixelColorReadout(FromMonitor(point));
}

void CVelkoraView::MonitorBlink(int look, int reason)
{
    bool pending = false;
    if (look != 1) {
        if (!DataChangedFlag.Get()) {
            return;
        }
        pending = reason == 0 || reason == 1;
    }
    if (pending == dataChangedLook_) {
        return;
    }
    dataChangedLook_ = pending;
    LoadButtonFace(*static_cast<CFoBitmapButton*>(Control(1009)),
                   pending ? ButtonFace::kDrawPending : ButtonFace::kDraw, ButtonImageBandPercent(devicePixelRatioF()));
    Control(1009)->update();
}

}  // namespace Brisol
