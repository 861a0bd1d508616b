/*
 * Builds a row of typed cells from a QoTextFile. ReadLine pulls fields until the line ends,
 * deciding for each column whether to parse a number, and records the line number and the first
 * refused number.
 */
#include "core/commDataContainerList.h"

#include "core/QoTextFile.h"
#include "core/SelectNumberList.h"

namespace Brisol {

std::unique_ptr<commDataContainerList> commDataContainerList::ReadLine(QoTextFile& reader, bool& atEnd,
                                                                       const SelectNumberList& numberColumns)
{
    auto list = std::make_unique<commDataContainerList>();
    // Looked up once, before the first field, so that every field of the line uses the same stop
    // rule.
    const bool tabLine = reader.TabAheadInLine();
    for (int column = 0;; ++column) {
        const bool numberColumn = numberColumns.Count() == 0 || numberColumns.IsSelected(column);
        const FieldEnd end = reader.ReadField(tabLine && !numberColumn ? FieldStop::Tab : FieldStop::Blank);
        if (column == 0) {
            // Taken after the first field is read, so the line reported is where that field's
            // token lay.
            list->line_ = reader.TokenLine();
        }
        // An empty field never ends the line; it adds an empty cell and reading goes on.
        if (end == FieldEnd::EmptyField) {
            list->cells_.emplace_back();
            continue;
        }
        // Any other end, such as the end of the data or an over-long field, stops the line without
        // adding a cell for this field.
        if (end != FieldEnd::Separator && end != FieldEnd::LineEnd) {
            break;
        }
        commDataContainer cell;
        const NumberCell reading = numberColumn ? ReadNumberCell(reader.Token(), cell.value) : NumberCell::Word;
        if (reading == NumberCell::Number) {
            cell.kind = commDataContainer::kNumber;
        } else {
            cell.kind = commDataContainer::kText;
            cell.text = reader.Token();
        }
        // Only the first refused number is kept; later ones are stored as text without changing
        // the refusal.
        if (reading == NumberCell::Refused && !list->refusal_) {
            list->refusal_ = PasteRefusal{PasteRefusal::Cause::NotFinite, reader.Token(), list->line_};
        }
        list->cells_.push_back(std::move(cell));
        if (end == FieldEnd::LineEnd) {
            break;
        }
    }
    atEnd = reader.AtEnd();
    return list;
}

void commDataContainerList::AddText(std::string_view text)
{
    commDataContainer cell;
    cell.kind = commDataContainer::kText;
    cell.text = text;
    cells_.push_back(std::move(cell));
}

void commDataContainerList::SetCount(int count)
{
    cells_.resize(count < 0 ? 0U : static_cast<std::size_t>(count));
}

}  // namespace Brisol
