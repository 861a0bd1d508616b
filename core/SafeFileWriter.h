#pragma once
// Writing a file so that a failure never leaves it half-written: the new content goes to a
// temporary file in the same folder, which replaces the file only once it is complete. With a
// backup, the file's previous content becomes "<name>.bak" (the name's extension replaced by
// ".bak", or ".bak" appended to a name without one) and the older backup is dropped.
//
// Every failure leaves the file and its backup as they were. A failed rename shows "Access error :
// Rename" ("Access error : return Rename " when the old content could not be put back); a file that
// cannot be created or written answers false without a message (its caller reports it).
#include <cstdio>
#include <string>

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

    // Opens a temporary file for the new content of `path`. False when it cannot be created, or
    // (with a message) when `path` is its own backup name.
    bool Open(const std::string& path, Backup backup);
    // The stream to write the new content to (null while not open).
    std::FILE* File() const { return file_; }
    // Puts the new content in place (and rotates the backup); false when anything failed, the
    // old file and backup then being as they were.
    bool Commit();
    // Drops the new content.
    void Abandon();

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string temporary_;
    Backup backup_ = Backup::None;
};

// The document's save with backups on: SafeFileWriter::Open with Backup::Keep.
bool OpenFileForWriteWithBackup(SafeFileWriter& writer, const std::string& path);

}  // namespace Brisol
