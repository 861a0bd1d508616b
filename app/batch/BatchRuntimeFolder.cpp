/*
 * Points XDG_RUNTIME_DIR at the private runtime folder only when unset or empty. It is left unset
 * if that folder cannot be had; the reason is dropped.
 */
#include "app/batch/BatchRuntimeFolder.h"

#include <cstdlib>
#include <string>

#include "core/PrivateRuntimeFolder.h"

namespace Brisol {

void UseBatchRuntimeFolder()
{
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current != nullptr && *current != '\0') {
        return;
    }
    std::string reason;
    const std::string folder = PrivateRuntimeFolder(reason);
    if (!folder.empty()) {
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
}

}  // namespace Brisol
