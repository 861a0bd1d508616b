#pragma once
// The chart property sheet and the visible-area colour window, headless: each call is recorded
// and the sheet answers what the test scripted.
#include <functional>
#include <vector>

#include "app/dialogports/ChartDialogPort.h"
#include "app/dialogports/ChromaViewPort.h"
#include "app/dialogports/DialogCatalog.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

class FakeChartDialogs final : public ChartDialogPort, public ChromaViewPort, public DialogCatalog {
public:
    struct SheetCall {
        int page = 0;
        ChartSheetPages pages;
        bool rendererSet = false;
        bool numberByStaticId = false;
        bool presets = false;
    };

    bool Exists(DialogKind kind) const override
    {
        return (kind == DialogKind::ChartSheet && sheetExists) || (kind == DialogKind::ChromaView && chromaExists);
    }

    bool RunChartSheet(const ChartSheetRequest& request, ChartSheetPages& pages, int& page) override
    {
        sheetCalls.push_back({page, pages, request.diagram != nullptr && request.diagram->preparingRenderer != nullptr,
                              request.numberByStaticId, request.presets != nullptr});
        if (edit) {
            edit(pages, page);
        }
        return answerOk;
    }

    bool ChromaViewExists() const override { return chromaOpen; }
    void RestoreChromaView() override { ++chromaRestored; }
    void CreateChromaView() override
    {
        chromaOpen = true;
        ++chromaCreated;
    }
    void NotifyAreaBackground() override { ++chromaNotified; }

    bool sheetExists = true;
    bool chromaExists = true;
    // The sheet's answer, and what the user changes in it before.
    bool answerOk = false;
    std::function<void(ChartSheetPages&, int&)> edit;
    std::vector<SheetCall> sheetCalls;
    bool chromaOpen = false;
    int chromaCreated = 0;
    int chromaRestored = 0;
    int chromaNotified = 0;
};

}  // namespace Brisol
