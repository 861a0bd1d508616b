/*
 * Connects the Bitmap File command's host calls to Qt. The settings dialog runs modally over the
 * window, file names come from the replaceable askSaveFileName, and jobs go to the shared
 * ImageJobRunner. Busy state, the legend frame and the attach-position question come from the
 * view's hooks. Any hook may be empty, and an empty hook gives a neutral answer: not busy, no
 * legend frame, position 0.
 */
#include "app/image/qt/BitmapFileWindow.h"

#include <QFileDialog>

#include "app/image/qt/BmpSetSaveDlg.h"
#include "app/image/qt/ImageJobRunner.h"

namespace Brisol {

std::optional<std::string> AskImageFileName(QWidget* parent, const SaveFileRequest& request)
{
    QFileDialog dialog(parent, QString(), QString::fromStdString(request.initialName),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // Cancelling, or accepting with no file selected, gives no name; otherwise the first selected
    // file is the answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

BitmapFileWindow::BitmapFileWindow(QWidget* window, ImageJobRunner& runner, Hooks hooks)
    : askSaveFileName([window](const SaveFileRequest& request) { return AskImageFileName(window, request); }),
      window_(window),
      runner_(runner),
      hooks_(std::move(hooks))
{
}

bool BitmapFileWindow::BeginBusy()
{
    // With no beginBusy hook the window counts as not busy, so the command may go ahead.
    return !hooks_.beginBusy || hooks_.beginBusy();
}

void BitmapFileWindow::EndBusy()
{
    if (hooks_.endBusy) {
        hooks_.endBusy();
    }
}

void BitmapFileWindow::RunSettingsDialog(BmpSetSave& dialog)
{
    BmpSetSaveDlg window(dialog, hooks_.askAttachPosition, window_);
    window.exec();
}

std::optional<std::string> BitmapFileWindow::AskSaveFileName(const SaveFileRequest& request)
{
    // A test may set askSaveFileName to empty; no name then comes back, as if the dialog were
    // cancelled.
    return askSaveFileName ? askSaveFileName(request) : std::nullopt;
}

std::optional<LegendFramePlacement> BitmapFileWindow::LegendFrame() const
{
    return hooks_.legendFrame ? hooks_.legendFrame() : std::nullopt;
}

bool BitmapFileWindow::RunJob(std::function<bool(ProgressPort& progress)> job, std::function<void(bool made)> done)
{
    return runner_.Start(std::move(job), std::move(done));
}

}  // namespace Brisol
