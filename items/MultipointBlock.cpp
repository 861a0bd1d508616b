// The MULTIPOINT block of the data file: data form and flags, interpolation, add option, XYZ
// standard-value mode, the NULL3 values and one line of seven numbers per point, followed by the
// point-item body. Older files (by the published data version) lack some of these lines.
#include <algorithm>
#include <new>
#include <string_view>

#include "core/CFormat.h"
#include "items/Multipoint_PlotData.h"
#include "model/DataBlockReader.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// Each word's index plus one is its data form code. ReadBody therefore adds 1 to the found index,
// and WriteBody subtracts 1 from the clamped form.
constexpr const char* kFormWords[] = {"POINT2D", "POINT2DP_VAL", "POINT3D", "POINT3DP_VAL", "POINT2DP_ELLIP"};
// The index equals the interpolation code. WriteBody writes RADIUS1 for any code outside 0 to 2.
constexpr const char* kInterpolationWords[] = {"LINIER", "ADJUST", "MAXPOW", "RADIUS1"};
// The index equals the add option code. WriteBody writes NOEFF for any code other than 1 or 2.
constexpr const char* kAddOptionWords[] = {"NOEFF", "MKSIZE", "ELLIPS"};

template <std::size_t N>
int WordIndex(const char* const (&words)[N], std::string_view word)
{
    // Matches the whole word by exact equality; -1 means the word is not in the list.
    const auto* found = std::find(std::begin(words), std::end(words), word);
    return found == std::end(words) ? -1 : static_cast<int>(found - std::begin(words));
}

bool HasSizeWord(MultipointDataForm form)
{
    return form == MultipointDataForm::Point2DValue || form == MultipointDataForm::Point3DValue;
}

// The digits 1 and 0 are accepted as spellings of D_VALUE and DEFAULT. Any other unknown word
// gives -1, which fails the read.
int XyzStdValFromWord(std::string_view word)
{
    if (word == "D_VALUE" || word == "1") {
        return 2;
    }
    if (word == "DISPLAY") {
        return 3;
    }
    if (word == "DEFAULT" || word == "0") {
        return 0;
    }
    if (word == "AS_GRAPH") {
        return 1;
    }
    return -1;
}

// Default and any unnamed mode both write DEFAULT.
const char* XyzStdValWord(XyzStdValApply mode)
{
    switch (mode) {
    case XyzStdValApply::AsGraph:
        return "AS_GRAPH";
    case XyzStdValApply::DValue:
        return "D_VALUE";
    case XyzStdValApply::Display:
        return "DISPLAY";
    case XyzStdValApply::Default:
        break;
    }
    return "DEFAULT";
}

// Inserts a point, answering false when memory runs out.
bool TryInsert(Multipoint_PlotData& item, int position, const MultipointPoint& point)
{
    // An allocation failure becomes false, so the reader can report it and carry on with the
    // remaining rows.
    try {
        return item.InsertPoint(position, point);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

void Multipoint_PlotData::WriteTag(std::string& out) const
{
    out += "MULTIPOINT\n";
}

void Multipoint_PlotData::WriteBody(std::string& out) const
{
    // A form outside 1 to 5 is clamped, so a form of 0 writes POINT2D. The SIZE marker follows the
    // clamped form, which keeps the line consistent for ReadBody.
    const int form = std::clamp(static_cast<int>(dataForm), 1, 5);
    // The line holds the form word, the point count and the closed, curved and split flags as 0 or
    // 1, then SIZE for value forms, for example "POINT3DP_VAL 12 1 0 0 SIZE".
    out += CFormat("%s %d %d %d %d%s\n", kFormWords[form - 1], StoredCount(), closed ? 1 : 0, curved ? 1 : 0,
                   split ? 1 : 0, HasSizeWord(static_cast<MultipointDataForm>(form)) ? " SIZE" : "");
    const int interpolationCode = static_cast<int>(interpolation);
    out += CFormat("INTERPOLATE %s\n", kInterpolationWords[interpolationCode >= 0 && interpolationCode <= 2 ? interpolationCode : 3]);
    const int option = static_cast<int>(addOption);
    out += CFormat("ADD_OPTION %s\n", kAddOptionWords[option == 1 || option == 2 ? option : 0]);
    out += CFormat("XYZSTDVAL_APPLY %s\n", XyzStdValWord(xyzStdValApply));
    // %.17g writes each double with enough digits to read it back exactly.
    out += CFormat("NULL3 %.17g %.17g %.17g\n", defaultPoint.s[0], defaultPoint.s[1], defaultPoint.s[2]);
    out += "DATA\n";
    // Derived working values are written as zeros (the item keeps them): the reader's preparation
    // computes them again from the input values.
    const int prepared = std::min(preparedCount, StoredCount());
    // Only the written copy p is altered, and only for points before preparedCount. For other
    // scale types all seven values are written as stored.
    for (int i = 0; i < StoredCount(); ++i) {
        MultipointPoint p = points[static_cast<std::size_t>(i)];
        if (i < prepared) {
            if (scaleType == 3 || scaleType == 4 || scaleType == 12) {
                p.s[0] = p.s[1] = p.s[2] = 0.0;
            } else if (scaleType == 10 || scaleType == 11 || scaleType == 16) {
                p.s[0] = p.s[1] = p.s[5] = p.s[6] = 0.0;
            }
        }
        out += CFormat("%.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", p.s[0], p.s[1], p.s[2], p.s[3], p.s[4],
                       p.s[5], p.s[6]);
    }
    PointChromaData::WriteBody(out);
}

bool Multipoint_PlotData::ReadBody(QoTextFile& file)
{
    // The file's version decides which of the optional lines below are expected.
    DataBlockReader reader(file, "ColorPlotData");
    const int version = reader.Version();
    std::string word;
    if (!reader.ReadWord(word)) {
        return reader.Fail();
    }
    const int form = WordIndex(kFormWords, word);
    if (form < 0) {
        return reader.Fail();
    }
    dataForm = static_cast<MultipointDataForm>(form + 1);
    // An empty item has nothing prepared. The first data row below replaces the points wholesale.
    if (points.empty()) {
        preparedCount = 0;
    }
    int count = 0;
    // A negative count fails the load.
    if (!reader.ReadNumber(count) || count < 0 || !reader.ReadFlag(closed) || !reader.ReadFlag(curved)) {
        return reader.Fail();
    }
    split = false;
    // The split flag appears from version 11; older files leave it false.
    if (version >= 11 && !reader.ReadFlag(split)) {
        return reader.Fail();
    }
    // The value forms must carry the literal word SIZE after the flags.
    if (HasSizeWord(dataForm) && (!reader.ReadWord(word) || word != "SIZE")) {
        return reader.Fail();
    }
    interpolation = MultipointInterpolation::Linear;
    // INTERPOLATE lines exist from version 10; before that, interpolation stays linear.
    if (version >= 10) {
        int code = -1;
        if (!reader.ReadWord(word) || word != "INTERPOLATE" || !reader.ReadWord(word) ||
            (code = WordIndex(kInterpolationWords, word)) < 0) {
            return reader.Fail();
        }
        interpolation = static_cast<MultipointInterpolation>(code);
    }
    // The add option is read from version 24, and the XYZ mode line joins at version 28; earlier
    // files keep the item's current xyzStdValApply. Files before version 24 derive the add option
    // from the form: value forms get MarkSize, the ellipse form gets Ellipse and the rest get
    // NoEffect.
    if (version >= 24) {
        int code = -1;
        if (!reader.ReadWord(word) || word != "ADD_OPTION" || !reader.ReadWord(word) ||
            (code = WordIndex(kAddOptionWords, word)) < 0) {
            return reader.Fail();
        }
        addOption = static_cast<MultipointAddOption>(code);
        if (version >= 28) {
            if (!reader.ReadWord(word) || word != "XYZSTDVAL_APPLY" || !reader.ReadWord(word) ||
                (code = XyzStdValFromWord(word)) < 0) {
                return reader.Fail();
            }
            xyzStdValApply = static_cast<XyzStdValApply>(code);
        }
    } else {
        addOption = HasSizeWord(dataForm)                             ? MultipointAddOption::MarkSize
                    : dataForm == MultipointDataForm::Point2DEllipse ? MultipointAddOption::Ellipse
                                                                      : MultipointAddOption::NoEffect;
    }
    // NULL carries two values and NULL3 carries three. With NULL, the third default component
    // keeps its current value.
    if (!reader.ReadWord(word) || (word != "NULL" && word != "NULL3")) {
        return reader.Fail();
    }
    const int nullCount = word == "NULL3" ? 3 : 2;
    for (int k = 0; k < nullCount; ++k) {
        if (!reader.ReadReal(defaultPoint.s[static_cast<std::size_t>(k)])) {
            return reader.Fail();
        }
    }
    if (!reader.ReadWord(word) || word != "DATA") {
        return reader.Fail();
    }
    // Rows hold 7 numbers from version 29, 5 from version 4 and 4 before that. For example, a
    // version 10 file fills s[0] to s[4] and leaves s[5] and s[6] as a default-constructed point
    // has them.
    const int numbers = version >= 29 ? 7 : version >= 4 ? 5 : 4;
    reader.StartRows(numbers);
    for (int i = 0; i < count; ++i) {
        MultipointPoint point;
        for (int k = 0; k < numbers; ++k) {
            if (!reader.ReadRowNumber(point.s[static_cast<std::size_t>(k)])) {
                return reader.Fail();
            }
        }
        // The first row resets the points to one element, discarding earlier contents. Later rows
        // are inserted at their index. A failed insert shows a message and skips that row, while
        // reading continues.
        if (i == 0) {
            points.assign(1, point);
            preparedCount = 1;
        } else if (!TryInsert(*this, i, point)) {
            ShowMessageBox("FreePont Add Error");
        }
    }
    // A row beyond the count fails the load, or a save would drop it.
    if (!reader.EndOfCountedRows() || !PointChromaData::ReadBody(file)) {
        return false;
    }
    // The sample count read by the base body must lie between 0 and kMaxSpectrumSamples.
    if (relativeBase.sampleCount < 0 || relativeBase.sampleCount > kMaxSpectrumSamples) {
        return reader.Fail();
    }
    // Files before version 29 held only the first values of each point. For these two scale types,
    // s[0] to s[2] are also copied into s[4] to s[6].
    if (version < 29 && (scaleType == 3 || scaleType == 4)) {
        for (MultipointPoint& p : points) {
            std::copy_n(p.s.begin(), 3, p.s.begin() + 4);
        }
    }
    return true;
}

}  // namespace Brisol
