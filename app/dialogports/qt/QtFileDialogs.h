#pragma once
// The file commands' open and save dialogs on the screen (QFileDialog), modal to `parent`.
#include <QString>
#include <optional>
#include <string>

#include "app/dialogports/FileDialogPort.h"

class QWidget;

namespace Brisol {

// A filter of "name|pattern|...||" pairs as the file dialog reads it: "name (pattern);;...".
QString FileDialogFilter(const std::string& filter);

// Shows the dialog `request` describes; the chosen path, or nothing on Cancel.
std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& request);

class QtFileDialogs final : public FileDialogPort {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> AskFilePath(const FileDialogRequest& request) override
    {
        return RunFileDialog(parent_, request);
    }

private:
    QWidget* parent_;
};

}  // namespace Brisol
