// The lightness of an a*, b* point under the lightness rule of an L*a*b* graph area.
#include <array>
#include <cmath>

#include "core/ColorSystemExchange.h"
#include "render/GraphBitmap.h"

namespace Brisol {

bool GraphBitmap::ResolveLabLightness(const ColorSystemExchange& engine, int rule, bool clip, double a, double b,
                                      double& lightness, double& x, double& y)
{
    const auto chromaticityAt = [&engine, a, b, &x, &y](double l) {
        const ColorTriple xy = ColorSystemExchange::ConvertLabToXy(engine, l, a, b);
        x = xy.first;
        y = xy.second;
    };
    switch (rule) {
    case 0:  // "2D_NotEffective"
        return false;
    case 1:  // "Lightness_CONST"
        lightness = engine.FixedLightness();
        chromaticityAt(lightness);
        return true;
    case 8: {  // "Lightness_linerEq"
        const std::array<double, 6>& c = engine.LightnessEquation();
        lightness = c[0] * a * a + c[1] * a * b + c[2] * a + c[4] * b * b + c[3] * b + c[5];
        chromaticityAt(lightness);
        return true;
    }
    default:
        break;
    }
    // The lightness that the area's gain gives the chromaticity of (L, a*, b*), by damped iteration.
    double l = lightness;
    double error = 0.0;
    ColorTriple lab;
    for (int round = 0; round < kLabLightnessRounds; ++round) {
        chromaticityAt(l);
        lab = ColorSystemExchange::ConvertXyToLab(engine, x, y, 0.0);
        error = l != 0.0 ? std::fabs((l - lab.first) / l) : std::fabs(l - lab.first) * 1000.0;
        lightness = lab.first;
        if (error <= 1e-4) {
            break;
        }
        l = lab.first + 0.6 * (lab.first - l);
    }
    // With the clip the point must come back to itself (a NaN does not).
    return !clip || std::fabs(lab.second - a) + error + std::fabs(lab.third - b) <= 0.1;
}

}  // namespace Brisol
