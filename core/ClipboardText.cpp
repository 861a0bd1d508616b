#include "core/ClipboardText.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/QoTextFile.h"
#include "core/S2d_fmap.h"
#include "core/SelectNumberList.h"
#include "core/TextConvert.h"
#include "core/commDataContainerList.h"
#include "platform/ClipboardPort.h"

namespace Brisol {

std::optional<std::string> GetClipboardText()
{
    return CurrentClipboardPort().GetText();
}

bool SetClipboardText(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    return CurrentClipboardPort().SetText(text);
}

std::vector<double> ReadNumbersFromText(std::string_view text)
{
    std::vector<double> numbers;
    QoTextFile reader(FullWidthToAscii(text), QoTextFile::kMemoryText);
    double value = 0.0;
    while (reader.ReadDouble(value)) {
        numbers.push_back(value);
    }
    return numbers;
}

std::vector<double> ReadClipboardNumbers()
{
    const std::optional<std::string> text = GetClipboardText();
    return text ? ReadNumbersFromText(*text) : std::vector<double>();
}

std::unique_ptr<S2d_fmap> ReadTableFromText(std::string_view text, int columns, double fill)
{
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 0));
    std::vector<double> cells;  // row after row
    int rows = 0;
    const SelectNumberList allNumbers;
    QoTextFile reader(text, QoTextFile::kMemoryText);
    bool atEnd = false;
    while (!atEnd && cells.size() + width <= S2d_fmap::kMaxCells) {
        const std::unique_ptr<commDataContainerList> line = commDataContainerList::ReadLine(reader, atEnd, allNumbers);
        if (atEnd && line->Count() == 0) {
            break;
        }
        for (std::size_t j = 0; j < width; ++j) {
            const int field = static_cast<int>(j);
            double value = fill;  // an empty or missing field
            if (field < line->Count() && (*line)[field].kind == commDataContainer::kNumber) {
                value = (*line)[field].value;
            } else if (field < line->Count() && (*line)[field].kind == commDataContainer::kText) {
                value = 0.0;  // not a number
            }
            cells.push_back(value);
        }
        ++rows;
    }
    auto table = std::make_unique<S2d_fmap>(static_cast<int>(width), rows);
    for (int r = 0; r < table->Rows() && table->HasCells(); ++r) {
        const auto first = cells.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * width);
        std::copy(first, first + static_cast<std::ptrdiff_t>(width), table->Row(r).begin());
    }
    return table;
}

std::unique_ptr<S2d_fmap> ReadClipboardTable(int columns, double fill)
{
    const std::optional<std::string> text = GetClipboardText();
    return text ? ReadTableFromText(*text, columns, fill) : nullptr;
}

std::string TableToText(const S2d_fmap& table)
{
    std::string text;
    for (int r = 0; r < table.Rows() && table.HasCells(); ++r) {
        if (r > 0) {
            locate_strcat(text, "\n");
        }
        for (int c = 0; c < table.Columns(); ++c) {
            if (c > 0) {
                locate_strcat(text, "\t");
            }
            locate_strcat(text, CFormat("%.15g", table.Cell(r, c)));
        }
    }
    return text;
}

}  // namespace Brisol

