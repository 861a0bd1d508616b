#pragma once
// Paths and small file services. Paths are UTF-8 and split at '/'.
#include <span>
#include <string>
#include <string_view>

namespace Brisol {

struct FileId;

// Appends `text` and CR LF in one write to the file that `path` names (created when absent), when
// the rules of OutputTarget.h allow it with `inputs` as the job's inputs. False, with a one-line
// `reason`, when they refuse it or the file cannot be opened or written whole; the file is then as
// it was, and one that the call created is removed again.
bool AppendLineToFile(const std::string& path, std::string_view text, std::span<const FileId> inputs,
                      std::string& reason);

// The line of a message that names a file and why it failed: "  <path>: <reason>" (only the
// indented path without a reason).
std::string FileReasonLine(std::string_view path, std::string_view reason);

// The part after the last '/', or the whole path.
std::string GetFileNameOfPath(std::string_view path);
// The path without its final `name` (which must be the path's final part), so the folder keeps its
// trailing '/'; "" for an empty path or name, or a name that does not end the path.
std::string GetDirectoryOfPath(std::string_view path, std::string_view name);
// Splits after the last '/': the folder keeps the '/'. Without one the folder is "" and the name is
// the whole path.
void SplitFolderAndName(std::string_view path, std::string& folder, std::string& name);

// The folder of the program file, ending in '/'; "" when it cannot be found.
std::string GetProgramDirectory();
// The program's version: major, minor, build and revision.
void GetProgramFileVersion(int& major, int& minor, int& build, int& revision);

}  // namespace Brisol
