/*
 * Routes the summary and picture-copy commands between the main window and the document. On
 * construction the object registers itself as the document's summary view port, together with its
 * dialogs, and it detaches both on destruction. Item-list entries gather the list's row order and
 * selection and pass them to a summary command under the view's busy state, which the command
 * releases through a callback. Picture copies run synchronously and report to the status line.
 * Preparation work goes to the view's render thread, and the summary window is placed from the
 * frame's outer geometry.
 */
#include "app/window/qt/SummaryCommandRoutes.h"

#include <QAbstractButton>
#include <vector>

#include "app/document/VelkoraDoc.h"
#include "app/image/ImageCopy.h"
#include "app/state/CommandIds.h"
#include "app/summary/ItemSummaryCommand.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// Control id of the form's TextOut button.
constexpr int kTextOutButton = 1010;

}  // namespace

SummaryCommandRoutes::SummaryCommandRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                           const SettingsStore& store)
    : frame_(frame), view_(view), document_(document), dialogs_(&frame), window_(store)
{
    // Registration happens in the body, after every member is built, so the document only ever
    // sees complete dialogs.
    document_.AttachSummaryPorts(this, &dialogs_);
}

SummaryCommandRoutes::~SummaryCommandRoutes()
{
    // Detaching before the members are destroyed stops the document from calling into this object
    // or its dialogs afterwards.
    document_.AttachSummaryPorts(nullptr, nullptr);
}

bool SummaryCommandRoutes::HasListMenuEntry(unsigned id)
{
    return id == ListMenu::kItemSummary || id == ListMenu::kItemShape || id == ListMenu::kCopyGraphImage ||
           id == ListMenu::kCopyLegendImage;
}

bool SummaryCommandRoutes::RunListMenuEntry(unsigned id)
{
    switch (id) {
    case ListMenu::kItemSummary:
        OnSelectedItem(&SummarizeSelectedItem);
        return true;
    case ListMenu::kItemShape:
        OnSelectedItem(&CopySelectedItemShape);
        return true;
    case ListMenu::kCopyGraphImage:
        OnCopyImage(false);
        return true;
    case ListMenu::kCopyLegendImage:
        OnCopyImage(true);
        return true;
    default:
        return false;
    }
}

// If the view is already busy, the command is dropped rather than queued.
void SummaryCommandRoutes::OnSelectedItem(void (*command)(CVelkoraDoc&, SummaryViewPort&, const ItemListSelection&,
                                                          std::function<void()>))
{
    if (!view_.BeginBusy()) {
        return;
    }
    // rowToItem[r] is the item index shown in row r, so the selection maps back to items whatever
    // order the list shows; rows showing items 4, 0, 2 give {4, 0, 2}.
    std::vector<int> rowToItem;
    for (const ItemListRow& row : view_.ItemList()->Model().Rows()) {
        rowToItem.push_back(row.itemIndex);
    }
    // EndBusy is not called here: the command receives it as a callback, so the busy state lasts
    // until the command itself ends.
    command(document_, *this, ItemListSelection{view_.ItemList()->SelectedRow(), rowToItem},
            [this] { view_.EndBusy(); });
}

void SummaryCommandRoutes::OnCopyImage(bool legend)
{
    if (!view_.BeginBusy()) {
        return;
    }
    ShownPictures pictures;
    // With no shown picture, the diagram and legend pointers keep their defaults.
    if (const ViewPicture* shown = view_.Picture()) {
        pictures.diagram = &shown->graph;
        pictures.legend = &shown->legend;
    }
    pictures.legendFrame = view_.LegendFrameCorner();
    pictures.shadowForm = static_cast<int>(document_.Diagram().style.shadow);
    const bool png = view_.Settings().pngImageCopy;
    const bool copied = legend ? CopyLegendImage(pictures, png) : CopyGraphImage(pictures, png);
    // A set clock takes precedence over the current time for the status report.
    ReportImageCopy(clock_ ? clock_() : std::time(nullptr), legend, copied);
    view_.EndBusy();
}

GraphBitmap* SummaryCommandRoutes::MainRenderer()
{
    return view_.MainRenderer();
}

void SummaryCommandRoutes::RunPreparation(std::function<void(const PrepareStep& prepare)> work,
                                          std::function<void()> then)
{
    // The preparation step is fetched from the view on this thread and moved into the job run on
    // the render thread; `then` is passed on unchanged.
    view_.RunOnRenderThread([work = std::move(work), prepare = view_.SummaryPreparation()] { work(prepare); },
                            std::move(then));
}

void SummaryCommandRoutes::ShowSummaryWindow()
{
    const QRect outer = frame_.frameGeometry();
    // Converts left, top, width and height into left, top, right and bottom; a frame at 100,50
    // sized 800x600 gives {100, 50, 900, 650}.
    window_.ShowSummaryWindow({outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()});
}

void SummaryCommandRoutes::SendSummaryToWindow(std::string_view title, std::string_view text)
{
    window_.SendSummaryToWindow(title, text);
}

std::unique_ptr<SummaryCommandRoutes> ConnectSummaryCommands(CMainFrame& frame, CVelkoraView& view,
                                                             CVelkoraDoc& document, const SettingsStore& store)
{
    auto routes = std::make_unique<SummaryCommandRoutes>(frame, view, document, store);
    SummaryCommandRoutes* commands = routes.get();
    // Make Data Summary and the option summary go straight to the document, while the item entries
    // reuse RunListMenuEntry, so the menu and the list behave alike.
    frame.ConnectCommand(Command::kMakeDataSummary, [&document] { document.OnMakeDataSummary(); });
    frame.ConnectCommand(Command::kOptionSummary, [&document] { document.OnOptionSummary(); });
    frame.ConnectCommand(Command::kItemSummary, [commands] { commands->RunListMenuEntry(ListMenu::kItemSummary); });
    frame.ConnectCommand(Command::kGetItemForm, [commands] { commands->RunListMenuEntry(ListMenu::kItemShape); });
    // The TextOut control is cast to a button without a check, and its clicks share the Make Data
    // Summary handler.
    QObject::connect(static_cast<QAbstractButton*>(view.Control(kTextOutButton)), &QAbstractButton::clicked, &view,
                     [&document] { document.OnMakeDataSummary(); });
    return routes;
}

}  // namespace Brisol
