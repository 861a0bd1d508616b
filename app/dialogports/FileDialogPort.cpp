#include "app/dialogports/FileDialogPort.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kImportTitle = 395;
constexpr unsigned kImportIccTitle = 396;

}  // namespace

FileDialogRequest MakeFileDialogRequest(FileDialogUse use, const std::string& initialFile)
{
    FileDialogRequest request;
    request.initialFile = initialFile;
    request.defaultExtension = ".vkd";
    request.filter = kDataFileFilter;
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
        request.filter = kIccFileFilter;
        request.title = LoadResString(kImportIccTitle);
        break;
    }
    return request;
}

}  // namespace Brisol
