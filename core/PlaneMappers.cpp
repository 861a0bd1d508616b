// The plane and pixel mappers of ColorSystemExchange and the table SelectPlaneMapper picks from.
//
// Each cell of the table has one source: a function that gives the two coordinates a value has on
// the plane. The plane mapper answers them (turned into C*, h for the polar cells of plane 6); the
// pixel mapper scales and offsets them into a pixel with the engine's transform.
#include <cmath>

#include "core/ColorFormulas.h"
#include "core/ColorSystemExchange.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

using Engine = ColorSystemExchange;
using Source = Point2D (*)(const Engine&, double, double, double);

template <Engine::Converter Convert>
Point2D FirstTwo(const Engine& e, double a, double b, double c)
{
    const ColorTriple t = Convert(e, a, b, c);
    return {t.first, t.second};
}

// a*, b* of an L*a*b* result.
template <Engine::Converter Convert>
Point2D LastTwo(const Engine& e, double a, double b, double c)
{
    const ColorTriple t = Convert(e, a, b, c);
    return {t.second, t.third};
}

// (S cos H, S sin H) of an HSV result.
template <Engine::Converter Convert>
Point2D Disc(const Engine& e, double a, double b, double c)
{
    const ColorTriple hsv = Convert(e, a, b, c);
    const double radians = hsv.first * kRadiansPerDegree;
    return {hsv.second * std::cos(radians), hsv.second * std::sin(radians)};
}

// XYZ on the x, y plane divides by the signed sum X + Y + Z, unlike ConvertXyzToXy.
Point2D XyzSignedXy(const Engine&, double a, double b, double c)
{
    const double sum = a + b + c;
    if (sum == 0.0) {
        return {};
    }
    return {a / sum, b / sum};
}

Point2D ConstantPoint(const Engine&, double, double, double)
{
    return {0.1, 0.1};
}

Point2D Origin(const Engine&, double, double, double)
{
    return {};
}

template <Source S, bool Polar>
Point2D MapPlane(const Engine& e, double a, double b, double c)
{
    Point2D point = S(e, a, b, c);
    if constexpr (Polar) {
        AbToChInPlace(point);
    }
    return point;
}

template <Source S>
PixelPoint MapPixel(const Engine& e, double a, double b, double c)
{
    return e.ToPixel(S(e, a, b, c));
}

struct MapperPair {
    Engine::PlaneMapper plane = nullptr;
    Engine::PixelMapper pixel = nullptr;
};

template <Source S, bool Polar = false>
constexpr MapperPair kPair = {MapPlane<S, Polar>, MapPixel<S>};

constexpr MapperPair kNone = {};

// Columns: planes 0, 1, 2, 5, 6, 7, HSV disc (8 and 9).
constexpr int kPlaneColumns = 7;

int PlaneColumn(ScaleType plane)
{
    switch (plane) {
    case 0:
    case 1:
    case 2:
        return plane;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    case 8:
    case 9:
        return 6;
    default:
        return -1;
    }
}

// Rows: inputs 0 to 9 (8 and 9 share one).
constexpr MapperPair kMappers[10][kPlaneColumns] = {
    {kPair<FirstTwo<Engine::ConvertSame>>, kPair<FirstTwo<Engine::ConvertXyToUv>>,
     kPair<FirstTwo<Engine::ConvertXyToUvPrime>>, kPair<LastTwo<Engine::ConvertXyToLab>>,
     kPair<LastTwo<Engine::ConvertXyToLab>, true>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertXyToHsv>>},
    {kPair<FirstTwo<Engine::ConvertUvToXy>>, kPair<FirstTwo<Engine::ConvertSame>>,
     kPair<FirstTwo<Engine::ConvertUvToUvPrime>>, kPair<LastTwo<Engine::ConvertUvToLab>>,
     kPair<LastTwo<Engine::ConvertUvToLab>, true>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertUvToHsv>>},
    {kPair<FirstTwo<Engine::ConvertUvPrimeToXy>>, kPair<FirstTwo<Engine::ConvertUvPrimeToUv>>,
     kPair<FirstTwo<Engine::ConvertSame>>, kPair<LastTwo<Engine::ConvertUvPrimeToLab>>,
     kPair<LastTwo<Engine::ConvertUvPrimeToLab>, true>, kPair<ConstantPoint>,
     kPair<Disc<Engine::ConvertUvPrimeToHsv>>},
    {kPair<XyzSignedXy>, kPair<FirstTwo<Engine::ConvertXyzToUv>>, kPair<FirstTwo<Engine::ConvertXyzToUvPrime>>,
     kPair<LastTwo<Engine::ConvertXyzToLab>>, kPair<LastTwo<Engine::ConvertXyzToLab>, true>, kPair<ConstantPoint>,
     kPair<Disc<Engine::ConvertXyzToHsv>>},
    {kPair<FirstTwo<Engine::ConvertLxyToXy>>, kPair<FirstTwo<Engine::ConvertLxyToUv>>,
     kPair<FirstTwo<Engine::ConvertLxyToUvPrime>>, kPair<LastTwo<Engine::ConvertLxyToLab>>,
     kPair<LastTwo<Engine::ConvertLxyToLab>, true>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertLxyToHsv>>},
    {kPair<FirstTwo<Engine::ConvertLabToXy>>, kPair<FirstTwo<Engine::ConvertLabToUv>>,
     kPair<FirstTwo<Engine::ConvertLabToUvPrime>>, kPair<LastTwo<Engine::ConvertLabToLab>>,
     kPair<LastTwo<Engine::ConvertLabToLab>>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertLabToHsv>>},
    {kPair<FirstTwo<Engine::ConvertLchToXy>>, kPair<FirstTwo<Engine::ConvertLchToUv>>,
     kPair<FirstTwo<Engine::ConvertLchToUvPrime>>, kPair<LastTwo<Engine::ConvertLchToLab>>,
     kPair<LastTwo<Engine::ConvertLchToLab>>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertLchToHsv>>},
    // L*u*v* has no formula: a constant point on planes 0 to 7, the origin on the HSV disc.
    {kPair<ConstantPoint>, kPair<ConstantPoint>, kPair<ConstantPoint>, kPair<ConstantPoint>, kPair<ConstantPoint>,
     kPair<ConstantPoint>, kPair<Origin>},
    {kPair<FirstTwo<Engine::ConvertHsvToXy>>, kPair<FirstTwo<Engine::ConvertHsvToUv>>,
     kPair<FirstTwo<Engine::ConvertHsvToUvPrime>>, kPair<LastTwo<Engine::ConvertHsvToLab>>,
     kPair<LastTwo<Engine::ConvertHsvToLab>>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertHsvToHsv>>},
    {kPair<FirstTwo<Engine::ConvertHsvToXy>>, kPair<FirstTwo<Engine::ConvertHsvToUv>>,
     kPair<FirstTwo<Engine::ConvertHsvToUvPrime>>, kPair<LastTwo<Engine::ConvertHsvToLab>>,
     kPair<LastTwo<Engine::ConvertHsvToLab>>, kPair<ConstantPoint>, kPair<Disc<Engine::ConvertHsvToHsv>>},
};

// a*b* input maps on plane 5 only, HS input on the HSV disc only: both as given.
constexpr MapperPair kAsGiven = kPair<FirstTwo<Engine::ConvertSame>>;

}  // namespace

void Engine::SelectPlaneMapper(ScaleType input, ScaleType plane)
{
    f_.inputType = input;
    if (input == kScaleHsvCone || input == kScaleHsvCylinder) {
        f_.inputHsvCylinder = input == kScaleHsvCylinder;
    }
    if (plane == kScaleHsvCone || plane == kScaleHsvCylinder) {
        f_.outputHsvCylinder = plane == kScaleHsvCylinder;
    }
    const int column = PlaneColumn(plane);
    MapperPair pair = kNone;
    if (column >= 0 && input >= 0 && input <= 9) {
        pair = kMappers[input][column];
    } else if (input == kScaleAb || input == kScaleHs) {
        const bool mapped = (input == kScaleAb) ? plane == kScaleLab : column == PlaneColumn(kScaleHsvCylinder);
        if (mapped) {
            pair = kAsGiven;
        } else if (column >= 0) {
            return;  // silently unchanged
        }
    }
    if (pair.plane == nullptr) {
        ShowMessageBox(kFunctionNotPreparedMessage);
        return;
    }
    f_.planeMapper = pair.plane;
    f_.pixelMapper = pair.pixel;
}

}  // namespace Brisol
