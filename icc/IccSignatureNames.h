#pragma once
// Names of the signatures and codes that an ICC profile header holds, as the import lists them.
// A signature that no table knows is shown as its four characters and its value:
// "'abcd' (0x61626364)".
#include <cstdint>
#include <string>

namespace Brisol {

// "'abcd' (0x61626364)": the four bytes as characters (a byte outside printable ASCII as '?')
// and the value in upper-case hexadecimal.
std::string SignatureText(std::uint32_t signature);

// The profile/device class name ("DisplayClass", "InputClass", ...; "Unknown" for any other).
std::string DeviceClassName(std::uint32_t signature);
// Whether the import accepts the class: display, output and colour-space profiles.
bool IsAcceptedDeviceClass(std::uint32_t signature);

// Names from the ICC signature list; an unlisted signature gives SignatureText.
std::string ColorSpaceName(std::uint32_t signature);
std::string PlatformName(std::uint32_t signature);
std::string CmmName(std::uint32_t signature);

// "%d.%d.%d" of the major version byte and the two nibbles of the minor version byte.
std::string VersionText(std::uint32_t version);
// The two defined profile flags, e.g. "Not embedded, Independent".
std::string ProfileFlagsText(std::uint32_t flags);
// The four defined device attributes, e.g. "Reflective, Glossy, Positive, Color".
std::string DeviceAttributesText(std::uint64_t attributes);
// "Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric", else
// "Unknown (n)".
std::string RenderingIntentName(std::uint32_t intent);

// Signature of four characters, as the header stores it (big-endian).
constexpr std::uint32_t FourCc(const char (&text)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

}  // namespace Brisol
