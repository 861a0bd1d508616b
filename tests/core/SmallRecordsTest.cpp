/*
 * Checks small record types. These are CpsNode2D chains whose nodes each point back to the first,
 * a list that owns such chains, an ordered set of distinct values, flag and renumbering tables
 * that resize, a finder for the lowest free number out of 256, and a grid of marks and steps. Each
 * test checks what happens on empty, out-of-range or negative input besides the normal case.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/CpsNode2DList.h"
#include "core/NonlinearGridPoint.h"
#include "core/PolyStringObj.h"
#include "core/ReNumberTable.h"
#include "core/BlankNumberSelect.h"
#include "core/SelectNumberList.h"

namespace Brisol {
namespace {

// Starts at the head of whichever node is given and follows next pointers, collecting each (x, y).
std::vector<std::pair<double, double>> Points(const CpsNode2D& chain)
{
    std::vector<std::pair<double, double>> points;
    for (const CpsNode2D* node = chain.head; node != nullptr; node = node->next) {
        points.emplace_back(node->x, node->y);
    }
    return points;
}

TEST(CpsNode2D, AppendLinksEveryNodeToTheFirst)
{
    CpsNode2D chain;
    EXPECT_TRUE(chain.IsEmpty());
    EXPECT_EQ(chain.Append(), &chain);  // an empty chain fills its own first node
    // Only x is set on the first node, so its point reads {1, 0}.
    chain.x = 1.0;
    CpsNode2D* second = chain.Append(2.0, 3.0, 7);
    // third is appended through second, yet it still points to chain as its head.
    CpsNode2D* third = second->Append(4.0, 5.0);
    EXPECT_EQ(chain.Count(), 3);
    EXPECT_EQ(chain.prev, nullptr);
    EXPECT_EQ(third->next, nullptr);
    EXPECT_EQ(third->prev, second);
    EXPECT_EQ(second->head, &chain);
    EXPECT_EQ(third->head, &chain);
    EXPECT_EQ(second->tag, 7);
    EXPECT_EQ(Points(chain), (std::vector<std::pair<double, double>>{{1, 0}, {2, 3}, {4, 5}}));
}

TEST(CpsNode2D, CopyChainReplacesTheDestinationUnlessTheSourceIsEmpty)
{
    CpsNode2D source;
    source.Append(1, 1, 5);
    source.Append(2, 2);
    CpsNode2D destination;
    destination.Append(9, 9);
    destination.Append(8, 8);
    destination.Append(7, 7);

    const CpsNode2D empty;
    // Copying from an empty chain leaves the destination's three nodes in place.
    CpsNode2D::CopyChain(destination, empty);
    EXPECT_EQ(destination.Count(), 3);

    // A non-empty source replaces all three nodes with its two, tag included, and the copied nodes
    // point to destination as their head.
    CpsNode2D::CopyChain(destination, source);
    EXPECT_EQ(Points(destination), Points(source));
    EXPECT_EQ(destination.tag, 5);
    EXPECT_EQ(destination.next->head, &destination);
}

TEST(CpsNode2D, ALongChainIsDeletedWithoutDeepRecursion)
{
    auto chain = std::make_unique<CpsNode2D>();
    CpsNode2D* last = chain.get();
    // Clear must free 200000 nodes; freeing them by one nested call per node would go as deep as
    // the chain is long.
    for (int i = 0; i < 200000; ++i) {
        last = last->Append(i, i);
    }
    EXPECT_EQ(chain->Count(), 200000);
    chain->Clear();
    EXPECT_TRUE(chain->IsEmpty());
    EXPECT_EQ(chain->Count(), 0);
}

TEST(CpsNode2DList, TakeAllMovesTheChains)
{
    CpsNode2DList list;
    CpsNode2DList other;
    for (int i = 0; i < 2; ++i) {
        auto chain = std::make_unique<CpsNode2D>();
        chain->Append(i, i);
        other.Add(std::move(chain));
    }
    // The null entry is not counted, so two chains move across and other ends with none.
    other.Add(nullptr);
    list.TakeAll(other);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(other.Count(), 0);
    // list[1] is the chain made when i was 1.
    EXPECT_EQ(list[1].x, 1.0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PolyStringObj, KeepsDistinctValuesInOrder)
{
    PolyStringObj<int> ids;
    EXPECT_TRUE(ids.AddUnique(4));
    EXPECT_TRUE(ids.AddUnique(2));
    // A value already held is refused. The first value lives in the object itself and the second
    // in next.
    EXPECT_FALSE(ids.AddUnique(4));
    EXPECT_EQ(ids.Count(), 2);
    EXPECT_EQ(ids.next->value, 2);

    PolyStringObj<int> copy;
    copy.AddUnique(9);
    // CopyFrom replaces the earlier content, so the 9 is gone.
    copy.CopyFrom(ids);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.value, 4);
    EXPECT_TRUE(copy.Contains(2));
    EXPECT_FALSE(copy.Contains(9));

    // Copying an empty set empties the destination.
    copy.CopyFrom(PolyStringObj<int>());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.Count(), 0);
}

TEST(SelectNumberList, ResizeKeepsFlagsAndRefusesNegativeCounts)
{
    SelectNumberList list(2);
    list.SetFlag(1, 3);
    // Index 5 is outside the two flags and changes nothing.
    list.SetFlag(5, 1);  // outside: ignored
    // Growing to four keeps flag 1 and zero-fills flags 2 and 3.
    EXPECT_TRUE(list.Resize(4));
    EXPECT_EQ(list.Flag(1), 3);
    EXPECT_EQ(list.Flag(3), 0);
    EXPECT_TRUE(list.IsSelected(1));
    EXPECT_FALSE(list.IsSelected(-1));
    SelectNumberList copy;
    copy.Assign(list);
    EXPECT_EQ(copy.Count(), 4);
    // A negative count fails and leaves the list empty.
    EXPECT_FALSE(list.Resize(-1));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ReNumberTable, NewPairsTakeTheFillValue)
{
    // -1 is the value given to both ids of each new pair.
    ReNumberTable table(-1);
    EXPECT_TRUE(table.Resize(2));
    table.SetPair(0, 10, 20);
    EXPECT_TRUE(table.Resize(3));
    EXPECT_EQ(table.OldId(0), 10);
    EXPECT_EQ(table.NewId(0), 20);
    EXPECT_EQ(table.OldId(2), -1);
    EXPECT_EQ(table.NewId(2), -1);
    // A failed resize leaves the table empty.
    EXPECT_FALSE(table.Resize(-1));
    EXPECT_EQ(table.Count(), 0);
}

TEST(BlankNumberSelect, FindsTheLowestFreeNumber)
{
    BlankNumberSelect levels;
    // Nothing taken gives 0. After 0, 1 and 3 are taken, 2 is lowest. With all 256 taken, the
    // result is -1.
    EXPECT_EQ(levels.LowestFree(), 0);
    levels.Take(0);
    levels.Take(1);
    levels.Take(3);
    levels.Take(300);  // outside 0..255: ignored
    EXPECT_EQ(levels.LowestFree(), 2);
    for (int i = 0; i < 256; ++i) {
        levels.Take(i);
    }
    EXPECT_EQ(levels.LowestFree(), -1);
}

TEST(NonlinearGridPoint, AllocateAndCopy)
{
    NonlinearGridPoint marks;
    // Allocate fails while the count is zero; after SetCount(2) it gives two marks and two steps.
    EXPECT_FALSE(marks.Allocate());
    marks.SetCount(2);
    ASSERT_TRUE(marks.Allocate());
    marks.marks[1] = 450.0;
    marks.steps[1] = 5.0;
    NonlinearGridPoint copy;
    copy.CopyFrom(marks);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.marks[1], 450.0);
    EXPECT_EQ(copy.steps[1], 5.0);
    // Copying a default grid sets the count to zero and empties marks.
    copy.CopyFrom(NonlinearGridPoint());
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_TRUE(copy.marks.empty());
}

}  // namespace
}  // namespace Brisol
