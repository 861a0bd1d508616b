// The view's busy state and its render thread: renders and other work started there, and the
// picture handed over to the user-interface thread.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <cstring>

#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/view/RenderProgressThrottle.h"
#include "app/view/StatusSink.h"
#include "app/view/qt/ButtonImages.h"
#include "app/view/qt/PreUpdateCBox.h"
#include "app/view/qt/VelkoraView.h"
#include "app/view/qt/ViewForm.h"
#include "controls/qt/PaintedTextHeight.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// String-table id of the status text shown while a full render runs.
constexpr unsigned kDrawingText = 215;

// A picture the user-interface thread owns, as an image Qt paints.
QImage ToImage(const Bitmap24& bitmap)
{
    // An empty bitmap gives a null image, which Paint and the readout skip.
    if (!bitmap.HasRows() || bitmap.Width() < 1 || bitmap.Height() < 1) {
        return {};
    }
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_BGR888);
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Rows are copied one by one, each width×3 bytes, because the image's scan lines are
        // padded to four bytes.
        std::memcpy(image.scanLine(y), bitmap.Row(y), static_cast<std::size_t>(bitmap.Width()) * 3);
    }
    return image;
}

}  // namespace

bool CVelkoraView::BeginBusy(bool quiet)
{
    // Each true result must be matched by one EndBusy.
    return gate_.Begin(quiet);
}

void CVelkoraView::EndBusy()
{
    gate_.End();
}

void CVelkoraView::SetRenderHoldForTest(bool hold)
{
    // A repeated value is ignored, so each hold is matched by exactly one RenderDone.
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
    // A greyed box hands the focus on to the next control; it takes it back when it is live again,
    // unless the user has put the focus elsewhere meanwhile, so that further arrow keys choose
    // areas and never change the control after it.
    if (busy) {
        areaBoxHadFocus_ = areaBox_->hasFocus();
        areaBox_->setEnabled(false);
        focusHandedOn_ = QApplication::focusWidget();
    } else {
        areaBox_->setEnabled(true);
        if (areaBoxHadFocus_ && QApplication::focusWidget() == focusHandedOn_) {
            areaBox_->setFocus();
        }
        areaBoxHadFocus_ = false;
    }
    status_.CommandStateChanged();
    emit busyChanged(busy);
}

void CVelkoraView::UpdateGraph(int level)
{
    // GraphUpdateRenders decides from the level and the update rule whether anything is rendered.
    // A dropped press also removes the rubber band's start marker.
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
    // During a render, a region request is left to the gate as a quick redraw, and a full request
    // is marked pending. StartPendingRender picks these up when the render ends.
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
        // These sizes are what OnFirstSizeSettled compares with later.
        lastRenderSize_ = viewport()->size();
        renderedViewSize_ = size();
        DataChangedFlag.Set(false);
        // Clearing the flag and passing look 1 put back the plain Draw face.
        MonitorBlink(1, 0);
        FillAreaCombo();
        SetViewLayout(settings_.formNumber);
        status_.SetProgress(0);
    }
    RenderJob job;
    job.request = RenderRequest(regionOnly);
    // The gate is held and the monitor paused now, not in the queued call, so no other command
    // starts before the job is posted.
    gate_.HoldForRender();
    monitor_.SetPaused(true);
    // The job goes to the render thread once the handler that asked for it has returned: the rest
    // of that handler may still change the diagram, and nothing else can while the render holds
    // the busy state.
    QMetaObject::invokeMethod(
        this,
        [this, job] {
            // The ports live until HandOver or WorkDone resets them.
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
    // The request copies the settings and the published size at request time, on the
    // user-interface thread.
    request.size = screen_.published.Get();
    request.antiAlias = settings_.antiAliasedScreen;
    request.overSampling = settings_.overSampling;
    request.linePatternBase = settings_.LinePatternBaseSize();
    request.dithering = settings_.bitmapDithering;
    request.numberByStaticId = settings_.numberByStaticId;
    request.highPrecision = settings_.hiPrecision;
    // The legend's text stays as high as the form's captions.
    request.smallestLegendText = QFontMetrics(fonts_[0]).height();
    return request;
}

std::function<bool()> CVelkoraView::SummaryPreparation()
{
    // The request is taken when the function is made; the diagram is read only when it is called.
    return [this, request = RenderRequest(false)] { return render_.PrepareForSummary(document_.Diagram(), request); };
}

void CVelkoraView::RunOnRenderThread(std::function<void()> work, std::function<void()> then)
{
    // Unlike StartRender, the job is posted at once, with an empty request and its work and
    // follow-up.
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
    // Progress reaches the user-interface thread through queued calls.
    RenderProgressThrottle progress([this](int percent) {
        QMetaObject::invokeMethod(this, [this, percent] { ShowProgress(percent); }, Qt::QueuedConnection);
    });
    for (;;) {
        RenderJob job;
        {
            std::unique_lock lock(renderMutex_);
            renderWake_.wait(lock, [this] { return renderStop_ || renderJob_.has_value(); });
            // Stop is checked before the job, so a waiting job is dropped when the thread is
            // stopped.
            if (renderStop_) {
                return;
            }
            job = *renderJob_;
            renderJob_.reset();
        }
        // Work jobs run here, and their follow-up runs on the user-interface thread.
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
    // Progress that arrives while no render holds the gate is dropped.
    if (gate_.IsRendering()) {
        status_.SetProgress(percent);
    }
}

void CVelkoraView::HandOver(const std::shared_ptr<ViewPicture>& picture)
{
    uiPorts_.reset();
    // Only an initialized picture replaces the shown images; otherwise the old ones stay.
    if (picture->initialized) {
        picture_ = picture;
        graphImage_ = ToImage(picture->graph);
        legendImage_ = ToImage(picture->legend);
        form_->setProperty(kPaintedTextHeightProperty,
                           picture->legendTextHeight > 0 ? QVariant(picture->legendTextHeight) : QVariant());
    }
    // A region-only render skips progress, status, the list and scroll sizes.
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
    // The ready text appears only when undo is enabled and no other command still holds the gate.
    if (!picture->regionOnly && document_.UndoEnabled() && !gate_.IsBusy()) {
        status_.SetStatusReady();
    }
    emit renderFinished();
    // A pending full render is started before a quick redraw.
    StartPendingRender(quick);
}

void CVelkoraView::WorkDone(const std::function<void()>& then)
{
    uiPorts_.reset();
    monitor_.SetPaused(false);
    // The follow-up runs before the gate is released, so nothing else starts in between.
    then();
    StartPendingRender(gate_.RenderDone());
}

void CVelkoraView::StartPendingRender(bool quick)
{
    // A full render is started instead of a quick one: if both are waiting, only the full render
    // runs.
    if (fullRenderPending_) {
        fullRenderPending_ = false;
        StartRender(false);
    } else if (quick) {
        StartRender(true);
    }
}

}  // namespace Brisol
