#pragma once
// The open and save file dialogs of the file commands, as a Qt-free port: the command describes the
// dialog, the port answers the chosen path or nothing on Cancel. Tests answer through a fake.
#include <optional>
#include <string>

namespace Brisol {

// The data-file filter and the ICC-profile filter ("name|pattern|...||").
inline constexpr const char* kDataFileFilter = "Velkoraデータ(*.vkd)|*.vkd||";
inline constexpr const char* kIccFileFilter = "icc profile(*.icc; *.icm)|*.icc; *.icm|All Files (*.*)|*.*||";

struct FileDialogRequest {
    bool save = false;               // false: an open dialog (the file must exist)
    std::string defaultExtension;    // ".vkd", "icc"
    std::string initialFile;         // empty: none
    bool askBeforeOverwrite = false; // save dialogs only
    std::string filter;              // "name|pattern|...||"
    std::string title;               // empty: the system's own
};

// The dialogs of the file commands.
enum class FileDialogUse {
    Open,
    SaveAs,
    SaveWithoutPath,  // Save of a diagram without a file of its own: no question before replacing
    Import,
    ImportIcc,
};

// The dialog of `use`, opening at `initialFile`.
FileDialogRequest MakeFileDialogRequest(FileDialogUse use, const std::string& initialFile);

class FileDialogPort {
public:
    virtual ~FileDialogPort() = default;
    virtual std::optional<std::string> AskFilePath(const FileDialogRequest& request) = 0;
};

}  // namespace Brisol
