#pragma once
// Pairs of old and new ids (the import of items renumbers the static ids it brings in).
#include <vector>

namespace Brisol {

class ReNumberTable {
public:
    explicit ReNumberTable(int fill = -1) : fill_(fill) {}

    int Count() const { return static_cast<int>(oldIds_.size()); }
    // The ids of pair `index`; the fill value outside the table.
    int OldId(int index) const;
    int NewId(int index) const;
    // Sets pair `index`; an index outside the table is ignored.
    void SetPair(int index, int oldId, int newId);

    // Existing pairs are kept, new pairs get the fill value in both columns; a negative count
    // empties the table and answers false.
    bool Resize(int count);

private:
    std::vector<int> oldIds_;
    std::vector<int> newIds_;
    int fill_;
};

}  // namespace Brisol
