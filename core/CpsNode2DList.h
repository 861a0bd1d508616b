#pragma once
// Chains of plane points and lists of chains: item outlines, overlap results, polylines.
//
// A chain's first node is the chain object itself: it holds the first point, and the chain is
// empty while its head is null (see LinkedChain). A polygon is a chain read as closed: the last
// point joins the first, and points are not repeated at the end.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/LinkedChain.h"

namespace Brisol {

class CpsNode2D : public LinkedChain<CpsNode2D> {
public:
    CpsNode2D() = default;

    double x = 0.0;
    double y = 0.0;
    std::int64_t tag = 0;  // carried along with the point

    // The node to fill (see LinkedChain::AppendNode): on an empty chain the first node itself,
    // otherwise a new node (point 0, tag 0) after the last one.
    CpsNode2D* Append() { return AppendNode(); }
    // Appends a point and returns its node.
    CpsNode2D* Append(double px, double py, std::int64_t ptag = 0);

    // Called on the first node: deletes every other node and leaves the chain empty.
    void Clear();

    // An empty source leaves the destination as it is; otherwise the destination's other nodes are
    // deleted and it becomes a copy of the source's points and tags, in order. Both are first nodes.
    static void CopyChain(CpsNode2D& destination, const CpsNode2D& source);
};

// An ordered list of owned chains.
class CpsNode2DList {
public:
    CpsNode2DList() = default;
    CpsNode2DList(const CpsNode2DList&) = delete;
    CpsNode2DList& operator=(const CpsNode2DList&) = delete;
    CpsNode2DList(CpsNode2DList&&) = default;
    CpsNode2DList& operator=(CpsNode2DList&&) = default;

    int Count() const { return static_cast<int>(chains_.size()); }
    CpsNode2D& operator[](int index) { return *chains_.at(static_cast<std::size_t>(index)); }
    const CpsNode2D& operator[](int index) const { return *chains_.at(static_cast<std::size_t>(index)); }

    // Appends a chain (a null chain is ignored).
    void Add(std::unique_ptr<CpsNode2D> chain);
    // Appends the other list's chains and leaves the other empty.
    void TakeAll(CpsNode2DList& other);
    // Deletes every chain (all its nodes) and empties the list.
    void Clear() { chains_.clear(); }

private:
    std::vector<std::unique_ptr<CpsNode2D>> chains_;
};

}  // namespace Brisol
