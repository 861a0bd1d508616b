#pragma once
// A list of distinct values kept in the manner of a point chain (see LinkedChain): the list
// object is its first node. The import of items keeps its set of static ids in one.
#include "core/LinkedChain.h"

namespace Brisol {

template <typename T>
class PolyStringObj : public LinkedChain<PolyStringObj<T>> {
    using Chain = LinkedChain<PolyStringObj<T>>;

public:
    PolyStringObj() = default;

    T value{};

    bool Contains(const T& wanted) const
    {
        for (const PolyStringObj* node = this->head; node != nullptr; node = node->next) {
            if (node->value == wanted) {
                return true;
            }
        }
        return false;
    }

    // False when the value is present; otherwise it is stored in the list object (empty list) or in
    // a new node after the last one.
    bool AddUnique(const T& newValue)
    {
        if (Contains(newValue)) {
            return false;
        }
        this->AppendNode()->value = newValue;
        return true;
    }

    // The list's other nodes are deleted and it becomes a copy of the other's values in order; an
    // empty other leaves the list empty.
    void CopyFrom(const PolyStringObj& other)
    {
        if (&other == this) {
            return;
        }
        this->ClearLinks();
        value = T{};
        PolyStringObj* last = this;
        for (const PolyStringObj* node = other.head; node != nullptr; node = node->next) {
            last = last->AppendNode();
            last->value = node->value;
        }
    }
};

}  // namespace Brisol
