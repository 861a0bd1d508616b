/*
 * Writes and reads the Item Bundler's block lines in one fixed order: four flags on one line,
 * three polyline flags on the next, then the id count and the ids. The reader takes the seven
 * flags in the writer's order, so any change to one function must be matched in the other.
 */
#include "items/BundleMemberBlock.h"

#include <algorithm>

#include "core/CFormat.h"
#include "model/DataBlockReader.h"

namespace Brisol {

void WriteBundleMemberBlock(std::string& out, const BundleMemberBlock& block)
{
    const auto bit = [](bool flag) { return flag ? 1 : 0; };
    out += CFormat(" %d %d %d %d\n", bit(block.memberLegend), bit(block.memberNameAsLegend), bit(block.active),
                   bit(block.hideMembers));
    out += CFormat("  %d %d %d\n", bit(block.closed), bit(block.curved), bit(block.split));
    out += CFormat(" %d\n", static_cast<int>(block.memberIds.size()));
    for (const int id : block.memberIds) {
        out += CFormat(" %d", id);
    }
    out += '\n';
}

bool ReadBundleMemberBlock(QoTextFile& file, BundleMemberBlock& block)
{
    DataBlockReader reader(file, "MultipointBundling");
    // The flags are read straight into `block`, so the flags read before a failure stay set in it.
    for (bool* flag : {&block.memberLegend, &block.memberNameAsLegend, &block.active, &block.hideMembers,
                       &block.closed, &block.curved, &block.split}) {
        if (!reader.ReadFlag(*flag)) {
            return reader.Fail();
        }
    }
    int count = 0;
    // Bounding the count also bounds the reserve below, so a bad count cannot request a huge
    // allocation.
    if (!reader.ReadNumber(count) || count < 0 || count > kMaxBundleMembers) {
        return reader.Fail();
    }
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (!reader.ReadNumber(id)) {
            return reader.Fail();
        }
        ids.push_back(id);
    }
    // The ids are collected in a local vector and moved in only after all of them were read.
    block.memberIds = std::move(ids);
    return true;
}

void RemoveRepeatedIds(std::vector<int>& ids)
{
    std::vector<int> kept;
    kept.reserve(ids.size());
    for (const int id : ids) {
        // Each id is compared with every id kept so far, so the first occurrence wins: 4 7 4 2 7
        // becomes 4 7 2.
        if (std::find(kept.begin(), kept.end(), id) == kept.end()) {
            kept.push_back(id);
        }
    }
    ids = std::move(kept);
}

}  // namespace Brisol
