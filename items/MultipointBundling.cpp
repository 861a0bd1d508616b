/*
 * A bundler item keeps a list of member ids and, while active, pushes its own style onto those
 * members; it builds no points, runs or summary of its own. Prepare only builds the number format
 * and drops repeated ids. WriteBody and ReadBody both handle the member block before the inherited
 * point data, so the two must keep the same order. ApplyItemBundlers walks the diagram's items
 * from back to front, so the bundler applied last, the one nearest the front, decides what a
 * shared member gets.
 */
#include "items/MultipointBundling.h"

#include <new>

#include "items/BundleMemberBlock.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

MultipointBundle::MultipointBundle() = default;
MultipointBundle::~MultipointBundle() = default;

bool MultipointBundle::Prepare(GraphBitmap& /*renderer*/, ChromaticityFigure& diagram, int /*nesting*/,
                               bool /*force*/)
{
    workingScaleType = scaleType;
    BuildNumberFormat(diagram);
    // Each member id is left once, so ItemReferences hands out one pointer per member.
    RemoveRepeatedIds(memberIds);
    // Base preparation is skipped entirely, so no points or runs exist; only the mark flag is
    // raised.
    canDrawMarks = true;
    return true;
}

void MultipointBundle::WriteTag(std::string& out) const
{
    out += "MULTIPOINT_BUNDLE\n";
}

void MultipointBundle::WriteBody(std::string& out) const
{
    // The field order here must match what ReadBundleMemberBlock expects, since ReadBody reads the
    // block back before the point data.
    WriteBundleMemberBlock(out, {memberLegend, memberNameAsLegend, active, hideMembers, closed, curved, split,
                                 memberIds});
    PointChromaData::WriteBody(out);
}

bool MultipointBundle::ReadBody(QoTextFile& file)
{
    BundleMemberBlock block;
    // On a failed block read nothing of the item is changed and the point data is not read.
    if (!ReadBundleMemberBlock(file, block)) {
        return false;
    }
    memberLegend = block.memberLegend;
    memberNameAsLegend = block.memberNameAsLegend;
    active = block.active;
    hideMembers = block.hideMembers;
    closed = block.closed;
    curved = block.curved;
    split = block.split;
    memberIds = std::move(block.memberIds);
    return PointChromaData::ReadBody(file);
}

bool MultipointBundle::WriteSummary(ChromaDataSummaryConv& /*summary*/, GraphBitmap& /*renderer*/,
                                    std::string& /*text*/)
{
    return false;
}

std::unique_ptr<ColorPlotData> MultipointBundle::Clone() const
{
    // With nothrow allocation a failed new leaves the pointer empty, and the empty pointer is
    // returned to the caller.
    std::unique_ptr<MultipointBundle> copy(new (std::nothrow) MultipointBundle);
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

const char* MultipointBundle::GetKindName() const
{
    return "MultiBundling";
}

ItemKind MultipointBundle::GetKind() const
{
    return ItemKind::MultiBundle;
}

int MultipointBundle::GetSummaryItemNames(std::vector<std::string>& names) const
{
    names.clear();
    // An empty name list with -1 means the item offers no summary entries.
    return -1;
}

std::vector<int*> MultipointBundle::ItemReferences()
{
    // The pointers point into memberIds and stay valid only while that vector is not resized or
    // reassigned.
    std::vector<int*> references;
    references.reserve(memberIds.size());
    for (int& id : memberIds) {
        references.push_back(&id);
    }
    return references;
}

void MultipointBundle::SetDefaults()
{
    memberIds.clear();
}

void MultipointBundle::CopyFrom(const MultipointBundle& source)
{
    // A self copy would be a no-op, so it returns early.
    if (&source == this) {
        return;
    }
    memberIds = source.memberIds;
    hideMembers = source.hideMembers;
    active = source.active;
    memberLegend = source.memberLegend;
    memberNameAsLegend = source.memberNameAsLegend;
    Multipoint_PlotData::CopyFrom(source);
}

void MultipointBundle::ApplyTo(Multipoint_PlotData& member) const
{
    member.CopyStyle(*this);
    member.label.CopySettings(label);
    member.plot = plot;
    member.legend = memberLegend;
    member.nameAsLegend = memberNameAsLegend;
    member.closed = closed;
    member.curved = curved;
    member.split = split;
}

void ApplyItemBundlers(ChromaticityFigure& diagram)
{
    // Reverse order makes bundlers nearer the front apply later and overwrite earlier ones.
    for (auto it = diagram.items.rbegin(); it != diagram.items.rend(); ++it) {
        const auto* bundler = dynamic_cast<const MultipointBundle*>(it->get());
        // The kind check also rejects objects that cast to MultipointBundle but report another
        // kind.
        if (bundler == nullptr || bundler->GetKind() != ItemKind::MultiBundle || !bundler->active) {
            continue;
        }
        for (const int id : bundler->memberIds) {
            ColorPlotData* item = diagram.FindItemById(id);
            if (item == nullptr) {
                continue;
            }
            switch (item->GetKind()) {
            case ItemKind::Multipoint:
            case ItemKind::Overlap:
            case ItemKind::ColorDifference:
            case ItemKind::MultiExtend:
                // The kind alone is not trusted; the cast must also succeed before the style is
                // applied.
                if (auto* member = dynamic_cast<Multipoint_PlotData*>(item)) {
                    bundler->ApplyTo(*member);
                }
                break;
            default:
                break;
            }
        }
    }
}

}  // namespace Brisol
