#pragma once
// Writing a file so that a failure never leaves it half-written: the new content goes to a
// temporary file in the same folder, which replaces the file only once it is complete. With a
// backup, the file's previous content becomes "<name>.bak" (the name's extension replaced by
// ".bak", or ".bak" appended to a name without one) and the older backup is dropped.
//
// What may be replaced follows the rules of OutputTarget.h, the job's inputs being those named by
// AddInput. The new file keeps the old one's mode and, where the caller may set them, its owner and
// group.
//
// The temporary file is named ".<name>.velkora.<boot>.<pid>.<n>.tmp" (a long name is cut and given
// a hash; <boot> is the start of the system's boot id, <pid> the writer's process id), so that one a
// killed process leaves behind shows what it belonged to. A successful write removes those of the
// same target that belong to the caller and whose process is gone (another boot's, or no process of
// that id runs), and those of a name without a process that are older than a minute.
//
// Every failure leaves the file and its backup as they were. A failed rename shows "Access error :
// Rename" ("Access error : return Rename " when the old content could not be put back); any other
// failure answers false without a message, with its one-line reason in Error() for the caller to
// report.
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

#include "core/OutputTarget.h"

namespace Brisol {

class SafeFileWriter {
public:
    enum class Backup { None, Keep };

    SafeFileWriter() = default;
    // Abandons an uncommitted write: its temporary file is removed and nothing else changes.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The backup path of `path`.
    static std::string BackupPath(const std::string& path);
    // The name prefix of the temporary files for a target named `name` (no folder).
    static std::string TemporaryPrefix(const std::string& name);

    // Names a file the job reads: Open and Commit refuse to replace it. A path that does not name
    // an existing file is ignored.
    void AddInput(const std::string& path);

    // Opens a temporary file for the new content of `path`. False when the target may not be
    // replaced or the temporary file cannot be created (reason in Error()), or (with a message)
    // when `path` is its own backup name.
    bool Open(const std::string& path, Backup backup);
    // The stream to write the new content to (null while not open).
    std::FILE* File() const { return file_; }
    // Makes what was written so far durable ahead of Commit, which then has only the rest to
    // sync; false when it could not (reason in Error()), the write then being abandoned.
    bool Flush();
    // Puts the new content in place (and rotates the backup); false when anything failed, the
    // old file and backup then being as they were.
    bool Commit();
    // Writes `bytes` to the new content; false when they could not be written whole, the write
    // then being abandoned with the cause in Error().
    bool Write(std::string_view bytes);
    // Drops the new content.
    void Abandon();
    // Drops the new content after writing it failed, with `reason` in Error(); answers false.
    bool Abandon(std::string reason);
    // Why the last Open or Commit failed, in one line (empty after a success).
    const std::string& Error() const { return error_; }

private:
    bool CheckTarget(const std::string& target, bool& exists, struct stat& status);
    bool Fail(const std::string& reason);

    std::FILE* file_ = nullptr;
    long flushedAt_ = -1;  // the file's length at the last Flush, -1 without one
    std::string path_;
    std::string temporary_;
    std::string error_;
    std::vector<FileId> inputs_;
    Backup backup_ = Backup::None;
};

// The document's save with backups on: SafeFileWriter::Open with Backup::Keep.
bool OpenFileForWriteWithBackup(SafeFileWriter& writer, const std::string& path);

}  // namespace Brisol
