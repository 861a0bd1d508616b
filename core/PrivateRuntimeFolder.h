#pragma once
// The per-user private folder that stands in for XDG_RUNTIME_DIR when the session names none: one
// stable folder per user in the temporary folder, so that every run of that user finds the same
// one and none is left behind by a run that is killed. Since the temporary folder is shared, what
// stands at the name is trusted only when it is a folder (not a link) that belongs to the user
// and that no one else may enter.
#include <string>

namespace Brisol {

// The folder "velkora-runtime-<uid>" in `parent`, made with mode 0700 when absent. "" with a
// one-line `reason` when it cannot be made, or when what stands there is a link, not a folder,
// belongs to another user or is open to other users.
std::string PrivateRuntimeFolderIn(const std::string& parent, std::string& reason);

// The same in the temporary folder (TMPDIR, else /tmp).
std::string PrivateRuntimeFolder(std::string& reason);

}  // namespace Brisol
