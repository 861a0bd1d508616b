/*
 * Reads the fixed ICC header from big-endian bytes, checks that the tag table and its entries fit
 * in the data, and turns the header into labelled text rows. ParseIccProfileHeader feeds both
 * IccTagTableProblem and MakeHeaderRows, and HeaderRowsText joins the rows into tab-separated
 * lines.
 */
#include "icc/IccProfileHeader.h"

#include <algorithm>
#include <cstdio>

#include "core/CFormat.h"
#include "core/StringTable.h"
#include "icc/IccSignatureNames.h"

namespace Brisol {
namespace {

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Big-endian: the bytes 00 00 02 30 give 560. The caller must keep at + 3 within the span.
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

double ReadS15Fixed16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Signed 16.16 fixed point: 0x0000F6D6 gives 63190 / 65536, about 0.9642, and 0xFFFF0000 gives
    // -1.0.
    return static_cast<std::int32_t>(Read32(bytes, at)) / 65536.0;
}

std::string Format(const char* format, auto... values)
{
    char text[160];
    // Output longer than 159 characters is cut off, since snprintf always ends the buffer with a
    // terminator.
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string SignedText(std::uint32_t value)
{
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string ProfileIdText(const std::array<std::uint8_t, 16>& id)
{
    std::string text;
    for (std::size_t i = 0; i < id.size(); ++i) {
        // Sixteen bytes become 32 hex digits in four groups of eight, joined by hyphens.
        if (i > 0 && i % 4 == 0) {
            text += '-';
        }
        text += Format("%02x", static_cast<unsigned>(id[i]));
    }
    return text;
}

// The reasons of IccTagTableProblem.
constexpr unsigned kTagTableTooLongText = 14119;
constexpr unsigned kTagPastTheEndText = 14120;

// The tag table: its count after the header, then 12 bytes per tag (signature, offset, size).
constexpr std::size_t kTagCountAt = IccProfileHeader::kSize;
constexpr std::size_t kTagEntryBytes = 12;

}  // namespace

std::string IccTagTableProblem(std::span<const std::uint8_t> bytes)
{
    IccProfileHeader header;
    // Data too short for the count, or not marked 'acsp', reports no problem here, and the library
    // then decides on it.
    if (bytes.size() < kTagCountAt + 4 || !ParseIccProfileHeader(bytes, header) || header.magic != FourCc("acsp")) {
        return {};
    }
    // Tag extents are checked against the smaller of the declared size and the bytes actually
    // present.
    const std::uint64_t end = std::min<std::uint64_t>(header.size, bytes.size());
    const std::uint32_t count = Read32(bytes, kTagCountAt);
    // Computed in 64 bits so that a huge count cannot wrap; with 10 tags the table needs 128 + 4 +
    // 120 = 252 bytes.
    if (kTagCountAt + 4 + std::uint64_t{count} * kTagEntryBytes > bytes.size()) {
        return CFormat(LoadResString(kTagTableTooLongText).c_str(), count,
                       static_cast<unsigned long long>(bytes.size()));
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kTagCountAt + 4 + std::size_t{i} * kTagEntryBytes;
        const std::uint32_t signature = Read32(bytes, entry);
        const std::uint32_t offset = Read32(bytes, entry + 4);
        const std::uint32_t size = Read32(bytes, entry + 8);
        // The library skips an entry without a signature, and so does this check.
        if (signature != 0 && std::uint64_t{offset} + size > end) {
            return CFormat(LoadResString(kTagPastTheEndText).c_str(), SignatureText(signature).c_str(), offset, size,
                           static_cast<unsigned long long>(end));
        }
    }
    return {};
}

bool ParseIccProfileHeader(std::span<const std::uint8_t> bytes, IccProfileHeader& header)
{
    if (bytes.size() < IccProfileHeader::kSize) {
        return false;
    }
    // Fields go into a local copy, so header is untouched when the data is too short.
    IccProfileHeader h;
    h.size = Read32(bytes, 0);
    h.cmm = Read32(bytes, 4);
    h.version = Read32(bytes, 8);
    h.deviceClass = Read32(bytes, 12);
    h.colorSpace = Read32(bytes, 16);
    h.pcs = Read32(bytes, 20);
    for (std::size_t i = 0; i < h.date.size(); ++i) {
        h.date[i] = Read16(bytes, 24 + 2 * i);
    }
    h.magic = Read32(bytes, 36);
    h.platform = Read32(bytes, 40);
    h.flags = Read32(bytes, 44);
    h.manufacturer = Read32(bytes, 48);
    h.model = Read32(bytes, 52);
    // The attributes are two big-endian words, high word first.
    h.attributes = (static_cast<std::uint64_t>(Read32(bytes, 56)) << 32) | Read32(bytes, 60);
    h.intent = Read32(bytes, 64);
    h.illuminant = {ReadS15Fixed16(bytes, 68), ReadS15Fixed16(bytes, 72), ReadS15Fixed16(bytes, 76)};
    h.creator = Read32(bytes, 80);
    for (std::size_t i = 0; i < h.profileId.size(); ++i) {
        h.profileId[i] = bytes[84 + i];
    }
    header = h;
    return true;
}

std::vector<IccHeaderRow> MakeHeaderRows(const IccProfileHeader& h)
{
    // The date is printed as month/day/year followed by hours, minutes and seconds, taken from
    // slots 1, 2, 0, 3, 4 and 5.
    const auto& d = h.date;
    return {
        {"Profile Size", std::to_string(h.size)},
        {"Suggested CMM", CmmName(h.cmm)},
        {"Version", VersionText(h.version)},
        {"Type of Profile", DeviceClassName(h.deviceClass)},
        {"Data Color Space", ColorSpaceName(h.colorSpace)},
        {"PCS Color Space", ColorSpaceName(h.pcs)},
        {"Creation Date", Format("%u/%u/%u  %02u:%02u:%02u", unsigned{d[1]}, unsigned{d[2]}, unsigned{d[0]},
                                 unsigned{d[3]}, unsigned{d[4]}, unsigned{d[5]})},
        {"magic", SignedText(h.magic)},
        {"Primary Platform", PlatformName(h.platform)},
        {"Flags", ProfileFlagsText(h.flags)},
        {"Device manufactore", SignedText(h.manufacturer)},
        {"Device model", SignedText(h.model)},
        {"Attributes", DeviceAttributesText(h.attributes)},
        {"Rendering Intent", RenderingIntentName(h.intent)},
        {"illuminant", Format("X=%.4f, Y=%.4f, Z=%.4f", h.illuminant.first, h.illuminant.second, h.illuminant.third)},
        {"Creator", SignatureText(h.creator)},
        {"profileID", ProfileIdText(h.profileId)},
    };
}

std::string HeaderRowsText(const std::vector<IccHeaderRow>& rows)
{
    std::string text;
    for (const IccHeaderRow& row : rows) {
        // One line per row, with item and value separated by a tab.
        text += row.item + "\t" + row.value + "\n";
    }
    return text;
}

}  // namespace Brisol
