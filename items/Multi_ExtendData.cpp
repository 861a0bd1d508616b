// The Multipoint Data Transformation item: the source's points adapted to another white.
#include <algorithm>
#include <new>

#include "core/CFormat.h"
#include "items/ExtendPlotItem.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

Multi_ExtendData::Multi_ExtendData() = default;

Multi_ExtendData::~Multi_ExtendData() = default;

const char* Multi_ExtendData::GetKindName() const
{
    return "Multi_Extend";
}

ItemKind Multi_ExtendData::GetKind() const
{
    return ItemKind::MultiExtend;
}

std::unique_ptr<ColorPlotData> Multi_ExtendData::Clone() const
{
    // The nothrow allocation makes Clone return null instead of throwing when memory runs out.
    auto copy = std::unique_ptr<Multi_ExtendData>(new (std::nothrow) Multi_ExtendData());
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

void Multi_ExtendData::CopyFrom(const Multi_ExtendData& source)
{
    // A self-copy is skipped, so the base copy never reads from an object while overwriting it.
    if (&source == this) {
        return;
    }
    Multipoint_PlotData::CopyFrom(source);
    CopySourceSettings(source);
}

void Multi_ExtendData::SetDefaults()
{
    Multipoint_PlotData::SetDefaults();
    ResetSourceSettings();
}

int Multi_ExtendData::GetSummaryItemNames(std::vector<std::string>& names) const
{
    names.clear();
    names.emplace_back(" Multipoint S1 ");
    names.emplace_back(" Multipoint S2 ");
    return -1;
}

void Multi_ExtendData::TakeSourceStyle(const Multipoint_PlotData& source)
{
    // Only the display style is taken from the source; this item's point coordinates come from the
    // transformation or copy that follows.
    defaultPoint = source.defaultPoint;
    closed = source.closed;
    curved = source.curved;
    split = source.split;
    interpolation = source.interpolation;
}

bool Multi_ExtendData::TransformSourcePoints(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    // sourceId must name a Multipoint item for this cast to hold. A missing source or a failed
    // Bradford matrix leaves this item with no points.
    auto* source = static_cast<Multipoint_PlotData*>(FindReferencedItem(diagram, sourceId));
    if (source == nullptr || !BuildBradfordMatrix(sourceWhite, targetWhite, whiteForm)) {
        AllocatePoints(0);
        return false;
    }
    TakeSourceStyle(*source);
    // Output is kept in XYZ so that adapted tristimulus values can be stored. The 2D forms are
    // promoted to their 3D counterparts, while ellipses stay in x, y.
    scaleType = workingScaleType = kScaleXyz;
    switch (source->dataForm) {
    case MultipointDataForm::Point2D:
    case MultipointDataForm::Point2DValue:
        dataForm = source->dataForm == MultipointDataForm::Point2D ? MultipointDataForm::Point3D
                                                                    : MultipointDataForm::Point3DValue;
        // For the promoted forms the null marker is set to -1 in all three components.
        defaultPoint.s[0] = defaultPoint.s[1] = defaultPoint.s[2] = -1.0;
        break;
    case MultipointDataForm::Point3D:
    case MultipointDataForm::Point3DValue:
        dataForm = source->dataForm;
        break;
    case MultipointDataForm::Point2DEllipse:
        dataForm = source->dataForm;
        scaleType = workingScaleType = kScaleXy;
        break;
    }
    // The output capacity is the source's stored count. Runs and separators are written only while
    // i stays below it.
    const int capacity = source->StoredCount();
    AllocatePoints(capacity);

    // The source's runs in XYZ, prepared and taken in the x,y plane.
    const int outputBefore = renderer.OutputScaleType();
    // The output scale is switched only around the source's preparation and is restored before any
    // early return, even when preparation fails.
    renderer.SetOutputScaleType(kScaleXy);
    int outlineType = -1;
    std::vector<std::vector<ColorTriple>> runs;
    if (source->Prepare(renderer, diagram, nesting, true)) {
        runs = source->BuildValueOutline(renderer, diagram, outlineType, false);
    }
    renderer.SetOutputScaleType(outputBefore);
    // An outline that is not in XYZ, or that has no runs, empties the item.
    if (outlineType != kScaleXyz || runs.empty()) {
        AllocatePoints(0);
        return false;
    }

    // Each run's values are those of the source's non-null points in order: walking the source's
    // points alongside keeps every node's own data, whatever nulls lie before or between runs.
    const bool ellipses = dataForm == MultipointDataForm::Point2DEllipse;
    // i writes into this item's points and j reads the source's points. j skips the source's null
    // points so that each run node pairs with the source point it came from.
    const int sourceCount = std::min(source->preparedCount, capacity);
    int i = 0;
    int j = 0;
    for (std::size_t run = 0; run < runs.size() && i < capacity; ++run) {
        // A null point, a copy of the default point, is written between runs so the runs stay
        // separated. In XYZ its first three values are also copied into s[4] to s[6].
        if (run > 0) {
            MultipointPoint& separator = points[static_cast<std::size_t>(i++)];
            separator = defaultPoint;
            if (scaleType == kScaleXyz) {
                std::copy_n(defaultPoint.s.begin(), 3, separator.s.begin() + 4);
            }
        }
        for (const ColorTriple& node : runs[run]) {
            while (j < sourceCount && source->IsNullPoint(j)) {
                ++j;
            }
            if (i >= capacity || j >= sourceCount) {
                break;
            }
            MultipointPoint& point = points[static_cast<std::size_t>(i++)];
            // Copying the whole source point keeps its other fields; only the coordinates are
            // overwritten below.
            point = source->points[static_cast<std::size_t>(j++)];
            ColorTriple xyz = node;
            TransformByAdaptation(xyz);
            if (ellipses) {
                // Ellipse points keep x, y chromaticity. For example, XYZ (0.95, 1.0, 1.09) has a
                // sum of 3.04, giving x = 0.3125 and y ≈ 0.3289. A zero sum turns the point into a
                // null point.
                const double sum = xyz.first + xyz.second + xyz.third;
                if (sum == 0.0) {
                    point = defaultPoint;
                } else {
                    point.s[0] = xyz.first / sum;
                    point.s[1] = xyz.second / sum;
                }
            } else {
                // The other forms store the adapted XYZ values in s[4], s[5] and s[6].
                point.s[4] = xyz.first;
                point.s[5] = xyz.second;
                point.s[6] = xyz.third;
            }
        }
        // The next run starts after the nulls that ended this one.
    }
    // Unused capacity is dropped, and every written point, separators included, counts as
    // prepared.
    points.resize(static_cast<std::size_t>(i));
    preparedCount = i;
    return true;
}

bool Multi_ExtendData::TransformSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    return TransformSourcePoints(renderer, diagram, nesting);
}

void Multi_ExtendData::TakeSourceValues(ChromaticityFigure& diagram)
{
    // The same cast rule applies as in TransformSourcePoints. Here the points are copied as they
    // are, without adaptation.
    auto* source = static_cast<Multipoint_PlotData*>(FindReferencedItem(diagram, sourceId));
    if (source == nullptr) {
        AllocatePoints(0);
        return;
    }
    TakeSourceStyle(*source);
    dataForm = source->dataForm;
    points = source->points;
    preparedCount = source->StoredCount();
}

bool Multi_ExtendData::WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text)
{
    // Without a diagram, or when the source has gone, nothing is written and the result is false.
    if (summary.diagram == nullptr || FindReferencedItem(*summary.diagram, sourceId) == nullptr) {
        return false;
    }
    ChromaticityFigure& diagram = *summary.diagram;
    const ColorPlotData& source = *FindReferencedItem(diagram, sourceId);
    // The source and Bradford lines appear only when the diagram's summary mode is 0.
    const auto full = [&](const std::string& piece) {
        if (diagram.summaryMode == 0) {
            diagram.AppendSummaryText(text, piece);
        }
    };
    full(CFormat("\t\tSource Data :\tNo.%d\t%s\n", sourceId, source.name.c_str()));
    // Only the chromaticity white form is summarised in full. Any other form stops after the
    // source line and returns false.
    if (whiteForm != WhiteForm::Chromaticity) {
        return false;
    }
    // Each %.15g is swapped for the item's number format before formatting, so the white points
    // print like the item's other numbers.
    const std::string pattern = ApplyNumberFormat("\t\tBradford Transform\t%.15g\t%.15g\t--->\t%.15g\t%.15g\n");
    full(CFormat(pattern.c_str(), sourceWhite[0], sourceWhite[1], targetWhite[0], targetWhite[1]));
    // The base Multipoint summary follows these lines and supplies the result.
    return Multipoint_PlotData::WriteSummary(summary, renderer, text);
}

}  // namespace Brisol
