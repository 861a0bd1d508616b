#pragma once
// The Import ICC Profile command's two outside parts: the profile reader and the import dialog.
// The dialog fills the record's created items on OK; the command inserts them.
#include <memory>
#include <string>

namespace Brisol {

class ChromaticityFigure;
class GetGamutDataOfIccProfile;
struct IccImportOptions;

class IccImportPort {
public:
    virtual ~IccImportPort() = default;
    // The profile opened for reading; null with the reader's `reason` when it cannot be read (the
    // command tells the user).
    virtual std::unique_ptr<GetGamutDataOfIccProfile> OpenProfile(const std::string& path, std::string& reason) = 0;
    // The import dialog over `options`, the current diagram and the open reader; false on Cancel.
    virtual bool RunIccpImport(IccImportOptions& options, ChromaticityFigure& diagram,
                               GetGamutDataOfIccProfile& reader) = 0;
};

// The profile reader over LittleCMS: the real half of the port, for its Qt implementation.
std::unique_ptr<GetGamutDataOfIccProfile> OpenIccProfileReader(const std::string& path, std::string& reason);

}  // namespace Brisol
