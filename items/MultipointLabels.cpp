// Markers and point labels of a Multipoint item: one marker per drawable point (sized by the
// point's value or drawn as its ellipse when the data form asks for it), and labels placed away
// from the centre of the points, or one label for the whole item at that centre.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <vector>

#include "core/ColorFormulas.h"
#include "core/PlaneNumerics.h"
#include "items/Multipoint_PlotData.h"
#include "model/PlotPointMarking.h"
#include "render/GraphBitmap.h"

namespace Brisol {

// Returns whether the marker was drawn; a false result also suppresses the point's label in
// DrawMarksAndLabels.
bool Multipoint_PlotData::DrawPointMarker(GraphBitmap& renderer, int j)
{
    const auto& s = points[static_cast<std::size_t>(j)].s;
    switch (dataForm) {
    case MultipointDataForm::Point2DValue:
    case MultipointDataForm::Point3DValue:
        // A value form scales the marker by the fourth number only with the MarkSize option;
        // otherwise it falls through to the plain marker below.
        if (addOption == MultipointAddOption::MarkSize) {
            return marker->DrawWithSize(renderer, engine, s[0], s[1], s[2], s[3]);
        }
        break;
    case MultipointDataForm::Point2DEllipse:
        // The ellipse form passes five numbers, the two extra ones describing the ellipse.
        return marker->FillOutline(renderer, engine, s[0], s[1], s[2], s[3], s[4]);
    case MultipointDataForm::Point2D:
    case MultipointDataForm::Point3D:
        break;
    }
    return marker->Draw(renderer, engine, s[0], s[1], s[2]);
}

void Multipoint_PlotData::DrawMarksAndLabels(GraphBitmap& renderer)
{
    // Example: marker size 4 with a lead line and font size 9 gives (6 + 3) / 5 = 1.8.
    label.distanceUnit = (1.5 * marker->size + (label.leadLine ? label.fontSize / 3.0 : 0.0)) / 5.0;
    label.leadStart = 3.0;
    label.leadEnd = label.distance;

    // Capping by both counts keeps the loop inside the stored points even if the list shrank after
    // preparation.
    const int count = std::min(preparedCount, StoredCount());
    const int output = renderer.OutputScaleType();
    const bool labelsOn = label.plot && !renderer.LegendSampleMode();
    const bool centreAll = label.form == LabelForm::CenterAll;
    Point2D centre;
    // The centre is only needed for automatic directions or a single centre label; it averages the
    // plane positions of the non-null points.
    if (labelsOn && (label.automaticDirection || centreAll)) {
        engine.SelectPlaneMapper(workingScaleType, output);
        int used = 0;
        for (int j = 0; j < count; ++j) {
            if (!IsNullPoint(j)) {
                const auto& s = points[static_cast<std::size_t>(j)].s;
                const Point2D q = engine.MapToPlane(s[0], s[1], s[2]);
                centre.x += q.x;
                centre.y += q.y;
                ++used;
            }
        }
        // With no non-null point nothing is drawn at all, markers included.
        if (used == 0) {
            return;
        }
        // Example: plane points (0,0), (2,0) and (1,3) give the centre (1,1).
        centre.x /= used;
        centre.y /= used;
    }

    PointLabelItem about;
    about.engine = &engine;
    about.name = name;
    about.workingScaleType = workingScaleType;
    about.multipoint = true;
    about.pointCount = StoredCount();
    std::vector<double> optionValues;
    // Option values are the fourth number of every stored point, not only the prepared ones.
    if (dataForm == MultipointDataForm::Point2DValue || dataForm == MultipointDataForm::Point3DValue) {
        for (const MultipointPoint& p : points) {
            optionValues.push_back(p.s[3]);
        }
        about.optionValues = optionValues;
    }

    // The lock is held until the function ends, covering the pen restore.
    std::lock_guard lock(GraphBitmap::DrawingLock());
    Canvas& dc = renderer.CurrentDC();
    const CanvasPen previousPen = dc.Pen();
    const int penWidth = std::max(1, static_cast<int>(std::floor(renderer.StrokeScale() * label.leadWidth + 0.5)));
    dc.SetPen(CanvasPen{PenKind::Solid, penWidth, static_cast<ColorRef>(LabelPenColour()), {}});
    // Selected again because the centre pass above may have been skipped.
    engine.SelectPlaneMapper(workingScaleType, output);
    const bool markersShown = marker->visible && marker->size > 0.0;
    // The markers are one shape at every point: the canvas paints each distinct one once.
    dc.DrawRepeated([&] {
        for (int j = 0; j < count; ++j) {
            // Fonts are made per point and the previous font restored after each one, so every
            // label starts from the same settings.
            const CanvasFont previousFont = label.CreateFonts(renderer, 0.0, label.alternateScales);
            // Short-circuit order matters: the marker is drawn before the label is considered, and
            // a failed marker means no label.
            if (!IsNullPoint(j) && (!markersShown || DrawPointMarker(renderer, j)) && labelsOn && !centreAll) {
                const auto& s = points[static_cast<std::size_t>(j)].s;
                double angle = label.angle;
                if (label.automaticDirection) {
                    const Point2D q = engine.MapToPlane(s[0], s[1], s[2]);
                    // The label angle points from the centre to the point, converted from radians
                    // to degrees.
                    angle = DirectionAngle(q.x - centre.x, q.y - centre.y) * kDegreesPerRadian;
                }
                label.DrawPointLabel(renderer, about, s[0], s[1], s[2], angle, j, std::span<const double>(s.data(), 3));
            }
            dc.SetFont(previousFont);
        }
    });
    if (labelsOn && centreAll) {
        // The centre is already in plane coordinates of the output scale, so the mapper is set
        // from that scale to itself.
        engine.SelectPlaneMapper(output, output);
        const CanvasFont previousFont = label.CreateFonts(renderer, 0.0, label.alternateScales);
        const double values[] = {centre.x, centre.y, 0.0};
        label.DrawPointLabel(renderer, about, centre.x, centre.y, 0.0, label.angle, 0, values);
        dc.SetFont(previousFont);
    }
    // The pen saved before drawing is put back; the font was restored per label.
    dc.SetPen(previousPen);
}

}  // namespace Brisol
