#pragma once
// A per-user runtime folder for a batch job that has none. Qt looks for the runtime folder while
// its GUI platform starts and, with XDG_RUNTIME_DIR unset, complains on stderr; a batch job's
// stderr carries only what the job has to say. So a job started without XDG_RUNTIME_DIR gets a
// private folder of its own (mode 0700, under the temporary folder) for as long as it runs.
#include <string>

namespace Brisol {

class BatchRuntimeFolder {
public:
    // Creates the folder and points XDG_RUNTIME_DIR at it when the variable is unset or empty;
    // otherwise, or when no folder can be made, changes nothing.
    BatchRuntimeFolder();
    // Unsets the variable again and removes the folder with anything left in it.
    ~BatchRuntimeFolder();
    BatchRuntimeFolder(const BatchRuntimeFolder&) = delete;
    BatchRuntimeFolder& operator=(const BatchRuntimeFolder&) = delete;

    // The folder made; empty when the environment named one already.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Brisol
