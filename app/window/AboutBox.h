#pragma once
// The texts of the About box: its caption, the program's version line and the PNG library's notice.
#include <string>

namespace Brisol {

struct AboutBoxText {
    std::string caption;        // string 111
    std::string version;        // the document's version text
    std::string notice;         // the program's own fixed line
    std::string libraryNotice;  // libpng's version and notice
};

AboutBoxText MakeAboutBoxText(const std::string& versionText);

}  // namespace Brisol
