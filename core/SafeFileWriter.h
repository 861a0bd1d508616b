#pragma once
// Writing a file so that a failure never leaves it half-written: the new content goes to a
// temporary file in the same folder, which replaces the file only once it is complete. With a
// backup, the file's previous content becomes "<name>.bak" (the name's extension replaced by
// ".bak", or ".bak" appended to a name without one) and the older backup is dropped.
//
// What may be replaced: only a regular file the caller may write (a read-only file is refused even
// for root, as editors refuse it), never a file the job has read (its inputs, compared by device
// and inode whatever path names them), never a device, FIFO, socket or folder. A symbolic link is
// followed only when it belongs to the caller or to root, so that a link planted by another user in
// a shared folder cannot aim the write elsewhere. The new file keeps the old one's mode and, where
// the caller may set them, its owner and group.
//
// The temporary file is named ".<name>.velkora.<unique>.tmp" (a long name is cut and given a hash),
// so that one a killed process leaves behind shows what it belonged to; a successful write removes
// those of the same target that are older than a minute and belong to the caller.
//
// Every failure leaves the file and its backup as they were. A failed rename shows "Access error :
// Rename" ("Access error : return Rename " when the old content could not be put back); any other
// failure answers false without a message, with its one-line reason in Error() for the caller to
// report.
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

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
    // Drops the new content.
    void Abandon();
    // Why the last Open or Commit failed, in one line (empty after a success).
    const std::string& Error() const { return error_; }

private:
    struct FileId {
        dev_t device;
        ino_t inode;
    };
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
