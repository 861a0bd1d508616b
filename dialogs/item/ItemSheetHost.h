#pragma once
// What an item sheet's launcher needs of the window that opens it: the current diagram, the undo
// step and the change publication, the page the next sheet opens on, the view's settings for item
// dialogs, the main renderer, the RGBW presets and a progress window for long work.
#include <functional>
#include <vector>

#include "core/MThreadAccData.h"

struct RgbwPreset;

namespace Brisol {

class ChromaticityFigure;
class GraphBitmap;
class ProgressPort;

class ItemSheetHost {
public:
    virtual ~ItemSheetHost() = default;

    // The current diagram; a new one after PushUndo.
    virtual ChromaticityFigure& Diagram() = 0;
    // Takes the undo snapshot labelled by string `labelId`; false when there is no undo ring.
    virtual bool PushUndo(unsigned labelId) = 0;
    virtual void PublishDataChanged() = 0;
    // The page on which the next item sheet of any kind opens.
    virtual MThreadAccData<int>& ItemSheetPage() = 0;
    // "DIALOGSTYLE" / "ITEMDLG_FONT": 1 to 4 name a face, any other value none.
    virtual int ItemDialogFont() const = 0;
    // "MOUSEINPUT" / "ITEMEDIT1CUR": OK is the default button.
    virtual bool ItemEditOneCursor() const = 0;
    // "ITEMLIST_FORM" / "IDEAL_NUMBER": items are numbered by static id, else by list position.
    virtual bool NumberByStaticId() const = 0;
    // "TABLE_EDIT" / "DOUBLESPACE": table rows on two lines.
    virtual bool DoubleSpace() const = 0;
    virtual void SetDoubleSpace(bool on) = 0;
    virtual GraphBitmap* MainRenderer() = 0;
    // Runs `work` (several items made from the clipboard) while a progress window shows what it
    // tells the port it is given and the window stays painted; returns once `work` has returned.
    virtual void RunWithProgress(const std::function<void(ProgressPort& progress)>& work) = 0;
    virtual const std::vector<RgbwPreset>& RgbwPresets() = 0;
};

}  // namespace Brisol
