// Feeds arbitrary text to the clipboard number and table readers and writes every table back.
#include <cstdint>
#include <string_view>

#include "core/ClipboardText.h"
#include "core/S2d_fmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int columns = data[0] % 16;  // 0 lets the reader take the columns from the text
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Brisol::ReadNumbersFromText(text);
    if (auto table = Brisol::ReadTableFromText(text, columns, -1.0)) {
        Brisol::TableToText(*table);
    }
    return 0;
}
