/*
 * Fills and copies point chains, and moves owned chains between lists.
 */
#include "core/CpsNode2DList.h"

namespace Brisol {

CpsNode2D* CpsNode2D::Append(double px, double py, std::int64_t ptag)
{
    CpsNode2D* node = AppendNode();
    node->x = px;
    node->y = py;
    node->tag = ptag;
    return node;
}

void CpsNode2D::Clear()
{
    ClearLinks();
    x = 0.0;
    y = 0.0;
    tag = 0;
}

void CpsNode2D::CopyChain(CpsNode2D& destination, const CpsNode2D& source)
{
    // A self-copy is refused because Clear on the destination would delete the nodes being read.
    if (source.head == nullptr || &destination == &source) {
        return;
    }
    destination.Clear();
    // last starts at the cleared first node, so the first Append fills it in place and each later
    // Append adds a node after it.
    CpsNode2D* last = &destination;
    for (const CpsNode2D* node = source.head; node != nullptr; node = node->next) {
        last = last->Append(node->x, node->y, node->tag);
    }
}

void CpsNode2DList::Add(std::unique_ptr<CpsNode2D> chain)
{
    if (chain) {
        chains_.push_back(std::move(chain));
    }
}

void CpsNode2DList::TakeAll(CpsNode2DList& other)
{
    if (&other == this) {
        return;
    }
    for (auto& chain : other.chains_) {
        chains_.push_back(std::move(chain));
    }
    // The null pointers left behind by the moves are dropped, so the other list ends empty.
    other.chains_.clear();
}

}  // namespace Brisol
