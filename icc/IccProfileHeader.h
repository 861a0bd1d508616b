#pragma once
// The 128-byte header of an ICC profile, read by our own big-endian parser (the colour library
// does not expose every field), and the (item, value) rows that the import dialog lists.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/ColorTriple.h"

namespace Brisol {

struct IccHeaderRow {
    std::string item;
    std::string value;

    friend bool operator==(const IccHeaderRow&, const IccHeaderRow&) = default;
};

struct IccProfileHeader {
    static constexpr std::size_t kSize = 128;

    std::uint32_t size = 0;
    std::uint32_t cmm = 0;
    std::uint32_t version = 0;
    std::uint32_t deviceClass = 0;
    std::uint32_t colorSpace = 0;
    std::uint32_t pcs = 0;
    std::array<std::uint16_t, 6> date{};  // year, month, day, hours, minutes, seconds
    std::uint32_t magic = 0;
    std::uint32_t platform = 0;
    std::uint32_t flags = 0;
    std::uint32_t manufacturer = 0;
    std::uint32_t model = 0;
    std::uint64_t attributes = 0;
    std::uint32_t intent = 0;
    ColorTriple illuminant;  // decoded from s15.16
    std::uint32_t creator = 0;
    std::array<std::uint8_t, 16> profileId{};
};

// Parses the first 128 bytes; false when fewer are given.
bool ParseIccProfileHeader(std::span<const std::uint8_t> bytes, IccProfileHeader& header);

// Why the tag table of the profile in `bytes` is not whole, in the language of the interface; ""
// when it is, or when `bytes` hold no profile header (the colour library says why then). The
// profile ends at the smaller of its declared size and the bytes there are: the library leaves a
// tag that ends past it out without a word, and it would be told later as that tag missing.
std::string IccTagTableProblem(std::span<const std::uint8_t> bytes);

// The 17 rows in the dialog's order: "Profile Size", "Suggested CMM", "Version", "Type of
// Profile", "Data Color Space", "PCS Color Space", "Creation Date", "magic", "Primary Platform",
// "Flags", "Device manufactore", "Device model", "Attributes", "Rendering Intent", "illuminant",
// "Creator", "profileID".
std::vector<IccHeaderRow> MakeHeaderRows(const IccProfileHeader& header);

// The rows as clipboard text: "item\tvalue\n" per row.
std::string HeaderRowsText(const std::vector<IccHeaderRow>& rows);

}  // namespace Brisol
