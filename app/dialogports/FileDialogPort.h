#pragma once
// The open and save file dialogs of the file commands, as a Qt-free port: the command describes the
// dialog, the port answers the chosen path or nothing on Cancel. Tests answer through a fake.
#include <optional>
#include <string>
#include <vector>

namespace Brisol {

// The data-file filter and the ICC-profile filter ("name(pattern)|pattern|...||"), named in the
// interface language.
std::string DataFileFilter();
std::string IccFileFilter();

// The folder the file dialogs open in: that of the diagram's data file; for a diagram without a
// file of its own (`hasFile` false, as after New), that of the newest recent file, else `home`.
// A relative path counts from the working folder, where the file was found.
std::string DialogStartFolder(const std::string& dataFilePath, bool hasFile, const std::vector<std::string>& recentFiles,
                              const std::string& home);

struct FileDialogRequest {
    bool save = false;               // false: an open dialog (the file must exist)
    std::string defaultExtension;    // ".vkd", "icc"
    std::string initialFile;         // a bare name within `folder`, or a path; empty: none
    std::string folder;              // where the dialog opens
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

// The dialog of `use`, opening in `folder` and offering `initialFile`.
FileDialogRequest MakeFileDialogRequest(FileDialogUse use, const std::string& initialFile, const std::string& folder);

class FileDialogPort {
public:
    virtual ~FileDialogPort() = default;
    virtual std::optional<std::string> AskFilePath(const FileDialogRequest& request) = 0;
};

}  // namespace Brisol
