/*
 * Maps the numeric fields of an ICC profile header to display text. Each lookup scans a small
 * constexpr table of (signature, name) rows built with FourCc, so a row matches exactly the
 * big-endian value that the header parser reads. When a lookup misses, the device class gives the
 * fixed word "Unknown", and the other tables give the quoted characters and hexadecimal that
 * SignatureText builds. Version, flag, attribute and intent values are decoded arithmetically
 * rather than from tables.
 */
#include "icc/IccSignatureNames.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace Brisol {
namespace {

// One lookup row. The name points at a string literal, so the pointer FindName returns stays valid
// for the whole program.
struct NamedSignature {
    std::uint32_t signature;
    const char* name;
};

// Linear search returning the name of the first matching row, or nullptr when no row matches. If a
// signature appeared twice, only its first name could ever be returned.
template <std::size_t N>
const char* FindName(const std::array<NamedSignature, N>& table, std::uint32_t signature)
{
    for (const NamedSignature& entry : table) {
        if (entry.signature == signature) {
            return entry.name;
        }
    }
    return nullptr;
}

// Shared fallback for the colour space, platform and CMM lookups: a signature the table lacks
// still reaches the user as its raw code through SignatureText.
template <std::size_t N>
std::string NameOrSignature(const std::array<NamedSignature, N>& table, std::uint32_t signature)
{
    const char* name = FindName(table, signature);
    return name != nullptr ? std::string(name) : SignatureText(signature);
}

constexpr std::array<NamedSignature, 7> kDeviceClasses{{
    {FourCc("abst"), "AbstractClass"},
    {FourCc("link"), "LinkClass"},
    {FourCc("mntr"), "DisplayClass"},
    {FourCc("nmcl"), "NamedColorClass"},
    {FourCc("prtr"), "OutputClass"},
    {FourCc("scnr"), "InputClass"},
    {FourCc("spac"), "ColorSpaceClass"},
}};

// The row with value 0 gives a zero field a word of its own instead of its SignatureText.
constexpr std::array<NamedSignature, 27> kColorSpaces{{
    {FourCc("XYZ "), "XYZData"},    {FourCc("Lab "), "LabData"},    {FourCc("Luv "), "LuvData"},
    {FourCc("YCbr"), "YCbCrData"},  {FourCc("Yxy "), "YxyData"},    {FourCc("RGB "), "RgbData"},
    {FourCc("GRAY"), "GrayData"},   {FourCc("HSV "), "HsvData"},    {FourCc("HLS "), "HlsData"},
    {FourCc("CMYK"), "CmykData"},   {FourCc("CMY "), "CmyData"},    {FourCc("2CLR"), "2colorData"},
    {FourCc("3CLR"), "3colorData"}, {FourCc("4CLR"), "4colorData"}, {FourCc("5CLR"), "5colorData"},
    {FourCc("6CLR"), "6colorData"}, {FourCc("7CLR"), "7colorData"}, {FourCc("8CLR"), "8colorData"},
    {FourCc("9CLR"), "9colorData"}, {FourCc("ACLR"), "10colorData"}, {FourCc("BCLR"), "11colorData"},
    {FourCc("CCLR"), "12colorData"}, {FourCc("DCLR"), "13colorData"}, {FourCc("ECLR"), "14colorData"},
    {FourCc("FCLR"), "15colorData"}, {FourCc("nmcl"), "NamedData"}, {0, "NoData"},
}};

constexpr std::array<NamedSignature, 6> kPlatforms{{
    {FourCc("APPL"), "Apple Computer, Inc."},
    {FourCc("MSFT"), "Microsoft Corporation"},
    {FourCc("SGI "), "Silicon Graphics, Inc."},
    {FourCc("SUNW"), "Sun Microsystems, Inc."},
    {FourCc("TGNT"), "Taligent, Inc."},
    {0, "No platform"},
}};

constexpr std::array<NamedSignature, 29> kCmms{{
    {FourCc("ADBE"), "Adobe"},
    {FourCc("ACMS"), "Agfa"},
    {FourCc("appl"), "Apple"},
    {FourCc("argl"), "Argyll CMS"},
    {FourCc("CCMS"), "ColorGear"},
    {FourCc("UCCM"), "ColorGear Lite"},
    {FourCc("UCMS"), "ColorGear C"},
    {FourCc("DIMX"), "DemoIccMAX"},
    {FourCc("RGMS"), "DeviceLink CMM"},
    {FourCc("EFI "), "EFI"},
    {FourCc("EXAC"), "ExactScan"},
    {FourCc("FF  "), "Fuji Film"},
    {FourCc("HCMM"), "Harlequin RIP"},
    {FourCc("HDM "), "Heidelberg"},
    {FourCc("KCMS"), "Kodak"},
    {FourCc("MCML"), "Konica Minolta"},
    {FourCc("lcms"), "Little CMS"},
    {FourCc("LgoS"), "LogoSync"},
    {FourCc("SIGN"), "Mutoh"},
    {FourCc("ONYX"), "Onyx Graphics"},
    {FourCc("RIMX"), "Reference IccMAX"},
    {FourCc("SICC"), "SampleICC"},
    {FourCc("32BT"), "the imaging factory"},
    {FourCc("TCMM"), "Toshiba"},
    {FourCc("vivo"), "Vivo"},
    {FourCc("WTG "), "Ware To Go"},
    {FourCc("WCS "), "Windows Color System"},
    {FourCc("zc00"), "Zoran"},
    {0, "No CMM"},
}};

}  // namespace

// Walks the bytes from the most to the least significant (shifts 24, 16, 8, 0), so the characters
// come out in header order. For example, 0x41420A43 gives "'AB?C' (0x41420A43)" because 0x0A is
// not printable. The 24-byte buffer holds the 13-character suffix plus its terminator.
std::string SignatureText(std::uint32_t signature)
{
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = static_cast<unsigned char>((signature >> shift) & 0xFFu);
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
    }
    char value[24];
    std::snprintf(value, sizeof value, "' (0x%08X)", static_cast<unsigned>(signature));
    return text + value;
}

// Unlike the other name lookups, a miss here gives "Unknown" rather than the signature text, and 0
// has no row of its own.
std::string DeviceClassName(std::uint32_t signature)
{
    const char* name = FindName(kDeviceClasses, signature);
    return name != nullptr ? name : "Unknown";
}

bool IsAcceptedDeviceClass(std::uint32_t signature)
{
    return signature == FourCc("mntr") || signature == FourCc("prtr") || signature == FourCc("spac");
}

std::string ColorSpaceName(std::uint32_t signature)
{
    return NameOrSignature(kColorSpaces, signature);
}

std::string PlatformName(std::uint32_t signature)
{
    return NameOrSignature(kPlatforms, signature);
}

std::string CmmName(std::uint32_t signature)
{
    return NameOrSignature(kCmms, signature);
}

// For example, 0x04300000 gives major 4, minor 3 and bugfix 0, that is "4.3.0". The low 16 bits
// are ignored.
std::string VersionText(std::uint32_t version)
{
    const unsigned major = (version >> 24) & 0xFFu;
    const unsigned minor = (version >> 20) & 0x0Fu;
    const unsigned bugfix = (version >> 16) & 0x0Fu;
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(bugfix);
}

// Only bits 0 and 1 are read. For example, flags 3 gives "Embedded, Not independent".
std::string ProfileFlagsText(std::uint32_t flags)
{
    std::string text = (flags & 1u) != 0 ? "Embedded" : "Not embedded";
    text += (flags & 2u) != 0 ? ", Not independent" : ", Independent";
    return text;
}

// Only the low four bits are tested, each one choosing between two words. For example, 5 gives
// "Transparency, Glossy, Negative, Color".
std::string DeviceAttributesText(std::uint64_t attributes)
{
    std::string text = (attributes & 1u) != 0 ? "Transparency" : "Reflective";
    text += (attributes & 2u) != 0 ? ", Matte" : ", Glossy";
    text += (attributes & 4u) != 0 ? ", Negative" : ", Positive";
    text += (attributes & 8u) != 0 ? ", Black & White" : ", Color";
    return text;
}

// The intent is used as an index into kIntents. Values 0 to 3 name the four intents; anything
// larger, such as 7, gives "Unknown (7)".
std::string RenderingIntentName(std::uint32_t intent)
{
    static constexpr std::array<std::string_view, 4> kIntents{"Perceptual", "Relative Colorimetric", "Saturation",
                                                              "Absolute Colorimetric"};
    if (intent < kIntents.size()) {
        return std::string(kIntents[intent]);
    }
    return "Unknown (" + std::to_string(intent) + ")";
}

}  // namespace Brisol
