#include "dialogs/option/qt/GraphStyleSheet.h"

#include "controls/DpiScaling.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/option/FontSelectVDlgLogic.h"
#include "dialogs/option/GraphColorDlgLogic.h"
#include "dialogs/option/GraphStyleEditLogic.h"
#include "dialogs/option/qt/FontSelectVDlg.h"
#include "dialogs/option/qt/GraphColorDlg.h"
#include "dialogs/option/qt/GraphStyleEdit.h"

namespace Brisol {

namespace {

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
    void OkStep() override { logic_.WriteTo(pages_); }

private:
    GraphColorDlgLogic& logic_;
    GraphStyleSheetPages& pages_;
};

}  // namespace

bool RunGraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int& page, NestedDialogPort& nested,
                        QWidget* parent)
{
    GraphColorDlgLogic colour(pages);
    GraphStyleEditLogic style(pages.stylePage, defaultArea);
    FontSelectVDlgLogic font(pages.fontPage, nested);
    CResizeSheet sheet(LoadResString(kSheetCaption), parent);
    int active = page;
    auto* colourPage = new ColourPage(colour, pages);
    auto* stylePage = new GraphStyleEdit(style);
    auto* fontPage = new FontSelectVDlg(font);
    for (const auto& [widget, title] : {std::pair<CResizePage*, unsigned>{colourPage, kColourTitle},
                                        std::pair<CResizePage*, unsigned>{stylePage, kStyleTitle},
                                        std::pair<CResizePage*, unsigned>{fontPage, kFontTitle}}) {
        widget->SetPageTitle(LoadResString(title));
        widget->activePageOut = &active;
        sheet.AddPage(widget);
    }
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    sheet.SetSheetSize(dpi.ScaleX(kSheetWidth), dpi.ScaleY(kSheetHeight));
    sheet.SetStartPage(page);
    if (sheet.exec() != QDialog::Accepted) {
        return false;
    }
    page = active;
    return true;
}

}  // namespace Brisol
