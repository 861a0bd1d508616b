/*
 * Gives point items their default drawing style, picks the drawing mode during preparation, and
 * supplies the base versions of the point-item operations, most of which build or report nothing.
 * Style is copied field by field, with the marker cloned so each item owns its own. A clone takes
 * the base data first and the style second. Polygon areas take a linear path for outlines that are
 * convex and go round once, and otherwise sum the triangles of a triangulation.
 */
#include "model/PointChromaData.h"

#include <algorithm>
#include <cmath>

#include "core/CFormat.h"
#include "core/MultiTriangle2D.h"
#include "core/SaturatedInt.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

// SetStyleDefaults leaves the centre-mono, CIELAB-clip and intra-space flag 1 settings alone, so
// they are set here after it. SetDefaults relies on this to keep them.
PointChromaData::PointChromaData()
{
    legend = true;
    scaleType = 0;
    SetStyleDefaults();
    fillSettings.centreMonoColour = false;
    fillSettings.cielabClip = false;
    intraFlag1 = true;
}

PointChromaData::~PointChromaData() = default;

void PointChromaData::SetStyleDefaults()
{
    scaleType = 0;
    closedOutline = false;
    digitsValue = 5;
    lineShown = true;
    lineWidth = 7.0;
    lineColour = 0x808080;
    lineColourFromMarker = false;
    lineStyle = 0;
    lineOverlay = 0.0;
    shadow1 = 0;
    shadow2 = 0;
    areaPainted = false;
    fillKind = ItemFillKind::Solid;
    fillSettings.gridPosition = GridPosition::OnChroma;
    fillSettings.gridTransparency = 0.2;
    fillSettings.transmittance = 0.0;
    fillSettings.centreWhity = false;
    fillSettings.mixRatio = 0;
    fillSettings.density = 1.0;
    fillSettings.paintGain = 0;
    fillSettings.paintGainMinimum = -2;
    fillSettings.paintGainMaximum = 2;
    fillSettings.shadeColours = {{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}};
    fillSettings.areaColour = 255;
    intraReference = IntraSpaceReference::Default;
    intraFlag0 = true;
    intraFlag2 = false;
    // A new circle marking replaces whatever marker the item had, which keeps the marker non-null
    // after every reset.
    marker = std::make_unique<PlotCircleMarking>();
}

void PointChromaData::SetDefaults()
{
    // The fill settings' centre-mono and CIELAB-clip flags and the intra-space flag 1 stay.
    SetStyleDefaults();
}

bool PointChromaData::Prepare(GraphBitmap& /*renderer*/, ChromaticityFigure& diagram, int /*nesting*/, bool /*force*/)
{
    BuildNumberFormat(diagram);
    // The checks run in order. Mode 2 needs both shadows below 1 and a positive overlay, and it
    // wins even with a non-zero transmittance: shadows 0 and 0, overlay 0.5 and transmittance 0.3
    // give mode 2. Mode 1 takes the other cases with a transmittance or a positive shadow.
    if (shadow1 < 1 && shadow2 < 1 && lineOverlay > 0.0) {
        drawingMode = 2;
    } else if (transmittance != 0.0 || shadow1 > 0 || shadow2 > 0) {
        drawingMode = 1;
    } else {
        drawingMode = 0;
    }
    return true;
}

bool PointChromaData::WriteSummary(ChromaDataSummaryConv& /*summary*/, GraphBitmap& /*renderer*/, std::string& /*text*/)
{
    return true;
}

std::unique_ptr<ColorPlotData> PointChromaData::Clone() const
{
    auto copy = std::make_unique<PointChromaData>();
    // Base data first, then the style. CopyStyle does not take the adaptation matrix, so the
    // copy's own matrix is sized 3 by 3 here.
    copy->CopyFrom(*this);
    copy->CopyStyle(*this);
    copy->adaptation.SetSize(3, 3);
    return copy;
}

const char* PointChromaData::GetKindName() const
{
    return "BASE FORM";
}

ItemKind PointChromaData::GetKind() const
{
    return ItemKind::PointBase;
}

int PointChromaData::GetMarkMargin(const GraphBitmap& renderer) const
{
    const double s = renderer.SizeScale();
    int a = 0;
    if (lineShown) {
        // A quarter of the width (capped at 200, rounded up) times the scale is floored, then 15
        // scaled units are added: width 7 at scale 1 gives floor(1.99999) + 15 = 16.
        a = SaturatedInt(std::floor((std::min(lineWidth, 200.0) + 0.99999) * 0.25 * s) + 15.0 * s);
    }
    int b = 0;
    if (marker->visible) {
        // Size 5 at scale 1 gives m = 5.5, floored to 5, and floor(12.5) = 12. A scaled size below
        // 1 counts as 1, so a visible marker reaches at least 2.
        const double m = marker->size * s + 0.5;
        // Two and a half marker sizes, whole; saturated for a size beyond an int's range.
        b = SaturatedInt(std::floor((m < 1.0 ? 1.0 : std::floor(m)) * 2.5));
    }
    return std::max(a, b);
}

void PointChromaData::CopyStyle(const PointChromaData& source)
{
    if (&source == this) {
        return;
    }
    digitsValue = source.digitsValue;
    lineShown = source.lineShown;
    lineColourFromMarker = source.lineColourFromMarker;
    lineWidth = source.lineWidth;
    lineStyle = source.lineStyle;
    lineColour = source.lineColour;
    lineOverlay = source.lineOverlay;
    shadow1 = source.shadow1;
    shadow2 = source.shadow2;
    transmittance = source.transmittance;
    areaPainted = source.areaPainted;
    fillKind = source.fillKind;
    fillSettings = source.fillSettings;
    intraReference = source.intraReference;
    intraFlag0 = source.intraFlag0;
    intraFlag1 = source.intraFlag1;
    intraFlag2 = source.intraFlag2;
    closedOutline = source.closedOutline;
    // Each item gets its own clone of the marker; the label, summary flags and adaptation matrix
    // are not taken.
    marker = source.marker->Clone();
}

int PointChromaData::SegmentColour() const
{
    if (!lineColourFromMarker) {
        return lineColour;
    }
    return marker->paintMode == MarkerPaintMode::Fill ? marker->fillColour : marker->outlineColour;
}

std::unique_ptr<CpsNode2DList> PointChromaData::BuildOutline()
{
    return nullptr;
}

std::vector<std::vector<ColorTriple>> PointChromaData::BuildValueOutline(GraphBitmap& /*renderer*/,
                                                                          ChromaticityFigure& /*diagram*/,
                                                                          int& /*outlineType*/, bool /*dedupe*/)
{
    return {};
}

void PointChromaData::BuildPolylines(GraphBitmap& /*renderer*/) {}

bool PointChromaData::CheckReferences(ChromaticityFigure& /*diagram*/, std::vector<int>& visited)
{
    if (std::find(visited.begin(), visited.end(), staticId) != visited.end()) {
        return false;
    }
    visited.push_back(staticId);
    return true;
}

double PointChromaData::GetTotalArea(bool& valid)
{
    valid = false;
    return 0.0;
}

int PointChromaData::ExportPolylinesText(int type, std::string& text) const
{
    int rows = 0;
    for (std::size_t run = 0; run < polylines.size(); ++run) {
        if (run > 0) {
            // Each run after the first is preceded by a separator row: two zeros for
            // chromaticity-plane types, three minus ones otherwise. Separators are not counted,
            // and an empty run still gets one.
            text += IsChromaticityPlane(type) ? "0\t0\n" : "-1\t-1\t-1\n";
        }
        for (const Point2D& p : polylines[run].points) {
            if (type == 5 || type == 6) {
                text += CFormat("0\t%.17g\t%.17g\n", p.x, p.y);
            } else if (type == 8 || type == 9) {
                // Types 8 and 9 write polar rows: the angle in degrees moved into 0 to 360, then
                // the radius and a zero. The point (0, -1) gives 270, 1, 0.
                double angle = std::atan2(p.y, p.x) * 57.29577951308232;
                if (angle < 0.0) {
                    angle += 360.0;
                }
                text += CFormat("%.17g\t%.17g\t0\n", angle, std::sqrt(p.x * p.x + p.y * p.y));
            } else {
                text += CFormat("%.17g\t%.17g\n", p.x, p.y);
            }
            ++rows;
        }
    }
    return rows;
}

void PointChromaData::BuildPointArrays()
{
    workPolygon.clear();
    workNodes.clear();
    workNodeCount2 = 0;
}

std::unique_ptr<CpsNode2DList> PointChromaData::MakeOutlineList(bool close) const
{
    auto list = std::make_unique<CpsNode2DList>();
    for (const value2DPointArray& run : polylines) {
        // The test counts raw points before merging, so a run of three equal points still yields a
        // chain, of one point.
        if (run.Count() <= 2) {
            continue;
        }
        std::vector<Point2D> points;
        points.reserve(run.points.size());
        for (const Point2D& p : run.points) {
            if (points.empty() || !(points.back() == p)) {
                points.push_back(p);
            }
        }
        // Only one closing point is dropped: (0,0), (1,0), (1,1), (0,0) with close gives a
        // three-point chain.
        if (close && points.size() > 1 && points.back() == points.front()) {
            points.pop_back();
        }
        auto chain = std::make_unique<CpsNode2D>();
        for (const Point2D& p : points) {
            chain->Append(p.x, p.y);
        }
        list->Add(std::move(chain));
    }
    return list;
}

double ComputeNodePolygonArea(const CpsNode2D* chain)
{
    if (chain == nullptr || chain->IsEmpty()) {
        return 0.0;
    }
    const std::unique_ptr<MultiTriangle2D> triangles = MultiTriangle2D::Triangulate(*chain);
    double area = 0.0;
    for (int i = 0; triangles != nullptr && i < triangles->Count(); ++i) {
        area += (*triangles)[i].Area();
    }
    return area;
}

namespace {

// The area of an outline that is convex and goes round once (every turn one way or straight on),
// which is what its triangulation adds up to, in time linear in its points; false for any other
// outline. A point repeated in a row (a closed outline repeats its first point at its end) is one
// corner: an edge of no length has no direction.
bool ConvexOutlineArea(const std::vector<Point2D>& points, double& area)
{
    std::vector<Point2D> outline;
    outline.reserve(points.size());
    for (const Point2D& p : points) {
        if (outline.empty() || !(outline.back() == p)) {
            outline.push_back(p);
        }
    }
    // The closing repeat of the first point is removed, so A B C A counts as three corners.
    while (outline.size() > 1 && outline.back() == outline.front()) {
        outline.pop_back();
    }
    const std::size_t n = outline.size();
    if (n < 3) {
        return false;
    }
    int sign = 0;
    double turning = 0.0;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point2D& a = outline[i];
        const Point2D& b = outline[(i + 1) % n];
        const Point2D& c = outline[(i + 2) % n];
        const double ux = b.x - a.x;
        const double uy = b.y - a.y;
        const double vx = c.x - b.x;
        const double vy = c.y - b.y;
        const double cross = ux * vy - uy * vx;
        // A straight-on corner (zero cross product) sets no turn direction, but its angle still
        // enters the turning sum. That angle is 0 for straight on and pi for a reversal, which
        // then fails the once-round test.
        if (cross != 0.0) {
            const int turn = cross > 0.0 ? 1 : -1;
            if (sign != 0 && turn != sign) {
                return false;
            }
            sign = turn;
        }
        turning += std::atan2(cross, ux * vx + uy * vy);
        // Shoelace term. The unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, and
        // its four quarter turns make 2 pi, so its area is 1.
        twiceArea += a.x * b.y - b.x * a.y;
    }
    constexpr double kOnceRound = 2.0 * 3.14159265358979323846;
    // Rejected are outlines with all corners on one line (no sign), an overflowing sum, or a total
    // turning other than one full turn within 1e-6. A five-pointed star drawn point to point is
    // one such case: its turns all agree but make two turns.
    if (sign == 0 || !std::isfinite(twiceArea) || std::abs(std::abs(turning) - kOnceRound) > 1e-6) {
        return false;
    }
    area = std::abs(twiceArea) / 2.0;
    return true;
}

}  // namespace

double ComputePointArrayArea(const value2DPointArray& run)
{
    // Below two points the area is 0. Every other run tries the convex path first and otherwise
    // triangulates a chain of all its points, repeats included.
    if (run.Count() < 2) {
        return 0.0;
    }
    double convexArea = 0.0;
    if (ConvexOutlineArea(run.points, convexArea)) {
        return convexArea;
    }
    CpsNode2D chain;
    for (const Point2D& p : run.points) {
        chain.Append(p.x, p.y);
    }
    return ComputeNodePolygonArea(&chain);
}

}  // namespace Brisol
