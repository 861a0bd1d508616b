/*
 * Keeps two parallel columns of equal length, old ids and new ids. Reads outside the table give
 * the fill value, and writes outside it are dropped.
 */
#include "core/ReNumberTable.h"

namespace Brisol {

int ReNumberTable::OldId(int index) const
{
    return index >= 0 && index < Count() ? oldIds_[static_cast<std::size_t>(index)] : fill_;
}

int ReNumberTable::NewId(int index) const
{
    return index >= 0 && index < Count() ? newIds_[static_cast<std::size_t>(index)] : fill_;
}

void ReNumberTable::SetPair(int index, int oldId, int newId)
{
    if (index >= 0 && index < Count()) {
        oldIds_[static_cast<std::size_t>(index)] = oldId;
        newIds_[static_cast<std::size_t>(index)] = newId;
    }
}

bool ReNumberTable::Resize(int count)
{
    // A negative count is clamped to size 0, so both columns empty; for example, -3 gives size 0
    // and false.
    const std::size_t size = count < 0 ? 0U : static_cast<std::size_t>(count);
    oldIds_.resize(size, fill_);
    newIds_.resize(size, fill_);
    return count >= 0;
}

}  // namespace Brisol
