#pragma once
// Where a job's output may land. The file a path names is found by following its symbolic links,
// but only those that belong to the caller or to root, so that a link planted by another user in
// a shared folder cannot aim the write elsewhere. That file may be written only when it is absent
// or a regular file the caller may write (a read-only file is refused even for root, as editors
// refuse it), never one of the job's inputs (compared by device and inode whatever path names
// them), never a device, FIFO, socket or folder. Every refusal comes with a one-line reason.
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace Brisol {

// A file as the system knows it, whatever path names it.
struct FileId {
    dev_t device;
    ino_t inode;

    static FileId Of(const struct stat& status) { return {status.st_dev, status.st_ino}; }
    bool operator==(const FileId&) const = default;
};

// The file that `path` names now; nothing when no file is there.
std::optional<FileId> IdOfFile(const std::string& path);

// The file that a write to `path` lands on: `path` itself, or where its links lead. "" (with
// `reason`) when a link belongs to another user or cannot be read, or there are too many.
std::string ResolveOutputTarget(const std::string& path, std::string& reason);

// Whether `target` (resolved) may be written; `exists` and `status` tell what stands there now.
// False with `reason` otherwise.
bool CheckOutputTarget(const std::string& target, std::span<const FileId> inputs, bool& exists, struct stat& status,
                       std::string& reason);

}  // namespace Brisol
