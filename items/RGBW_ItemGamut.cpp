// Preparation of the RGBW item: references, colour systems, the constant-lightness slice, the
// labelled nodes, the drawn runs, the slice outline and the gamut area.
#include <algorithm>
#include <cmath>

#include "core/CFormat.h"
#include "core/ColorFormulas.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "items/RgbwLightness.h"
#include "items/RgbwTriple.h"
#include "model/ChromaticityFigure.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Prepares the RGBW item for drawing. It resolves a reference item, sets up the colour engines,
// and builds the labelled nodes, the runs and the constant-lightness outline. Prepare drives the
// order: reference values are copied in first, then the primaries are computed and loaded into the
// engines. After that, BuildGamutPolygon fills nodes and sides and BuildPolylines builds the runs,
// which in chromaticity planes read those nodes. In Lab slice mode, WalkEdge traces each triangle
// edge at one luminance, and OrderOutlineByAngle sorts those points around their a*b* centre into
// workPolygon. Prepare's flags tell the draw code whether marks, lines and area can be drawn.
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kTwoPi = 6.283185307179586;
// Two sorted angles, in degrees, that are closer than this count as one outline point.
constexpr double kDuplicateAngle = 1e-5;
// Points per triangle side on a chromaticity output plane; the next constant gives the count for
// other output systems.
constexpr int kTriangleStepsChromaticity = 2;
constexpr int kTriangleStepsSolid = 100;
// Node labels, indexed like the primaries R, G, B and the white.
constexpr char kLabels[] = {'R', 'G', 'B', 'W'};

// Callers use types 3 to 9 to choose three-component triples over pairs.
bool IsThreeDimensionalArea(int scaleType)
{
    return scaleType >= 3 && scaleType <= 9;
}

}  // namespace

// Sorts by ascending angle. The sort is stable, so points with equal angles keep their walk order;
// a negative count sorts nothing.
void SortPointKeyAngles(PointKeyAngle* points, int count)
{
    std::stable_sort(points, points + std::max(0, count),
                     [](const PointKeyAngle& a, const PointKeyAngle& b) { return a.angle < b.angle; });
}

// Fills the item's typed values from the item named by referenceId. Returns false when that item
// is missing or is neither a multipoint nor an RGBW item. A multipoint source gives only a white;
// an RGBW source gives all four values and its working scale type.
bool RGBW_PlotData::TakeReference(GraphBitmap& renderer, ChromaticityFigure& diagram)
{
    ColorPlotData* source = diagram.FindItemById(referenceId);
    if (source == nullptr) {
        return false;
    }
    const ItemKind kind = source->GetKind();
    if (kind != ItemKind::Multipoint && kind != ItemKind::Rgbw) {
        return false;
    }
    // Every typed value goes, pairs and triples alike: the working scale type may still be the one
    // of no preparation or of another input system, and the reference may change the input system.
    pairs.fill({});
    triples.fill({});
    if (kind == ItemKind::Multipoint) {
        TakeMultipointWhite(renderer, diagram, static_cast<Multipoint_PlotData&>(*source));
    } else {
        const auto& rgbw = static_cast<const RGBW_PlotData&>(*source);
        if (IsThreeDimensionalArea(rgbw.workingScaleType)) {
            std::copy_n(rgbw.triples.begin(), 4, triples.begin());
        } else {
            std::copy_n(rgbw.pairs.begin(), 4, pairs.begin());
        }
        scaleType = rgbw.workingScaleType;
    }
    // The copied values are loaded only after scaleType has been taken from the source.
    LoadInputs();
    return true;
}

// Takes the white from the first point of a prepared multipoint item. If preparation fails or no
// point exists, the typed values stay cleared and the scale type stays unchanged.
void RGBW_PlotData::TakeMultipointWhite(GraphBitmap& renderer, ChromaticityFigure& diagram, Multipoint_PlotData& source)
{
    if (!source.Prepare(renderer, diagram, 0, false)) {
        return;
    }
    if (IsThreeDimensionalArea(source.workingScaleType)) {
        // The first point in tristimulus values (or in the relative space the item keeps).
        int outlineType = kScaleXyz;
        // BuildValueOutline can report another type through outlineType, and that type becomes
        // this item's scale type.
        const auto chains = source.BuildValueOutline(renderer, diagram, outlineType, false);
        if (!chains.empty() && !chains.front().empty()) {
            scaleType = outlineType;
            triples[kWhite] = chains.front().front();
        }
        return;
    }
    // The first point of the drawn runs, in the coordinates of the current area.
    const std::unique_ptr<CpsNode2DList> list = source.BuildOutline();
    // The first node must exist and not be empty. Its coordinates are in the source's area type,
    // which becomes this item's scale type.
    if (list != nullptr && list->Count() > 0 && !(*list)[0].IsEmpty()) {
        scaleType = source.areaScaleType;
        pairs[kWhite] = Point2D{(*list)[0].x, (*list)[0].y};
    }
}

// Returns false when the reference, the base preparation, the diagram binding or the plottability
// check fails. On success the can-draw flags follow the built runs. In legend sample mode no
// geometry is built and the flags stay false.
bool RGBW_PlotData::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force)
{
    sliceMode = false;
    fallbackUsed = false;
    gamutValid = false;
    workPolygon.clear();
    if (referenceId >= 0 && !TakeReference(renderer, diagram)) {
        return false;
    }
    // Number format, error text and the nesting limit.
    if (!ColorPlotData::Prepare(renderer, diagram, nesting, force)) {
        return false;
    }
    // The point base is prepared one nesting level deeper.
    PointChromaData::Prepare(renderer, diagram, nesting + 1, force);
    // Cleared here so that every return below this point leaves nothing drawable unless the runs
    // are built.
    canDrawMarks = canDrawLines = canPaintArea = false;
    label.sameColourValue = (label.leadLine || label.box) ? label.leadColour : lineColour;

    blockSize = renderer.PaintBlockSize();
    workingScaleType = scaleType;
    if (!BindDiagram(renderer, diagram)) {
        return false;
    }
    ColorTriple r, g, b, w, k;
    const int wst = workingScaleType;
    if (IsChromaticityPlane(wst) || wst == kScaleXyz) {
        // A failed computation leaves the base engine's RGB system as it was: zero primaries would
        // make it singular. The error text tells why.
        if (ComputePrimariesXYZ(r, g, b, w, k)) {
            baseEngine.SetRgbPrimaries(r, g, b, k);
        }
    }
    const int out = renderer.OutputScaleType();
    // HSV outputs leave the engine's RGB system as it is. Otherwise intraReference chooses whose
    // system is copied: by default Lab and LCh outputs take the area's system and all other
    // outputs take the item's.
    if (out != kScaleHsvCone && out != kScaleHsvCylinder) {
        switch (intraReference) {
        case IntraSpaceReference::Default:
            engine.CopyRgbSystem(out == kScaleLab || out == kScaleLch ? renderer.Engine() : baseEngine);
            break;
        case IntraSpaceReference::GraphArea:
            engine.CopyRgbSystem(renderer.Engine());
            break;
        case IntraSpaceReference::Item:
            engine.CopyRgbSystem(baseEngine);
            break;
        }
    }
    // The offset computation starts from a zero black.
    k = {};
    ComputePrimariesWithOffset(r, g, b, w, k);
    // With labPlot, Lab and LCh outputs use the item's computed white as the reference white in
    // both engines.
    if (labPlot && (out == kScaleLab || out == kScaleLch)) {
        engine.SetWhiteXyz(w);
        baseEngine.SetWhiteXyz(w);
    }
    // The slice applies only on forced preparation, outside chromaticity planes, with a white, and
    // in a Lab area whose gain method is 1. These are the same tests UsesLabSliceFill makes.
    if (force && !IsChromaticityPlane(out) && engine.HasWhite() && areaScaleType == kScaleLab && areaGainMethod == 1) {
        const double lightness = renderer.Engine().FixedLightness();
        if (lightness > 0.0) {
            const double whiteY = baseEngine.WhiteXyz().second;
            const double ratio = RatioOfLightness(lightness);
            // The slice luminance is the white's Y times the lightness ratio: a ratio of 0.2 with
            // a white Y of 100 gives 20.
            sliceLuminance = ratio * whiteY;
            // The lightness is re-derived from the luminance (a white Y of 0 keeps the ratio).
            sliceLightness = LightnessOfRatio(whiteY != 0.0 ? sliceLuminance / whiteY : ratio);
            sliceMode = true;
        } else {
            ShowMessageBox("Error :  Lightness is Zero");
        }
    }
    if (!CheckPlottable(renderer)) {
        return false;
    }
    if (renderer.LegendSampleMode()) {
        return true;
    }
    // Nodes come first, because BuildChromaticityRuns reads them.
    BuildGamutPolygon(renderer);
    BuildPolylines(renderer);
    if (polylines.empty()) {
        canDrawMarks = canDrawLines = canPaintArea = false;
    } else {
        // The first run holds the primaries; a single point gives no line.
        canDrawLines = polylines.front().Count() > 1;
        canPaintArea = closedOutline;
    }
    // The area is valid only when the first run has at least three points.
    gamutValid = gamutValid && !polylines.empty() && polylines.front().Count() >= 3;
    return true;
}

bool RGBW_PlotData::HasPrimariesForLab() const
{
    return allPrimaries;
}

// Rebuilds the labelled nodes and the triangle sides. In three-dimensional outputs the nodes carry
// XYZ and the chromaticity derived from it; otherwise they carry only xy converted from the
// working values. gamutValid requires computed primaries with all three given.
void RGBW_PlotData::BuildGamutPolygon(GraphBitmap& renderer)
{
    nodes.clear();
    sides.clear();
    nodeDimension = 0;
    ColorTriple r, g, b, w, k;
    const bool computed = ComputePrimariesXYZ(r, g, b, w, k);
    gamutValid = computed && allPrimaries;
    std::array<bool, 4> qualifies{};
    const int out = renderer.OutputScaleType();
    if (computed && IsThreeDimensionalArea(out)) {
        std::array<ColorTriple, 4> points = {r, g, b, w};
        double level = 0.0;
        const bool slice = UsesLabSliceFill(renderer);
        if (slice) {
            engine.SelectConverter(kScaleXyz, out);
            // The level is the luminance the primaries must supply once the black's Y is taken
            // off.
            level = sliceLuminance - k.second;
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!present[i]) {
                continue;
            }
            if (slice) {
                // A point below the level, or a level that is not above zero (NaN included),
                // cannot reach the slice and gets no node.
                if (!(level > 0.0) || !(points[i].second >= level)) {
                    continue;
                }
                // The point is scaled along its own direction to the level: a Y of 40 with a level
                // of 20 halves X, Y and Z.
                points[i] = Scale(points[i], level / points[i].second);
            }
            qualifies[i] = true;
            if (present[kBlack]) {
                // The black is added after scaling, so with a black present a sliced node's Y
                // returns to the slice luminance.
                points[i] = Add(points[i], k);
            }
            Node node;
            node.threeDimensional = true;
            node.X = points[i].first;
            node.Y = points[i].second;
            node.Z = points[i].third;
            const double sum = node.X + node.Y + node.Z;
            // A zero sum leaves x and y at the node's defaults.
            if (sum != 0.0) {
                node.x = node.X / sum;
                node.y = node.Y / sum;
            }
            node.label = kLabels[i];
            nodes.push_back(node);
        }
        nodeDimension = 3;
    } else {
        LoadInputs();
        for (std::size_t i = 0; i < 4; ++i) {
            if (!present[i]) {
                continue;
            }
            qualifies[i] = true;
            ColorTriple point = working[i];
            // The black is added only to XYZ working values.
            if (present[kBlack] && workingScaleType == kScaleXyz) {
                point = Add(point, working[kBlack]);
            }
            const ColorTriple xy = ConvertWorking(kScaleXy, point);
            Node node;
            node.x = xy.first;
            node.y = xy.second;
            node.label = kLabels[i];
            nodes.push_back(node);
        }
    }
    // Each qualifying letter has a node, pushed just after qualifies was set, so the search always
    // finds one for the sides below.
    const auto nodeOf = [&](char letter) {
        return *std::find_if(nodes.begin(), nodes.end(), [letter](const Node& n) { return n.label == letter; });
    };
    // The sides are R-G, G-B and B-R, each kept only when both of its ends qualify; two primaries
    // give one side.
    constexpr std::array<std::array<int, 2>, 3> kSidePairs = {{{kRed, kGreen}, {kGreen, kBlue}, {kBlue, kRed}}};
    for (const auto& pair : kSidePairs) {
        const auto a = static_cast<std::size_t>(pair[0]);
        const auto c = static_cast<std::size_t>(pair[1]);
        if (qualifies[a] && qualifies[c]) {
            sides.push_back({nodeOf(kLabels[a]), nodeOf(kLabels[c])});
        }
    }
    // The outline is closed only when all three primaries are given.
    closedOutline = allPrimaries;
}

// Returns true when the Lab constant-lightness slice applies. It shows an error and returns false
// when the area's fixed lightness is not positive.
bool RGBW_PlotData::UsesLabSliceFill(const GraphBitmap& renderer) const
{
    if (IsChromaticityPlane(renderer.OutputScaleType()) || !engine.HasWhite()) {
        return false;
    }
    if (areaScaleType != kScaleLab || areaGainMethod != 1) {
        return false;
    }
    if (renderer.Engine().FixedLightness() > 0.0) {
        return true;
    }
    ShowMessageBox("Error :  Lightness is Zero");
    return false;
}

// Slice mode gives one run from the constant-luminance outline. A black, or an output that is not
// a chromaticity plane, goes through the mapped runs; otherwise the nodes' xy values are mapped
// directly.
void RGBW_PlotData::BuildPolylines(GraphBitmap& renderer)
{
    polylines.clear();
    if (renderer.LegendSampleMode()) {
        return;
    }
    if (sliceMode) {
        BuildConstantLuminanceOutline(renderer);
        if (!workPolygon.empty() && !fallbackUsed) {
            value2DPointArray run;
            run.points = workPolygon;
            // The whole polygon counts as built points.
            run.builderCount = run.Count();
            polylines.push_back(std::move(run));
        }
        return;
    }
    if (IsChromaticityPlane(renderer.OutputScaleType()) && !present[kBlack]) {
        BuildChromaticityRuns(renderer);
    } else {
        BuildMappedRuns(renderer);
    }
}

void RGBW_PlotData::BuildChromaticityRuns(GraphBitmap& renderer)
{
    engine.SelectPlaneMapper(kScaleXy, renderer.OutputScaleType());
    value2DPointArray primaries;
    bool hasWhite = false;
    for (const Node& node : nodes) {
        if (node.label == 'W') {
            hasWhite = true;
        } else if (primaries.Count() < 3) {
            primaries.points.push_back(engine.MapToPlane(node.x, node.y, 0.0));
        }
    }
    if (!primaries.points.empty()) {
        // The primaries run gets value 0 under white-only marking and 1 otherwise; the white run
        // always gets 1.
        primaries.value = whiteOnlyMarking ? 0 : 1;
        polylines.push_back(std::move(primaries));
    }
    if (hasWhite) {
        // The white is the last node, because nodes are pushed in R, G, B, W order.
        const Node& white = nodes.back();
        value2DPointArray run;
        run.points.push_back(engine.MapToPlane(white.x, white.y, 0.0));
        run.value = 1;
        polylines.push_back(std::move(run));
    }
}

// Builds runs in output coordinates from the primaries' XYZ: one run through the present
// primaries, subdivided along each side, and a single-point run for the white. kind selects the
// subdivision: 7 by default, the area gain method for Lab and LCh, and 5 for HSV or when a black
// is present. Pass-through areas reset it to 7.
void RGBW_PlotData::BuildMappedRuns(GraphBitmap& renderer)
{
    ColorTriple r, g, b, w, k;
    ComputePrimariesXYZ(r, g, b, w, k);
    const int out = renderer.OutputScaleType();
    const bool labPass = IsRelativePassThrough(areaScaleType) && (workingScaleType == kScaleLab ||
                                                                  workingScaleType == kScaleLch);
    const bool passThrough = IsRelativePassThrough(areaScaleType);
    int kind = 7;
    if (out == kScaleLab || out == kScaleLch) {
        kind = renderer.AreaGainMethod();
    } else if (out == kScaleHsvCone || out == kScaleHsvCylinder || present[kBlack]) {
        kind = 5;
    }
    int input = kScaleXyz;
    if (passThrough) {
        // Pass-through maps the working values as they are, and treats LCh as Lab.
        input = labPass ? kScaleLab : workingScaleType;
        kind = 7;
    }
    engine.SelectPlaneMapper(input, out);
    const auto map = [&](const ColorTriple& p) { return engine.MapToPlane(p.first, p.second, p.third); };

    // The given primaries in cyclic order: R, G, B; or the pair R-G, G-B or B-R.
    std::vector<ColorTriple> taken;
    for (const ColorTriple* p : {&r, &g, &b}) {
        if (IsPresent(*p)) {
            taken.push_back(*p);
        }
    }
    // R and B alone become B, R, which is the cyclic order of their side.
    if (taken.size() == 2 && !IsPresent(g)) {
        std::swap(taken[0], taken[1]);
    }
    if (taken.size() == 1) {
        value2DPointArray run;
        run.points.push_back(map(taken.front()));
        run.value = whiteOnlyMarking ? 0 : 1;
        polylines.push_back(std::move(run));
        closedOutline = false;
    } else if (taken.size() >= 2) {
        // Pass-through keeps only the vertices; otherwise each side gets 2 points on a
        // chromaticity plane and 100 elsewhere.
        const int steps =
            passThrough ? 1 : (IsChromaticityPlane(out) ? kTriangleStepsChromaticity : kTriangleStepsSolid);
        value2DPointArray run;
        const std::size_t sideCount = taken.size() == 2 ? 1 : 3;
        closedOutline = sideCount == 3;
        // Each side fills its own slots, starting at its from vertex, and three sides wrap from B
        // back to R. With 100 steps, three primaries give 300 points, and two give 100 points plus
        // the end vertex appended below.
        for (std::size_t s = 0; s < sideCount; ++s) {
            const ColorTriple& from = taken[s];
            const ColorTriple& to = taken[(s + 1) % taken.size()];
            const std::size_t at = run.points.size();
            run.points.resize(at + static_cast<std::size_t>(steps));
            if (passThrough) {
                run.points[at] = map(from);
            } else {
                SubdivideSegment(run.points.data() + at, steps, from, to, k, kind);
            }
        }
        if (sideCount == 1) {
            run.points.push_back(map(taken[1]));
        }
        run.builderCount = steps;
        run.value = whiteOnlyMarking ? 0 : 1;
        polylines.push_back(std::move(run));
    }
    // The white is shown with the black added, as a single-point run.
    if (IsPresent(w)) {
        value2DPointArray run;
        run.points.push_back(map(Add(w, k)));
        run.value = 1;
        polylines.push_back(std::move(run));
    }
}

// Adds slice points where a mix of p and q, topped up with f and offset by k, reaches the
// normalised luminance c. Along the walk the nearer end keeps weight 1 and the other end's weight
// grows toward it, so the mix sweeps from p to q. For example, t = 0.25 gives wp 1 and wq 1/3, and
// t = 0.75 gives wp 1/3 and wq 1. The walk stops once keyAngles is at capacity.
void RGBW_PlotData::WalkEdge(const ColorTriple& p, const ColorTriple& q, const ColorTriple& f, const ColorTriple& k,
                             double c)
{
    // When f has zero luminance, no weight of it can change the mix toward c.
    if (f.second == 0.0) {
        return;
    }
    for (int step = 0; step <= kEdgeWalkSteps && keyAngles.size() < static_cast<std::size_t>(kKeyAngleCapacity); ++step) {
        const double t = static_cast<double>(step) / kEdgeWalkSteps;
        double wp = 1.0;
        double wq = 1.0;
        if (1.0 - t > t) {
            wq = t / (1.0 - t);
        } else {
            wp = (1.0 - t) / t;
        }
        const double m = wp * p.second + wq * q.second;
        double wf = (c - m) / f.second;
        // Reaching c would need more than a full f, so this mix has no point at this level.
        if (wf > 1.0) {
            continue;
        }
        // The mix already exceeds c, so p and q are scaled down to reach it exactly: c = 0.5 with
        // m = 1 halves both weights.
        if (wf < 0.0) {
            if (m == 0.0) {
                continue;
            }
            wp = wp * c / m;
            wq = wq * c / m;
            wf = 0.0;
        }
        const ColorTriple point = Add(Add(Scale(p, wp), Scale(q, wq)), Add(Scale(f, wf), k));
        PointKeyAngle& record = keyAngles.emplace_back();
        record.X = point.first;
        record.Y = point.second;
        record.Z = point.third;
    }
}

// Traces the slice outline. Values are divided by Xm, Ym and Zm per component, the three triangle
// edges are walked, the scaling is undone, and the points are ordered into workPolygon.
void RGBW_PlotData::BuildConstantLuminanceOutline(GraphBitmap& renderer)
{
    workPolygon.clear();
    const double xm = renderer.Xm();
    const double ym = renderer.Ym();
    const double zm = renderer.Zm();
    const double c = (sliceLuminance - working[kBlack].second) / ym;
    // A c that is not above zero, NaN included, or a zero white Y leaves workPolygon empty.
    if (!(c > 0.0) || working[kWhite].second == 0.0) {
        return;
    }
    ColorTriple r, g, b, w, k;
    if (!ComputePrimariesXYZ(r, g, b, w, k)) {
        return;
    }
    engine.SelectPlaneMapper(kScaleXyz, renderer.OutputScaleType());
    const auto normalise = [&](const ColorTriple& t) -> ColorTriple {
        return {t.first / xm, t.second / ym, t.third / zm};
    };
    r = normalise(r);
    g = normalise(g);
    b = normalise(b);
    k = normalise(k);
    keyAngles.clear();
    keyAngles.reserve(static_cast<std::size_t>(kKeyAngleCapacity));
    // Each edge is walked with the remaining primary as the filler, so all three sides of the
    // triangle are covered.
    WalkEdge(r, g, b, k, c);
    WalkEdge(g, b, r, k, c);
    WalkEdge(b, r, g, k, c);
    // The points go back to unnormalised values before the angle sort and the plane mapping.
    for (PointKeyAngle& p : keyAngles) {
        p.X *= xm;
        p.Y *= ym;
        p.Z *= zm;
    }
    OrderOutlineByAngle(keyAngles, static_cast<int>(keyAngles.size()));
}

// Sorts the first count points by hue angle around their a*b* centre, drops near-duplicate angles,
// and maps the rest to the plane into workPolygon. Fewer than two points leave it empty. Without
// an engine white, every a* and b* is 0, so all angles are equal.
void RGBW_PlotData::OrderOutlineByAngle(std::vector<PointKeyAngle>& points, int count)
{
    workPolygon.clear();
    count = std::clamp(count, 0, static_cast<int>(points.size()));
    if (count < 2) {
        return;
    }
    const auto n = static_cast<std::size_t>(count);
    std::vector<double> as(n, 0.0);
    std::vector<double> bs(n, 0.0);
    if (engine.HasWhite()) {
        const ColorTriple& white = engine.WhiteXyz();
        for (std::size_t i = 0; i < n; ++i) {
            const ColorTriple lab =
                XyzRatioToLab(points[i].X / white.first, points[i].Y / white.second, points[i].Z / white.third);
            as[i] = lab.second;
            bs[i] = lab.third;
        }
    }
    double centreA = 0.0;
    double centreB = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        centreA += as[i];
        centreB += bs[i];
    }
    centreA /= static_cast<double>(n);
    centreB /= static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        double angle = std::atan2(bs[i] - centreB, as[i] - centreA);
        // The angle is wrapped into [0, 2π) before conversion to degrees, so the sort runs from 0
        // to 360.
        angle -= std::floor(angle / kTwoPi) * kTwoPi;
        points[i].angle = angle * kRadiansToDegrees;
    }
    SortPointKeyAngles(points.data(), count);
    int duplicates = 0;
    for (std::size_t i = 1; i < n; ++i) {
        // Of two angles closer than kDuplicateAngle, the earlier gets 1000, which is above any
        // real angle, so the second sort moves it past the kept count.
        if (points[i].angle - points[i - 1].angle < kDuplicateAngle) {
            points[i - 1].angle = 1000.0;
            ++duplicates;
        }
    }
    if (duplicates > 0) {
        SortPointKeyAngles(points.data(), count);
        count -= duplicates;
    }
    workPolygon.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const PointKeyAngle& p = points[static_cast<std::size_t>(i)];
        workPolygon.push_back(engine.MapToPlane(p.X, p.Y, p.Z));
    }
}

std::unique_ptr<CpsNode2DList> RGBW_PlotData::BuildOutline()
{
    return MakeOutlineList(closedOutline);
}

// Returns the item's present values from R to W as one chain in outlineType, each with the black
// added. The result is empty when nothing is present or no colour system binds. With dedupe,
// consecutive equal values and a last value equal to the first are dropped.
std::vector<std::vector<ColorTriple>> RGBW_PlotData::BuildValueOutline(GraphBitmap& renderer,
                                                                        ChromaticityFigure& diagram,
                                                                        int& outlineType, bool dedupe)
{
    workingScaleType = scaleType;
    const bool bound = BindDiagram(renderer, diagram);
    LoadInputs();  // L*C*h values become L*a*b* here
    const int w = workingScaleType;
    const bool labValues = w == kScaleLab && relativeBase.labBaseKind == RelativeSystemBase::kLabExclude;
    const bool hsvValues = (w == kScaleHsvCone || w == kScaleHsvCylinder) &&
                           relativeBase.hsvBaseKind == RelativeSystemBase::kHsvExclude;
    if (labValues) {
        // Relative to a white of their own: the values as they are, in any area.
        outlineType = kScaleLab;
    } else if (!bound) {
        return {};  // no colour system to convert with (relative HSV values outside an HSV area among them)
    } else {
        // Relative HSV values stay in the output type; all other values go to XYZ.
        outlineType = hsvValues ? renderer.OutputScaleType() : kScaleXyz;
    }
    const bool copying = w == outlineType;
    const auto convert = [&](const ColorTriple& value) {
        return copying ? value : ConvertWorking(outlineType, value);
    };
    // The black goes into the system of the points before it is added to them.
    const ColorTriple black = present[kBlack] ? convert(working[kBlack]) : ColorTriple{};
    const auto same = [](const ColorTriple& a, const ColorTriple& b) {
        return a.first == b.first && a.second == b.second && a.third == b.third;
    };
    std::vector<ColorTriple> chain;
    for (std::size_t i = kRed; i <= kWhite; ++i) {
        if (!present[i]) {
            continue;
        }
        const ColorTriple value = Add(convert(working[i]), black);
        if (!dedupe || chain.empty() || !same(chain.back(), value)) {
            chain.push_back(value);
        }
    }
    if (dedupe && chain.size() > 1 && same(chain.back(), chain.front())) {
        chain.pop_back();
    }
    if (chain.empty()) {
        return {};
    }
    return {chain};
}

// Sums the areas of runs with more than two points. The sum is valid only when positive; otherwise
// 0 is returned.
double RGBW_PlotData::GetTotalArea(bool& valid)
{
    double sum = 0.0;
    for (const value2DPointArray& run : polylines) {
        if (run.Count() > 2) {
            sum += ComputePointArrayArea(run);
        }
    }
    valid = sum > 0.0;
    return valid ? sum : 0.0;
}

}  // namespace Brisol
