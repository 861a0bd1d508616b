#pragma once
// The style dialogs as tests see them: each call recorded with its in-values, the user's edits and
// the answer scripted; the catalog answers the kinds the test says exist.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/dialogports/DialogCatalog.h"
#include "app/dialogports/StyleDialogPort.h"

namespace Brisol {

class FakeStyleDialogs final : public StyleDialogPort, public DialogCatalog {
public:
    struct SheetCall {
        GraphStyleSheetPages pages;
        bool defaultArea = false;
        int page = 0;
    };
    struct LegendCall {
        std::string caption;
        double fontSizeBase = 0.0;
        LegendFormat format;
    };

    bool Exists(DialogKind kind) const override { return existing.count(kind) != 0; }

    bool RunGraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int& page) override
    {
        sheetCalls.push_back({pages, defaultArea, page});
        if (editSheet) {
            editSheet(pages, page);
        }
        return answerOk;
    }
    bool RunLegendDlg(std::string_view caption, double fontSizeBase, LegendFormat& format) override
    {
        legendCalls.push_back({std::string(caption), fontSizeBase, format});
        if (editLegend) {
            editLegend(format);
        }
        return answerOk;
    }

    std::set<DialogKind> existing{DialogKind::GraphStyleSheet, DialogKind::LegendFormat, DialogKind::ItemEditor,
                                  DialogKind::ChromaticityCalc};
    bool answerOk = true;
    std::function<void(GraphStyleSheetPages&, int&)> editSheet;
    std::function<void(LegendFormat&)> editLegend;
    std::vector<SheetCall> sheetCalls;
    std::vector<LegendCall> legendCalls;
};

}  // namespace Brisol
