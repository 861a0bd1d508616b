// The ICC import: the profile opened by LittleCMS, the dialog run over its logic.
#include "app/window/qt/QtIccImport.h"

#include "dialogs/option/qt/IccpImportDlg.h"
#include "icc/GetGamutDataOfIccProfile.h"

namespace Brisol {

std::unique_ptr<GetGamutDataOfIccProfile> QtIccImport::OpenProfile(const std::string& path, std::string& reason)
{
    return OpenIccProfileReader(path, reason);
}

bool QtIccImport::RunIccpImport(IccImportOptions& options, ChromaticityFigure& diagram, GetGamutDataOfIccProfile& reader)
{
    IccpImportDlgLogic logic(&options, &diagram, &reader);
    // The questions and warnings of the opening come before the dialog shows; a refusal is Cancel.
    if (!logic.Initialize()) {
        return false;
    }
    IccpImportDlg dialog(logic, parent_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace Brisol
