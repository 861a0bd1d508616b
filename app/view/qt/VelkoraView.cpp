/*
 * Builds the view and wires its timers, render thread, image-making hooks and context menus, then
 * handles its settings and the document's view port. The constructor attaches the view to the
 * document and starts the render thread. The destructor stops and joins that thread before
 * detaching.
 */
#include "app/view/qt/VelkoraView.h"

#include <QLabel>

#include "app/document/VelkoraDoc.h"
#include "app/image/BitmapFileCommand.h"
#include "app/image/ImageMaker.h"
#include "app/image/qt/BitmapFileWindow.h"
#include "app/image/qt/ImageJobRunner.h"
#include "app/image/qt/LegendAttachPosDlg.h"
#include "app/state/AppSharedValues.h"
#include "app/view/qt/ButtonImages.h"
#include "app/view/qt/GraphContextMenu.h"
#include "app/view/qt/ViewForm.h"
#include "core/ProcessSharedValues.h"
#include "dialogs/option/qt/OptionDialogs.h"
#include "model/ChromaticityFigure.h"
#include "platform/qt/QtCanvas.h"

namespace Brisol {

CVelkoraView::CVelkoraView(CVelkoraDoc& document, StatusSink& status, QWidget* parent)
    : QScrollArea(parent),
      document_(document),
      status_(status),
      monitor_(mouse_, *this),
      render_(QtCanvasFactory())
{
    // The default runner maps a form point to screen coordinates for the Qt pop-up.
    menuRunner_ = [this](const ContextMenu& menu, QPoint point) {
        return RunContextMenu(menu, form_, form_->mapToGlobal(point));
    };
    EnsureViewResources();
    form_ = new ViewForm(*this);
    setWidget(form_);
    setWidgetResizable(false);
    BuildForm();
    // Busy changes reach OnBusyChanged from now on.
    gate_.SetListener([this](bool busy) { OnBusyChanged(busy); });
    document_.AttachView(this);
    areaCommands_.SetChromaView(this);

    monitorTimer_.setInterval(MouseMonitor::kPassInterval);
    // Each tick runs one monitor pass at the clock's time, and the timer stops itself once the
    // monitor needs no further passes.
    connect(&monitorTimer_, &QTimer::timeout, this, [this] {
        monitor_.Pass(clock_());
        if (!monitor_.NeedsPasses()) {
            monitorTimer_.stop();
        }
    });
    blinkTimer_.setInterval(MouseMonitor::kBlinkInterval);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        // The size counts as changed only after a render has recorded its size.
        const bool sizeChanged = lastRenderSize_.isValid() && SizeChanged(lastRenderSize_, viewport()->size());
        monitor_.BlinkTick(DataChangedFlag.Get(), sizeChanged);
    });
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSizeSettleMs);
    connect(&settleTimer_, &QTimer::timeout, this, [this] { OnFirstSizeSettled(); });
    // Started in the body, so every member the loop uses is already constructed.
    renderThread_ = std::thread([this] { RenderThreadLoop(); });

    imageJobs_ = std::make_unique<ImageJobRunner>(this);
    BitmapFileWindow::Hooks hooks;
    // The bitmap window takes and releases the busy state through this view, so no render runs
    // during its job.
    hooks.beginBusy = [this] { return BeginBusy(false); };
    hooks.endBusy = [this] { EndBusy(); };
    hooks.askAttachPosition = [this](const BitmapMakingCondition&) { return AskLegendAttachPosition(this); };
    // A legend frame placed by a drag, scaled from the shown graph to the image made.
    hooks.legendFrame = [this]() -> std::optional<LegendFramePlacement> {
        const std::optional<std::pair<int, int>> corner = LegendFrameCorner();
        if (!corner) {
            return std::nullopt;
        }
        // The graph's shown width goes with the corner so the frame can be scaled to the image's
        // size.
        return LegendFramePlacement{corner->first, corner->second, graphRect_.width()};
    };
    bitmapWindow_ = std::make_unique<BitmapFileWindow>(this, *imageJobs_, std::move(hooks));
    bitmapFile_ = std::make_unique<BitmapFileCommand>(*bitmapWindow_, bitmapConditions_, settings_.outputBitmapName);
}

CVelkoraView::~CVelkoraView()
{
    // The visible-area colour window goes with the view, quietly.
    delete chromaView_.data();
    // A render still asking a question must not wait for this thread, which joins it.
    if (uiPorts_) {
        uiPorts_->Abandon();
    }
    {
        // The stop flag is set under the mutex so the thread cannot miss it between its check and
        // its wait.
        const std::lock_guard lock(renderMutex_);
        renderStop_ = true;
    }
    renderWake_.notify_all();
    renderThread_.join();
    // The ports are dropped only after the join, since the render thread may use them until it
    // ends.
    uiPorts_.reset();
    document_.AttachView(nullptr);
}

void CVelkoraView::ReadSettings(const SettingsStore& store)
{
    settings_.Read(store);
    bitmapConditions_.Read(store);
    // The screen layout copies the display settings, and ApplyScreenSettings then normalises its
    // sizes.
    screen_.toolbarShown = settings_.toolbarShown;
    screen_.statusBarShown = settings_.statusBarShown;
    screen_.splitRatio = settings_.itemListSplit;
    ApplyScreenSettings();
    DialogBackgroundColour.Set(settings_.dialogColour);
    DialogColourFixed.Set(settings_.dialogColourFixed);
    // The observer field always starts at 0, whatever was stored.
    ObserverField.Set(0);
}

void CVelkoraView::ApplyScreenSettings()
{
    screen_.requested = {settings_.screenBitmapWidth, settings_.screenMainWidth, settings_.screenHeight, 0, 2};
    screen_.mainWidthRatio = settings_.mainWidthRatio;
    screen_.widthTrimming = settings_.widthTrimming;
    screen_.heightTrimming = settings_.heightTrimming;
    screen_.automaticSize = settings_.automaticSize;
    // Normalised only after every size and ratio field is set.
    screen_.NormalizeSizes();
}

void CVelkoraView::WriteSettings(SettingsStore& store) const
{
    // Live values, such as the split, ratios, dialog colour and default luminance, replace the
    // stored ones in the copy that is written.
    ViewSettings written = settings_;
    written.defaultLuminance = ProcessDefaultLuminance.load();
    written.mainWidthRatio = screen_.mainWidthRatio;
    written.itemListSplit = screen_.splitRatio;
    written.dialogColour = static_cast<unsigned>(DialogBackgroundColour.Get());
    written.dialogColourFixed = DialogColourFixed.Get();
    written.Write(store, document_.VersionNumber());
    bitmapConditions_.Write(store);
}

void CVelkoraView::RemoveSelectionFrame()
{
    // The press flag is cleared even when no frame is shown; a repaint is asked for only when a
    // frame was hidden.
    mouse_.graphPress = false;
    if (selection_.Shown()) {
        selection_.Hide();
        form_->update();
    }
}

void CVelkoraView::RefreshForNewDiagram()
{
    ShowPaintState();
    // The area box is filled before the controls are refreshed, and the graph updates last, at
    // level 2.
    FillAreaCombo();
    RefreshFormControls();
    SetDragMode(false);
    PublishAreaBackground();
    UpdateGraph(2);
}

void CVelkoraView::ShowLuminanceCaption(std::string_view caption)
{
    // The control with id 1483 is taken to be a QLabel. The size is passed because a string_view
    // need not end in a null character.
    static_cast<QLabel*>(Control(1483))->setText(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
}

bool CVelkoraView::BackgroundWorkEnded()
{
    // Answers whether the image job runner accepts the close request.
    return imageJobs_->RequestClose();
}

void CVelkoraView::OnBitmapFile()
{
    ImageMaker::Options options;
    options.linePatternBase = settings_.LinePatternBaseSize();
    options.dithering = settings_.bitmapDithering;
    options.inputPath = document_.Diagram().filePath;
    // The job asks from its worker; the dialog opens on the user-interface thread meanwhile.
    options.sizeQuestion = [this](double factor, int width, int height) {
        // The flag is read as soon as OnUiThread returns, so the dialog must have closed by then.
        bool yes = false;
        imageJobs_->OnUiThread([&] {
            ReduceSizeBmpDlgLogic logic(factor, width, height);
            ReduceSizeBmpDlg dialog(logic, this);
            yes = dialog.exec() == QDialog::Accepted;
        });
        return yes;
    };
    bitmapFile_->OnBitmapFile(document_.Diagram(), options);
}

}  // namespace Brisol
