#pragma once
// The summary and picture-copy commands of the main window: Make Data Summary (also the form's
// TextOut button), the summary options, the selected item's summary and figure, and the copies of
// the shown picture and legend. It is the view's summary side towards the document (preparing the
// diagram in the view's renderer, the one summary window) and shows the summary dialogs.
#include <QObject>
#include <ctime>
#include <functional>
#include <memory>

#include "app/summary/SummaryPorts.h"
#include "app/summary/qt/SummaryDialogs.h"
#include "app/summary/qt/SummaryWindowHost.h"

namespace Brisol {

class CMainFrame;
class CVelkoraDoc;
class CVelkoraView;
class SettingsStore;
struct ItemListSelection;

// Entries of the item list's menu that these commands carry out.
namespace ListMenu {
inline constexpr unsigned kItemSummary = 105;
inline constexpr unsigned kItemShape = 143;
inline constexpr unsigned kCopyGraphImage = 157;
inline constexpr unsigned kCopyLegendImage = 160;
}  // namespace ListMenu

class SummaryCommandRoutes final : public SummaryViewPort {
public:
    // Attaches itself and its dialogs to `document`; the summary window's place and column width
    // come from `store`.
    SummaryCommandRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, const SettingsStore& store);
    ~SummaryCommandRoutes() override;
    SummaryCommandRoutes(const SummaryCommandRoutes&) = delete;
    SummaryCommandRoutes& operator=(const SummaryCommandRoutes&) = delete;

    // Carries out item-list menu entry `id` under the busy state (a busy view: nothing); false for
    // an entry that is not one of these commands.
    bool RunListMenuEntry(unsigned id);
    // Whether the item-list menu offers entry `id` here.
    static bool HasListMenuEntry(unsigned id);

    // The clock of the picture copies' status line (tests pin it); unset: now.
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }
    // Closes the summary window, its place and column width kept in `store` (the view's close).
    void CloseSummaryWindow(SettingsStore& store) { window_.Close(store); }
    SummaryWindowHost& SummaryWindow() { return window_; }

    // SummaryViewPort
    GraphBitmap* MainRenderer() override;
    void RunPreparation(std::function<void(const PrepareStep& prepare)> work, std::function<void()> then) override;
    void ShowSummaryWindow() override;
    void SendSummaryToWindow(std::string_view title, std::string_view text) override;

private:
    // Runs `command` on the item list's selection under the busy state, given back when it ends.
    void OnSelectedItem(void (*command)(CVelkoraDoc&, SummaryViewPort&, const ItemListSelection&,
                                        std::function<void()>));
    // Copies the shown picture (or its legend) to the clipboard under the busy state and says so.
    void OnCopyImage(bool legend);

    CMainFrame& frame_;
    CVelkoraView& view_;
    CVelkoraDoc& document_;
    SummaryDialogs dialogs_;
    SummaryWindowHost window_;
    std::function<std::time_t()> clock_;
};

// Connects the commands to the main window's menus and the form's TextOut button.
std::unique_ptr<SummaryCommandRoutes> ConnectSummaryCommands(CMainFrame& frame, CVelkoraView& view,
                                                             CVelkoraDoc& document, const SettingsStore& store);

}  // namespace Brisol
