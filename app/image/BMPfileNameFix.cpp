/*
 * Builds the file names of an image job from the path the user chose. BaseName strips one known
 * image extension and then one two-character name tag, and NameWithTag appends the style's tag and
 * the format's extension to that base; MainName and LegendName pick the tag by nameStyle. For
 * example, "out_L.PNG" loses ".PNG" and then "_L" to give "out", and MainName with style 1 and
 * format 0 gives "out_M.bmp". An unknown format or style yields an empty name.
 */
#include "app/image/BMPfileNameFix.h"

#include <array>
#include <string_view>

namespace Brisol {
namespace {

constexpr std::array<std::string_view, 9> kFourCharacterEndings = {".png", ".PNG", ".Png", ".bmp", ".BMP",
                                                                   ".Bmp", ".jpg", ".JPG", ".Jpg"};
constexpr std::array<std::string_view, 3> kFiveCharacterEndings = {".jpeg", ".JPEG", ".Jpeg"};
constexpr std::array<std::string_view, 8> kNameTags = {"_L", "_l", "_S", "_s", "_C", "_c", "_M", "_m"};

// True when `text` ends in any entry of `endings`; the tables hold exact spellings, so a mixed
// case such as ".pNg" matches none.
template <std::size_t N>
bool EndsWithAny(std::string_view text, const std::array<std::string_view, N>& endings)
{
    for (std::string_view ending : endings) {
        if (text.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

std::string NameWithTag(const std::string& path, int format, std::string_view tag)
{
    const std::string extension = BMPfileNameFix::Extension(format);
    // An unknown format empties the whole name, so no name ever carries only a tag without an
    // extension.
    if (extension.empty()) {
        return {};
    }
    return BMPfileNameFix::BaseName(path).append(tag).append(extension);
}

}  // namespace

std::string BMPfileNameFix::BaseName(const std::string& path)
{
    std::string_view rest = path;
    // At most one extension is removed. The tag is stripped even when no extension matched, so
    // "out_s" also gives "out".
    if (EndsWithAny(rest, kFourCharacterEndings)) {
        rest.remove_suffix(4);
    } else if (EndsWithAny(rest, kFiveCharacterEndings)) {
        rest.remove_suffix(5);
    }
    if (EndsWithAny(rest, kNameTags)) {
        rest.remove_suffix(2);
    }
    return std::string(rest);
}

bool BMPfileNameFix::NamesAFile(const std::string& path)
{
    const std::string base = BaseName(path);
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole base is the name.
    // With "dir/", the name is empty.
    const std::string_view name = std::string_view(base).substr(base.rfind('/') + 1);
    return !name.empty() && name != "." && name != "..";
}

std::string BMPfileNameFix::Extension(int format)
{
    switch (format) {
    case 0:
        return ".bmp";
    case 1:
        return ".png";
    case 2:
        return ".jpg";
    default:
        return {};
    }
}

std::string BMPfileNameFix::MainName(const std::string& path, int format) const
{
    // Styles 0 and 2 share the untagged main name; only style 1 tags it.
    switch (nameStyle) {
    case 0:
    case 2:
        return NameWithTag(path, format, "");
    case 1:
        return NameWithTag(path, format, "_M");
    default:
        return {};
    }
}

std::string BMPfileNameFix::LegendName(const std::string& path, int format) const
{
    // Style 2 has no legend file, so its name stays empty.
    switch (nameStyle) {
    case 0:
        return NameWithTag(path, format, "_L");
    case 1:
        return NameWithTag(path, format, "_C");
    default:
        return {};
    }
}

}  // namespace Brisol
