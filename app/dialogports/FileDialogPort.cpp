/*
 * Builds the descriptions of the file commands' dialogs: the filter strings in the interface
 * language, the folder a dialog opens in, and a full request for each use. The requests are plain
 * records; a FileDialogPort shows them and answers with the chosen path.
 */
#include "app/dialogports/FileDialogPort.h"

#include <filesystem>
#include <system_error>

#include "core/StringTable.h"

namespace Brisol {

namespace {

// Keys of interface strings, read through LoadResString.
constexpr unsigned kImportTitle = 395;
constexpr unsigned kImportIccTitle = 396;
constexpr unsigned kDataFilterName = 13101;
constexpr unsigned kIccFilterName = 13102;
constexpr unsigned kAllFilesName = 13103;

// The folder that holds `path`, made absolute; empty when there is none.
std::string FolderOf(const std::string& path)
{
    // An empty path gives an empty folder, which DialogStartFolder treats as no folder.
    if (path.empty()) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // A path that cannot be made absolute also gives an empty folder, so the caller falls through
    // to its next choice.
    return error ? std::string() : absolute.parent_path().string();
}

}  // namespace

std::string DataFileFilter()
{
    return LoadResString(kDataFilterName) + "(*.vkd)|*.vkd||";
}

std::string IccFileFilter()
{
    return LoadResString(kIccFilterName) + "(*.icc; *.icm)|*.icc; *.icm|" + LoadResString(kAllFilesName) + " (*.*)|*.*||";
}

std::string DialogStartFolder(const std::string& dataFilePath, bool hasFile, const std::vector<std::string>& recentFiles,
                              const std::string& home)
{
    // The order of choice is the diagram's own file, then the front of the recent list, then home;
    // for example, a diagram after New with recent file a/b.vkd opens in the absolute folder of a.
    std::string folder = hasFile ? FolderOf(dataFilePath) : std::string();
    if (folder.empty() && !recentFiles.empty()) {
        folder = FolderOf(recentFiles.front());
    }
    return folder.empty() ? home : folder;
}

FileDialogRequest MakeFileDialogRequest(FileDialogUse use, const std::string& initialFile, const std::string& folder)
{
    FileDialogRequest request;
    // A path with a folder counts from the working folder, where the file was found; a bare name
    // stands in `folder`.
    std::error_code error;
    const std::filesystem::path initial(initialFile);
    request.initialFile = initial.has_parent_path() ? std::filesystem::absolute(initial, error).string() : initialFile;
    request.folder = folder;
    // Every use starts from the data-file extension and filter; only ImportIcc replaces them.
    request.defaultExtension = ".vkd";
    request.filter = DataFileFilter();
    switch (use) {
    case FileDialogUse::Open:
        request.title = "Open : Velkora data file";
        break;
    case FileDialogUse::SaveAs:
        request.save = true;
        request.askBeforeOverwrite = true;
        break;
    case FileDialogUse::SaveWithoutPath:
        request.save = true;
        break;
    case FileDialogUse::Import:
        request.title = LoadResString(kImportTitle);
        break;
    case FileDialogUse::ImportIcc:
        request.defaultExtension = "icc";
        request.filter = IccFileFilter();
        request.title = LoadResString(kImportIccTitle);
        break;
    }
    return request;
}

}  // namespace Brisol
