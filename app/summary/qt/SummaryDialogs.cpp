/*
 * Puts the summary commands' questions on the screen as windows modal to the parent widget. The
 * save question is copied field for field into a file-dialog request. Each dialog runner builds
 * its window on the caller's logic object and answers true only when the window was accepted.
 */
#include "app/summary/qt/SummaryDialogs.h"

#include "app/dialogports/qt/QtFileDialogs.h"
#include "app/summary/qt/SelectSumOutput.h"
#include "app/summary/qt/SummOptionDlg.h"

namespace Brisol {

std::optional<std::string> SummaryDialogs::AskSavePath(const SaveFileQuestion& question)
{
    FileDialogRequest request;
    request.save = true;
    request.title = question.title;
    request.initialFile = question.initialPath;
    request.folder = question.folder;
    request.defaultExtension = question.defaultExtension;
    request.filter = question.filter;
    request.askBeforeOverwrite = question.askBeforeOverwrite;
    return RunFileDialog(parent_, request);
}

bool SummaryDialogs::RunSelectSumOutput(SelectSumOutputLogic& dialog)
{
    SelectSumOutput window(dialog, parent_);
    return window.exec() == QDialog::Accepted;
}

bool SummaryDialogs::RunSummOptionDlg(SummOptionDlgLogic& dialog)
{
    SummOptionDlg window(dialog, parent_);
    return window.exec() == QDialog::Accepted;
}

}  // namespace Brisol
