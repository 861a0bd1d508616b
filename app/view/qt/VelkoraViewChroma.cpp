// The view's side of the visible-area colour window: the window kept while it stands, its changes
// taken into the current area (or the default areas) as undo steps, its redraw requests, and the
// reload when another area's background becomes the shared one.
#include "app/document/VelkoraDoc.h"
#include "app/view/qt/VelkoraView.h"
#include "controls/qt/ScreenFit.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

bool CVelkoraView::OnVisibleAreaPropertyChanged(const std::string& label, bool fromBar)
{
    if (!BeginBusy(false)) {
        return false;
    }
    // A drag of a bar is one step: its notices merge while that step is the newest.
    if (fromBar) {
        document_.PushUndoCoalesced(label, true);
    } else {
        document_.PushUndoLabel(label, true);
    }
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

bool CVelkoraView::OnChromaViewGraphUpdate()
{
    if (!BeginBusy(false)) {
        return false;
    }
    UpdateGraph(2);
    EndBusy();
    return true;
}

void CVelkoraView::CreateChromaView()
{
    auto* window = new ChromaViewDlg(chromaNested_);
    window->Logic().Connect(
        [this](const std::string& label, bool fromBar) { return OnVisibleAreaPropertyChanged(label, fromBar); },
        [this] { OnChromaViewGraphUpdate(); });
    connect(this, &CVelkoraView::busyChanged, window, &ChromaViewDlg::OnViewBusy);
    window->OnViewBusy(IsBusy());
    chromaView_ = window;
    // A window of its own on the desktop: it opens centred on the main window, wholly on the
    // screen, as the dialogs do; later openings find it where the user left it.
    window->adjustSize();
    CentreOnWindow(*window, *this);
    window->show();
}

void CVelkoraView::RestoreChromaView()
{
    chromaView_->setWindowState(chromaView_->windowState() & ~Qt::WindowMinimized);
    chromaView_->show();
}

void CVelkoraView::NotifyAreaBackground()
{
    if (chromaView_) {
        chromaView_->Reload();
    }
}

}  // namespace Brisol
