#pragma once
// One point of a Multipoint item: seven numbers. After a preparation the first three hold the
// point's working values; the input values of the converted systems sit in the later slots (XYZ,
// Lxy and RGB level in the last three, a spectrum sample in the sixth, CCT and Duv in the third and
// fifth, a dominant wavelength with its purity and white in the third, fifth, sixth and seventh).
#include <array>

namespace Brisol {

struct MultipointPoint {
    std::array<double, 7> s{};

    friend bool operator==(const MultipointPoint&, const MultipointPoint&) = default;
};

// How the numbers of one point are given.
enum class MultipointDataForm : int {
    Point2D = 1,
    Point2DValue = 2,
    Point3D = 3,
    Point3DValue = 4,
    Point2DEllipse = 5,
};

// What the extra number of a point means.
enum class MultipointAddOption : int { NoEffect = 0, MarkSize = 1, Ellipse = 2 };

// How segments are subdivided in an area that is not a chromaticity plane.
enum class MultipointInterpolation : int { Linear = 0, Adjust = 1, MaxPower = 2, Radius1 = 3 };

// Whether XYZ, Lxy and RGB-level values become L*a*b* against the item's own white.
enum class XyzStdValApply : int { Default = 0, AsGraph = 1, DValue = 2, Display = 3 };

}  // namespace Brisol
