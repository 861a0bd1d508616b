/*
 * Opens an ICC profile reader for a path and hands it to the caller only when it opened.
 */
#include "app/dialogports/IccImportPort.h"

#include "icc/GetGamutDataOfIccProfile.h"

namespace Brisol {

std::unique_ptr<GetGamutDataOfIccProfile> OpenIccProfileReader(const std::string& path, std::string& reason)
{
    auto reader = std::make_unique<GetGamutDataOfIccProfile>();
    if (!reader->Open(path, reason)) {
        return nullptr;
    }
    return reader;
}

}  // namespace Brisol
