#pragma once
// The Display menu's window commands: the toolbar and the status bar shown or hidden (kept in the
// view's settings for the next start), the preset window size, and leaving single activation.
namespace Brisol {

class CMainFrame;
class CVelkoraApp;
class CVelkoraDoc;
class CVelkoraView;

// Shows or hides the toolbar or the status bar and remembers it in the document and the view.
void ShowToolBar(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, bool shown);
void ShowStatusBar(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, bool shown);

// Connects the commands and shows the bars as the view's settings say. Without `application`
// (tests) leaving single activation stays greyed.
void ConnectDisplayCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, CVelkoraApp* application);

}  // namespace Brisol
