/*
 * This file converts between clipboard numbers and the R, G, B and W inputs of an RGBW item.
 * FillRgbwInputs builds a reading order of points from whiteMode and of components from the input
 * system and the L order. It then writes each number through Component, into pairs for
 * two-component systems or triples for three-component ones. RgbwInputsText writes the stored
 * inputs back, always in R, G, B, W order.
 */
#include "dialogs/item/RgbwClipboardText.h"

#include <array>

#include "core/CFormat.h"
#include "dialogs/NestedDialogPort.h"
#include "items/RGBW_Item.h"

namespace Brisol {

namespace {

using Point = RGBW_PlotData::Point;

// The points in reading order.
std::vector<Point> PointOrder(int whiteMode)
{
    // whiteMode 1 puts W first, 2 puts it last, and any other value leaves W out.
    std::vector<Point> order{RGBW_PlotData::kRed, RGBW_PlotData::kGreen, RGBW_PlotData::kBlue};
    if (whiteMode == 1) {
        order.insert(order.begin(), RGBW_PlotData::kWhite);
    } else if (whiteMode == 2) {
        order.push_back(RGBW_PlotData::kWhite);
    }
    return order;
}

// Component returns a reference so the caller can assign to it. For pairs any component other than
// 0 is y, and for triples any other than 0 or 1 is the third value.
double& Component(RGBW_PlotData& item, Point point, int component, bool three)
{
    const auto index = static_cast<std::size_t>(point);
    if (!three) {
        return component == 0 ? item.pairs[index].x : item.pairs[index].y;
    }
    ColorTriple& triple = item.triples[index];
    return component == 0 ? triple.first : component == 1 ? triple.second : triple.third;
}

}  // namespace

// This relies on the three-component systems lying consecutively from kScaleXyz to
// kScaleHsvCylinder.
bool IsThreeComponentSystem(ScaleType type) { return type >= kScaleXyz && type <= kScaleHsvCylinder; }

RgbwPasteShape FillRgbwInputs(RGBW_PlotData& item, const std::vector<double>& numbers, const RgbwPasteFormAnswer& form)
{
    item.pairs.fill({});
    item.triples.fill({});
    const bool three = IsThreeComponentSystem(item.scaleType);
    // The stored components in reading order: "xyL" reads the stored L (component 0) last.
    std::vector<int> components = three ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1};
    if (item.scaleType == kScaleLxy && !form.lFirst) {
        // For Lxy read as "xyL", the stored L (component 0) comes third.
        components = {1, 2, 0};
    }
    const std::vector<Point> points = PointOrder(form.whiteMode);
    std::size_t next = 0;
    const auto take = [&](Point point, int component) {
        // When the numbers run out, later inputs keep the 0 set above.
        if (next < numbers.size()) {
            Component(item, point, component, three) = numbers[next++];
        }
    };
    if (form.orderByColour) {
        for (const Point point : points) {
            for (const int component : components) {
                take(point, component);
            }
        }
    } else {
        for (const int component : components) {
            for (const Point point : points) {
                take(point, component);
            }
        }
    }
    // For Lxy with W last: 4 points × 3 components = 12 needed. rowSize is 3 in order by colour
    // and 4 coordinate by coordinate.
    return {points.size() * components.size(), form.orderByColour ? components.size() : points.size()};
}

std::string RgbwInputsText(const RGBW_PlotData& item)
{
    const bool three = IsThreeComponentSystem(item.scaleType);
    std::vector<Point> points{RGBW_PlotData::kRed, RGBW_PlotData::kGreen, RGBW_PlotData::kBlue};
    // Two-component systems always write W. Three-component systems write it only when whiteSum is
    // false.
    if (!three || !item.whiteSum) {
        points.push_back(RGBW_PlotData::kWhite);
    }
    std::string text;
    for (const Point point : points) {
        if (!text.empty()) {
            text += '\n';
        }
        const auto index = static_cast<std::size_t>(point);
        if (three) {
            const ColorTriple& value = item.triples[index];
            text += CFormat("%.15g\t%.15g\t%.15g", value.first, value.second, value.third);
        } else {
            text += CFormat("%.15g\t%.15g", item.pairs[index].x, item.pairs[index].y);
        }
    }
    return text;
}

}  // namespace Brisol
