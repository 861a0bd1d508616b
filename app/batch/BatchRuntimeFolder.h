#pragma once
// The runtime folder of a batch job. Qt looks for the runtime folder while its GUI platform starts
// and, with XDG_RUNTIME_DIR unset, complains on stderr; a batch job's stderr carries only what the
// job has to say. So a job started without XDG_RUNTIME_DIR takes the user's private runtime folder,
// whose stable name lets every job of the user share it: a killed job leaves no folder behind.

namespace Brisol {

// Points XDG_RUNTIME_DIR at the user's private runtime folder when the variable is unset or
// empty; changes nothing when it names a folder, or when the private folder cannot be had.
void UseBatchRuntimeFolder();

}  // namespace Brisol
