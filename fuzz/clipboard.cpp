// Feeds arbitrary text to the clipboard number, table and line readers and writes every table back.
#include <cstdint>
#include <string_view>

#include "core/ClipboardText.h"
#include "core/S2d_fmap.h"
#include "core/SelectNumberList.h"
#include "core/commDataContainerList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int columns = data[0] % 16;  // 0 lets the reader take the columns from the text
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Brisol::ReadNumbersFromText(text);
    if (const Brisol::PastedTable read = Brisol::ReadTableFromText(text, columns, -1.0); read.table) {
        Brisol::TableToText(*read.table);
    }
    // Column 0 a text column (names) when bit 4 is set, the others numbers; bit 5 reads by lines.
    Brisol::SelectNumberList numberColumns(9);
    for (int column = 0; column < numberColumns.Count(); ++column) {
        numberColumns.SetFlag(column, column > 0 || (data[0] & 0x10) == 0 ? 1 : 0);
    }
    numberColumns.ReadLines(text, (data[0] & 0x20) != 0, [](Brisol::commDataContainerList& line) {
        return line.Count() > 0;
    });
    return 0;
}
