/*
 * Stores and edits the Multipoint item's points. Each point holds its numbers in slots s.
 * InputSlots and NumbersPerPoint map a flat sequence of pasted numbers onto those slots for each
 * input scale type and data form; SetPointValue, SetPointsFromValues and NumbersTaken all use that
 * mapping. defaultPoint fills new points and also holds the NULL3 values that IsNullPoint compares
 * with, so ResetNullValues changes which points count as null. Allocation, copying and resizing
 * set preparedCount to the stored count. FindReferencedItem limits which item kinds each derived
 * kind may reference.
 */
#include "items/Multipoint_PlotData.h"

#include <algorithm>
#include <new>

#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

bool IsChromaticityInput(int scaleType)
{
    return scaleType == 0 || scaleType == 1 || scaleType == 2;
}

// Tristimulus inputs keep their three numbers from slot 4 on.
bool IsTristimulusInput(int scaleType)
{
    return scaleType == 3 || scaleType == 4 || scaleType == 12;
}

// These three types keep their numbers from slot 0 on.
bool IsDirectThreeInput(int scaleType)
{
    return scaleType == 5 || scaleType == 8 || scaleType == 9;
}

}  // namespace

Multipoint_PlotData::Multipoint_PlotData() = default;
Multipoint_PlotData::~Multipoint_PlotData() = default;

void Multipoint_PlotData::SetMultipointDefaults()
{
    dataForm = MultipointDataForm::Point2D;
    addOption = MultipointAddOption::NoEffect;
    closed = false;
    curved = false;
    split = false;
    interpolation = MultipointInterpolation::Linear;
    defaultPoint = MultipointPoint{};
    standardWhite = ColorTriple{};
}

void Multipoint_PlotData::SetDefaults()
{
    PointChromaData::SetDefaults();
    SetMultipointDefaults();
}

bool Multipoint_PlotData::ClearInput()
{
    name.clear();
    legendText.clear();
    points.clear();
    preparedCount = 0;
    return true;
}

// preparedCount comes from the copied list's size, not from the source's prepared count.
void Multipoint_PlotData::CopyFrom(const Multipoint_PlotData& source)
{
    if (&source == this) {
        return;
    }
    ColorPlotData::CopyFrom(source);
    CopyStyle(source);
    points = source.points;
    preparedCount = StoredCount();
    dataForm = source.dataForm;
    addOption = source.addOption;
    closed = source.closed;
    curved = source.curved;
    split = source.split;
    interpolation = source.interpolation;
    defaultPoint = source.defaultPoint;
    standardWhiteSet = source.standardWhiteSet;
    standardWhite = source.standardWhite;
    xyzStdValApply = source.xyzStdValApply;
}

// Allocated with nothrow, so a failed allocation returns null instead of throwing.
std::unique_ptr<ColorPlotData> Multipoint_PlotData::Clone() const
{
    std::unique_ptr<Multipoint_PlotData> copy(new (std::nothrow) Multipoint_PlotData);
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

const char* Multipoint_PlotData::GetKindName() const
{
    return "Multipoint";
}

ItemKind Multipoint_PlotData::GetKind() const
{
    return ItemKind::Multipoint;
}

bool Multipoint_PlotData::AllocatePoints(int n)
{
    if (n < 0) {
        return false;
    }
    points.assign(static_cast<std::size_t>(n), defaultPoint);
    preparedCount = n;
    return true;
}

bool Multipoint_PlotData::ResizePoints(int n)
{
    // Returning false for an unchanged count is why SetPointValue resizes only when the point lies
    // past the end. A negative n empties the list.
    if (n == StoredCount()) {
        return false;
    }
    points.resize(static_cast<std::size_t>(std::max(n, 0)), defaultPoint);
    preparedCount = StoredCount();
    return true;
}

bool Multipoint_PlotData::InsertPoint(int position, const MultipointPoint& point)
{
    // Only the first insertion into an empty list sets preparedCount; later insertions leave it
    // unchanged.
    if (points.empty()) {
        points.assign(1, point);
        preparedCount = 1;
        return true;
    }
    const int at = std::min(StoredCount(), std::max(position, 0));
    points.insert(points.begin() + at, point);
    return true;
}

int Multipoint_PlotData::NumbersPerPoint() const
{
    switch (dataForm) {
    case MultipointDataForm::Point2D:
        return scaleType == 13 && !relativeBase.wavelengthPairs ? 1 : 2;
    case MultipointDataForm::Point2DValue:
    case MultipointDataForm::Point3D:
        return 3;
    case MultipointDataForm::Point3DValue:
        return 4;
    case MultipointDataForm::Point2DEllipse:
        return 5;
    }
    return 2;
}

// Chromaticity Point2DValue puts its third number into slot 3, and tristimulus Point3DValue uses
// slots 4, 5, 6, 3. Combinations not listed store nothing.
std::vector<int> Multipoint_PlotData::InputSlots() const
{
    const int type = scaleType;
    if (IsChromaticityInput(type)) {
        switch (dataForm) {
        case MultipointDataForm::Point2D:
            return {0, 1};
        case MultipointDataForm::Point2DValue:
            return {0, 1, 3};
        case MultipointDataForm::Point2DEllipse:
            return {0, 1, 2, 3, 4};
        default:
            return {};
        }
    }
    if (IsTristimulusInput(type) || IsDirectThreeInput(type)) {
        const int base = IsTristimulusInput(type) ? 4 : 0;
        switch (dataForm) {
        case MultipointDataForm::Point3D:
            return {base, base + 1, base + 2};
        case MultipointDataForm::Point3DValue:
            return {base, base + 1, base + 2, 3};
        default:
            return {};
        }
    }
    if (type == 13 && dataForm == MultipointDataForm::Point2D) {
        return relativeBase.wavelengthPairs ? std::vector<int>{4, 5} : std::vector<int>{5};
    }
    return {};
}

bool Multipoint_PlotData::SetPointValue(int flatIndex, double value)
{
    if (flatIndex < 0) {
        return false;
    }
    const std::vector<int> slots = InputSlots();
    // With no slots the call succeeds without storing anything.
    if (slots.empty()) {
        return true;
    }
    const int perPoint = NumbersPerPoint();
    // With 3 numbers per point, flat index 7 is point 2, component 1. A component with no slot is
    // ignored.
    const int point = flatIndex / perPoint;
    const int component = flatIndex % perPoint;
    if (point >= StoredCount() && !ResizePoints(point + 1)) {
        return false;
    }
    if (component < static_cast<int>(slots.size())) {
        points[static_cast<std::size_t>(point)].s[static_cast<std::size_t>(slots[static_cast<std::size_t>(component)])] =
            value;
    }
    return true;
}

bool Multipoint_PlotData::SetPointsFromValues(const double* numbers, int count, const std::string* newName)
{
    if (count < 0) {
        return false;
    }
    points.clear();
    preparedCount = 0;
    if (newName != nullptr) {
        name = *newName;
    }
    if (count == 0) {
        return true;
    }
    const std::vector<int> slots = InputSlots();
    if (slots.empty()) {
        return true;
    }
    const int perPoint = NumbersPerPoint();
    // Rounds up: 7 numbers at 3 per point make 3 points, the last keeping default values in its
    // two unfilled slots.
    const int quotient = count / perPoint + (count % perPoint != 0 ? 1 : 0);
    if (scaleType == 13 && !relativeBase.wavelengthPairs) {
        // One sample per point: the spectral settings decide how many points there are.
        const int samples = relativeBase.sampleCount;
        // The sample count comes from the spectral settings, not from count; only the first
        // min(samples, n) points get a value.
        if (samples < 0 || samples > kMaxSpectrumSamples) {
            return false;
        }
        const int n = dataForm == MultipointDataForm::Point2D ? count : quotient;
        AllocatePoints(samples);
        for (int k = 0; k < std::min(samples, n); ++k) {
            points[static_cast<std::size_t>(k)].s[5] = numbers[k];
        }
        return true;
    }
    AllocatePoints(quotient);
    for (int k = 0; k < count; ++k) {
        const auto slot = static_cast<std::size_t>(slots[static_cast<std::size_t>(k % perPoint)]);
        points[static_cast<std::size_t>(k / perPoint)].s[slot] = numbers[k];
    }
    return true;
}

int Multipoint_PlotData::NumbersTaken(int count) const
{
    if (count <= 0 || InputSlots().empty()) {
        return 0;
    }
    if (scaleType == 13 && !relativeBase.wavelengthPairs) {
        return std::clamp(relativeBase.sampleCount, 0, kMaxSpectrumSamples);
    }
    const int perPoint = NumbersPerPoint();
    // Rounds up to whole points: 7 numbers at 3 per point take 9.
    return (count / perPoint + (count % perPoint != 0 ? 1 : 0)) * perPoint;
}

bool Multipoint_PlotData::MissingValuesAreZero() const
{
    if (scaleType == 13 && !relativeBase.wavelengthPairs) {
        return defaultPoint.s[5] == 0.0;
    }
    const std::vector<int> slots = InputSlots();
    return std::all_of(slots.begin(), slots.end(),
                       [&](int slot) { return defaultPoint.s[static_cast<std::size_t>(slot)] == 0.0; });
}

void Multipoint_PlotData::ResetNullValues()
{
    // Three-slot input types use -1 in slots 0..2 and two-slot types use 0 in slots 0 and 1; other
    // types keep their values.
    switch (scaleType) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 12:
        defaultPoint.s[0] = defaultPoint.s[1] = defaultPoint.s[2] = -1.0;
        break;
    case 0:
    case 1:
    case 2:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
        defaultPoint.s[0] = defaultPoint.s[1] = 0.0;
        break;
    default:
        break;
    }
}

// An index out of range is never null. Slot 2 is compared only for working types 3..9, while
// ResetNullValues chooses the values by the input scale type.
bool Multipoint_PlotData::IsNullPoint(int index) const
{
    if (index < 0 || index >= StoredCount()) {
        return false;
    }
    const auto& s = points[static_cast<std::size_t>(index)].s;
    const auto& n = defaultPoint.s;
    const bool three = workingScaleType >= 3 && workingScaleType <= 9;
    return s[0] == n[0] && s[1] == n[1] && (!three || s[2] == n[2]);
}

ColorPlotData* Multipoint_PlotData::FindReferencedItem(ChromaticityFigure& diagram, int id) const
{
    ColorPlotData* item = diagram.FindItemById(id);
    if (item == nullptr) {
        return nullptr;
    }
    const ItemKind kind = item->GetKind();
    const auto among = [kind](std::initializer_list<ItemKind> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    bool allowed = false;
    // A plain Multipoint item falls into the default case, so it gets null for any id.
    switch (GetKind()) {
    case ItemKind::Overlap:
        allowed = among({ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::Overlap, ItemKind::RgbwExtend,
                         ItemKind::MultiExtend});
        break;
    case ItemKind::ColorDifference:
        allowed = among({ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::RgbwExtend, ItemKind::MultiExtend});
        break;
    case ItemKind::MultiExtend:
        allowed = among({ItemKind::Multipoint, ItemKind::MultiExtend});
        break;
    case ItemKind::MultiBundle:
        allowed = kind == ItemKind::Multipoint;
        break;
    default:
        break;
    }
    return allowed ? item : nullptr;
}

}  // namespace Brisol
