#pragma once
// The Item Bundler's own lines of its data-file block (its flags, the polyline flags it hands to
// its members and the member ids) and the removal of repeated member ids. The point-item body
// follows the lines.
#include <string>
#include <vector>

namespace Brisol {

class QoTextFile;

struct BundleMemberBlock {
    bool memberLegend = false;
    bool memberNameAsLegend = true;
    bool active = true;
    bool hideMembers = true;
    bool closed = false;
    bool curved = false;
    bool split = false;
    std::vector<int> memberIds;
};

// Most member ids a block may list; a larger (or negative) count is a read error.
inline constexpr int kMaxBundleMembers = 100000;

void WriteBundleMemberBlock(std::string& out, const BundleMemberBlock& block);
// False, with the load's first read error recorded, when a number is missing or the member count
// is out of range. The ids are taken only when the whole block was read.
bool ReadBundleMemberBlock(QoTextFile& file, BundleMemberBlock& block);

// Removes every id equal to an earlier one; the order of the rest is kept.
void RemoveRepeatedIds(std::vector<int>& ids);

}  // namespace Brisol
