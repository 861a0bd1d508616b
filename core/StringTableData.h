#pragma once
// Layout of the compiled string table (generated from resources/strings.tsv).
#include <cstddef>

namespace Brisol::detail {

struct StringTableEntry {
    unsigned id;
    const char* english;
    const char* japanese;
};

extern const StringTableEntry kStringTable[];
extern const std::size_t kStringTableSize;

}  // namespace Brisol::detail
