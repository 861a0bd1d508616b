#pragma once
// The Import ICC Profile command's parts in the desktop program: the LittleCMS reader and the
// import dialog, opened over the main window after its questions at opening.
#include "app/dialogports/IccImportPort.h"

class QWidget;

namespace Brisol {

class QtIccImport final : public IccImportPort {
public:
    explicit QtIccImport(QWidget* parent) : parent_(parent) {}

    std::unique_ptr<GetGamutDataOfIccProfile> OpenProfile(const std::string& path, std::string& reason) override;
    bool RunIccpImport(IccImportOptions& options, ChromaticityFigure& diagram, GetGamutDataOfIccProfile& reader) override;

private:
    QWidget* parent_;
};

}  // namespace Brisol
