#pragma once
// The modeless visible-area colour window as the graph-area commands reach it. It edits the
// process-wide shared background property (model/ChromaDiagramProperty.h).
namespace Brisol {

class ChromaViewPort {
public:
    virtual ~ChromaViewPort() = default;

    virtual bool ChromaViewExists() const = 0;
    // Shows the open window again without activating it, restored from a minimised state.
    virtual void RestoreChromaView() = 0;
    // Creates the window modeless and shows it without activating it.
    virtual void CreateChromaView() = 0;
    // Tells an open window that a new area's background was copied into the shared property.
    virtual void NotifyAreaBackground() = 0;
};

}  // namespace Brisol
