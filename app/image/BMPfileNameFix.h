#pragma once
// The names of an image job's files: the main and legend names made from the path the user chose,
// by the name style and the file format.
#include <string>

namespace Brisol {

class BMPfileNameFix {
public:
    virtual ~BMPfileNameFix() = default;

    // The path without its image extension (".png", ".bmp", ".jpg" and ".jpeg" in lower case,
    // upper case or capitalised) and without a name tag "_L", "_S", "_C" or "_M" (either case)
    // just before it.
    static std::string BaseName(const std::string& path);
    // Whether the files made from `path` have a name of their own: false when the base name ends
    // in '/', or its last part is empty, "." or "..", which would leave only a tag and an
    // extension (a hidden ".png" or "_L.png").
    static bool NamesAFile(const std::string& path);
    // The extension of a format (".bmp", ".png", ".jpg"); empty for any other format.
    static std::string Extension(int format);

    // Style 0: base + extension; 1: base + "_M" + extension; 2: base + extension. Empty for
    // another style or format (no file is made).
    std::string MainName(const std::string& path, int format) const;
    // Style 0: base + "_L" + extension; 1: base + "_C" + extension; 2 and others: empty.
    std::string LegendName(const std::string& path, int format) const;

    int nameStyle = 0;
};

}  // namespace Brisol
