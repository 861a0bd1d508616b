/*
 * Assembles the graph style sheet from three pages, colour, style and font. Each page is driven by
 * a logic object held in GraphStyleSheet and built on the caller's GraphStyleSheetPages. The logic
 * members are declared before sheet_, so they are built before the pages that refer to them and
 * destroyed after them. Run executes the sheet modally and reports which page was active last.
 */
#include "dialogs/option/qt/GraphStyleSheet.h"

#include <utility>

#include "controls/DpiScaling.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/FontSelectVDlg.h"
#include "dialogs/option/qt/GraphColorDlg.h"
#include "dialogs/option/qt/GraphStyleEdit.h"

namespace Brisol {

namespace {

// String table ids of the sheet caption and the three page titles.
constexpr unsigned kSheetCaption = 236;
constexpr unsigned kColourTitle = 237;
constexpr unsigned kStyleTitle = 238;
constexpr unsigned kFontTitle = 457;
constexpr int kSheetWidth = 665;
constexpr int kSheetHeight = 600;

// The colour page takes its colours into the pages at OK.
class ColourPage final : public GraphColorDlg {
public:
    ColourPage(GraphColorDlgLogic& logic, GraphStyleSheetPages& pages) : GraphColorDlg(logic), logic_(logic), pages_(pages)
    {
    }

protected:
    // Calls the colour logic's WriteTo on the shared pages when the sheet's OK reaches this page.
    void OkStep() override { logic_.WriteTo(pages_); }

private:
    GraphColorDlgLogic& logic_;
    GraphStyleSheetPages& pages_;
};

}  // namespace

GraphStyleSheet::GraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int page, NestedDialogPort& nested,
                                 QWidget* parent)
    : colour_(pages),
      style_(pages.stylePage, defaultArea),
      font_(pages.fontPage, nested),
      sheet_(LoadResString(kSheetCaption), parent),
      active_(page)
{
    for (const auto& [widget, title] :
         {std::pair<CResizePage*, unsigned>{new ColourPage(colour_, pages), kColourTitle},
          std::pair<CResizePage*, unsigned>{new GraphStyleEdit(style_), kStyleTitle},
          std::pair<CResizePage*, unsigned>{new FontSelectVDlg(font_), kFontTitle}}) {
        widget->SetPageTitle(LoadResString(title));
        // Each page gets the address of active_, which starts as the requested page, so Run
        // reports that page if no page writes another.
        widget->activePageOut = &active_;
        sheet_.AddPage(widget);
    }
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    sheet_.SetSheetSize(dpi.ScaleX(kSheetWidth), dpi.ScaleY(kSheetHeight));
    sheet_.SetStartPage(page);
}

bool GraphStyleSheet::Run(int& page)
{
    // On Cancel, page is left untouched.
    if (sheet_.exec() != QDialog::Accepted) {
        return false;
    }
    page = active_;
    return true;
}

}  // namespace Brisol
