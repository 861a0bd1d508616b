#pragma once
// How the visible-colour area of a graph area is painted and how the grid stands against it.
// Every graph area holds one, point items hold a subclass, the renderer keeps copies, and one
// process-wide copy is edited by the visible-area window.
#include <string>

#include "core/MThreadAccData.h"

namespace Brisol {

class DataBlockReader;
class QoTextFile;

// Where the grid lines are drawn; the data-file words are "Bottom", "OnChroma" and "TopOfItem".
enum class GridPosition : int {
    Bottom = 0,     // under the painted area
    OnChroma = 1,   // over the painted area, under the items
    TopOfItem = 2,  // over the items
};

class ChromaDiagramProperty {
public:
    ChromaDiagramProperty() = default;
    ChromaDiagramProperty(const ChromaDiagramProperty&) = default;
    ChromaDiagramProperty& operator=(const ChromaDiagramProperty&) = default;
    virtual ~ChromaDiagramProperty() = default;

    // Copies every settings field; copying a record onto itself does nothing.
    void CopyFrom(const ChromaDiagramProperty& source);

    // Appends the background block, without an opening keyword (the caller writes it), up to and
    // including "CHROMA_END". The density is not part of the block.
    virtual void WriteText(std::string& out) const;
    // Reads the block after its opening keyword up to and including "CHROMA_END"; the end of the
    // input, or a word too long to be a keyword, ends the block successfully. Fields the block does
    // not mention keep their values.
    virtual bool ReadText(QoTextFile& file);

    bool paint = true;
    GridPosition gridPosition = GridPosition::Bottom;
    double gridTransparency = 0.1;  // transmittance of the grid lines, 0 to 1
    double transmittance = 0.0;     // transmittance of the painted area, 0 to 1
    int gridVisibility = 30;        // per cent of the grid seen through the paint ("GRID_TRANS")
    bool centreWhity = false;       // lighten the colours around the paint white
    int mixRatio = 0;               // yellow, magenta, cyan enhancement: 0 none, 1, 2
    double mixValue = 1.0;          // stored beside the mix ratio; the renderer does not read it
    double density = 1.0;           // colour density; not stored in the background block
    int paintGain = 0;
    int paintGainMinimum = -2;
    int paintGainMaximum = 2;
    bool cielabClip = false;
    int observerField = 2;  // 2 (CIE 1931) or 10 (CIE 1964)
    double paintWhiteX = 0.3127;
    double paintWhiteY = 0.3290;
    bool centreMonoColour = false;  // "CENTER_MONO_COLOR"

private:
    bool ReadCurrentLayout(DataBlockReader& reader);
    bool ReadVersion2Layout(DataBlockReader& reader);
    bool ReadKeywords(DataBlockReader& reader, bool version2);
};

// The process-wide copy: the visible-area window edits it, the view copies it into the current
// graph area when the window reports a change.
MThreadAccData<ChromaDiagramProperty>& SharedChromaDiagramProperty();

}  // namespace Brisol
