#include "app/summary/SummaryTable.h"

#include <algorithm>

namespace Brisol {

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\a';
}

}  // namespace

int SummaryTable::MostTabsOnALine(std::string_view text)
{
    int most = 0;
    int tabs = 0;
    for (const char c : text) {
        if (c == '\t') {
            most = std::max(most, ++tabs);
        } else if (IsLineEnd(c)) {
            tabs = 0;
        }
    }
    return most;
}

void SummaryTable::Fill(std::string_view text)
{
    columns_ = MostTabsOnALine(text) + 3;
    chars_.clear();
    chars_.reserve(text.size());
    fieldEnds_.clear();
    rowFields_.assign(1, 0);
    const auto endField = [this]() { fieldEnds_.push_back(chars_.size()); };

    // The line-end counter runs across rows: the first line-end character ends the row without
    // being taken, the second is taken by the next row, a third is taken and starts the count anew.
    int lineEnds = 0;
    std::size_t pos = 0;
    do {
        bool ended = false;
        while (pos < text.size() && !ended) {
            const char c = text[pos];
            if (!IsLineEnd(c)) {
                lineEnds = 0;
                if (c == '\t') {
                    endField();
                } else {
                    chars_ += c;
                }
                ++pos;
            } else if (++lineEnds == 1) {
                ended = true;
            } else {
                lineEnds %= 3;
                ++pos;
            }
        }
        // The field in progress ends the row; the fields after it are empty.
        endField();
        rowFields_.push_back(fieldEnds_.size());
    } while (pos < text.size());
}

std::string_view SummaryTable::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 1) {
        return {};
    }
    const std::size_t index = rowFields_[static_cast<std::size_t>(row)] + static_cast<std::size_t>(column - 1);
    if (index >= rowFields_[static_cast<std::size_t>(row) + 1]) {
        return {};
    }
    const std::size_t begin = index == 0 ? 0 : fieldEnds_[index - 1];
    return std::string_view(chars_).substr(begin, fieldEnds_[index] - begin);
}

}  // namespace Brisol
