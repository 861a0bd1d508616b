/*
 * Reads an ICC profile, from a file or from bytes, into LittleCMS under the reader's own error
 * context, and keeps the bytes, the parsed header and the library profile together. Once OpenBytes
 * succeeds, the other methods draw on that profile. ReadHeaderText fills the header rows and the
 * search white. ReadColorantTags reads the XYZ tags and builds the adaptation matrix pair that
 * ApplyAdaptation and ApplyInverseAdaptation use. BuildLoopBack makes the transform pair that
 * LoopBack and EvaluateLoopBackWhiteBlack need, and EvaluateDeviceCorners sends the device
 * primaries to the PCS. Library error texts are drained with TakeErrors around each group of
 * library calls.
 */
#include "icc/GetGamutDataOfIccProfile.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/BradfordMatrix.h"
#include "core/CFormat.h"
#include "core/ColorFormulas.h"
#include "core/StringTable.h"
#include "icc/IccSignatureNames.h"
#include "icc/LcmsHandles.h"
#include "icc/TripleChecks.h"

namespace Brisol {

// The library side of the reader. The context is declared first so that it is deleted last.
struct IccLcmsState {
    LcmsErrorContext context;
    LcmsProfilePtr profile;
    // Both transforms are set together by BuildLoopBack; if either is null there is no loop-back.
    LcmsTransformPtr toDevice;
    LcmsTransformPtr fromDevice;
};

namespace {

// Puts X, Y and Z at row 0, columns 0 to 2, the form in which MakeBradfordMatrix is given the
// whites.
MMatrixUt RowOf(const ColorTriple& v)
{
    MMatrixUt row;
    row.SetSize(3, 1);
    row(0, 0) = v.first;
    row(0, 1) = v.second;
    row(0, 2) = v.third;
    return row;
}

// Multiplies the triple as a row vector by m: out[j] is the sum over i of in[i] x m(i, j). With
// m(0,1) = 2 and zero elsewhere, (3, 0, 0) gives (0, 6, 0). A matrix that is not 3x3 gives (0, 0,
// 0).
ColorTriple RowTimes(const ColorTriple& v, const MMatrixUt& m)
{
    if (m.Rows() != 3 || m.Columns() != 3) {
        return {};
    }
    const double in[3] = {v.first, v.second, v.third};
    double out[3] = {};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            out[j] += in[i] * m(i, j);
        }
    }
    return {out[0], out[1], out[2]};
}

ColorTriple ToTriple(const cmsCIEXYZ& xyz)
{
    return {xyz.X, xyz.Y, xyz.Z};
}

// A tag of the XYZ type; null when absent or of another type.
const cmsCIEXYZ* ReadXyzTag(cmsHPROFILE profile, cmsTagSignature signature)
{
    if (!cmsIsTag(profile, signature)) {
        return nullptr;
    }
    return static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, signature));
}

// The reasons a profile is not read, in the language of the interface.
constexpr unsigned kNotAFileText = 14111;
constexpr unsigned kNoSizeText = 14112;
constexpr unsigned kTooLargeText = 14113;
constexpr unsigned kUnreadableText = 14114;
constexpr unsigned kTooShortText = 14115;
constexpr unsigned kNoLibraryText = 14116;
constexpr unsigned kRefusedText = 14117;
constexpr unsigned kRefusedBecauseText = 14118;

// Fills bytes with the whole file and answers true, or sets a localized reason and answers false.
// The size is checked against kMaxFileSize before the buffer is sized, so an oversized file is
// never allocated for.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& reason)
{
    std::error_code error;
    // Reads the std::string as UTF-8 through char8_t, so non-ASCII file names reach the filesystem
    // intact.
    const std::filesystem::path file(reinterpret_cast<const char8_t*>(path.c_str()));
    // is_regular_file also answers false on error, so a missing path, a directory or an
    // inaccessible entry all give the same reason.
    if (!std::filesystem::is_regular_file(file, error)) {
        reason = LoadResString(kNotAFileText);
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        reason = LoadResString(kNoSizeText);
        return false;
    }
    if (size > GetGamutDataOfIccProfile::kMaxFileSize) {
        reason = LoadResString(kTooLargeText);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    // A short read fails here, because read sets failbit when fewer bytes than requested arrive.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        reason = LoadResString(kUnreadableText);
        return false;
    }
    return true;
}

void Clamp01(float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        float& v = values[i];
        v = std::isnan(v) ? 0.0f : (v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v));
    }
}

constexpr double kCornerMargin = 1e-3;

// L* 100.0005 passes because it is within the margin, while 100.01 is flagged.
bool CornerOutOfRange(const cmsCIELab& lab)
{
    return lab.L < 0.2 - kCornerMargin || lab.L > 100.0 + kCornerMargin || lab.a < -127.8 - kCornerMargin ||
           lab.a > 126.8 + kCornerMargin || lab.b < -127.8 - kCornerMargin || lab.b > 126.8 + kCornerMargin;
}

}  // namespace

// Seeding with 1 makes every search start from the same random sequence. The matrices are sized
// 3x3 so that RowTimes accepts them before ReadColorantTags fills them.
GetGamutDataOfIccProfile::GetGamutDataOfIccProfile() : lcms_(std::make_unique<IccLcmsState>())
{
    random.Seed(1);
    adaptation.SetSize(3, 3);
    adaptationInverse.SetSize(3, 3);
}

GetGamutDataOfIccProfile::~GetGamutDataOfIccProfile() = default;

bool GetGamutDataOfIccProfile::Open(const std::string& path, std::string& reason)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, reason)) {
        return false;
    }
    return OpenBytes(std::move(bytes), reason);
}

bool GetGamutDataOfIccProfile::OpenBytes(std::vector<std::uint8_t> bytes, std::string& reason)
{
    // Closes any earlier profile first, with the transforms released before the profile they were
    // made from. A failed open therefore leaves the reader closed rather than still holding the
    // old profile.
    lcms_->fromDevice.reset();
    lcms_->toDevice.reset();
    lcms_->profile.reset();
    bytes_.clear();
    // kMinFileSize is the header size, which also ensures that ParseIccProfileHeader below cannot
    // fail for length.
    if (bytes.size() < kMinFileSize) {
        reason = LoadResString(kTooShortText);
        return false;
    }
    if (bytes.size() > kMaxFileSize) {
        reason = LoadResString(kTooLargeText);
        return false;
    }
    // The tag table is checked on the raw bytes before the library sees them; a non-empty text is
    // the reason.
    if (std::string problem = IccTagTableProblem(bytes); !problem.empty()) {
        reason = std::move(problem);
        return false;
    }
    if (lcms_->context.Get() == nullptr) {
        reason = LoadResString(kNoLibraryText);
        return false;
    }
    // Drains errors left by earlier calls, so that the texts taken after the open belong to it
    // alone.
    lcms_->context.TakeErrors();
    LcmsProfilePtr profile(cmsOpenProfileFromMemTHR(lcms_->context.Get(), bytes.data(),
                                                    static_cast<cmsUInt32Number>(bytes.size())));
    const std::string errors = lcms_->context.TakeErrors();
    if (profile == nullptr) {
        reason = errors.empty() ? LoadResString(kRefusedText)
                                : CFormat(LoadResString(kRefusedBecauseText).c_str(), errors.c_str());
        return false;
    }
    ParseIccProfileHeader(bytes, header);
    deviceClass = header.deviceClass;
    colorSpace = header.colorSpace;
    pcs = header.pcs;
    // The bytes and the profile are stored only after every check has passed.
    bytes_ = std::move(bytes);
    lcms_->profile = std::move(profile);
    return true;
}

bool GetGamutDataOfIccProfile::IsOpen() const
{
    return lcms_->profile != nullptr;
}

bool GetGamutDataOfIccProfile::ReadHeaderText(ColorTriple& illuminantOut)
{
    if (!IsOpen()) {
        return false;
    }
    headerText = MakeHeaderRows(header);
    deviceClass = header.deviceClass;
    illuminant = header.illuminant;
    // A zero X, Y or Z makes the header illuminant unusable as the search white, and exchange is
    // then told it has none.
    const bool usable = !HasZeroComponent(illuminant);
    exchange.SetHasWhite(usable);
    if (usable) {
        exchange.SetWhiteXyz(illuminant);
    }
    illuminantOut = illuminant;
    return true;
}

bool GetGamutDataOfIccProfile::ReadColorantTags(std::array<ColorTriple, 3>& colorants, ColorTriple& mediaWhite,
                                                ColorTriple& blackPoint, ColorTriple& actualWhite,
                                                MMatrixUt& adaptationCopy, double& luminance)
{
    if (!IsOpen()) {
        return false;
    }
    cmsHPROFILE profile = lcms_->profile.get();
    static constexpr std::array<cmsTagSignature, 3> kColorants{cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                                               cmsSigBlueColorantTag};
    // A tag that is absent or not of the XYZ type leaves its argument untouched, so callers must
    // preset defaults.
    for (std::size_t i = 0; i < kColorants.size(); ++i) {
        if (const cmsCIEXYZ* xyz = ReadXyzTag(profile, kColorants[i])) {
            colorants[i] = ToTriple(*xyz);
        }
    }
    if (const cmsCIEXYZ* xyz = ReadXyzTag(profile, cmsSigMediaWhitePointTag)) {
        mediaWhite = ToTriple(*xyz);
    }
    if (const cmsCIEXYZ* xyz = ReadXyzTag(profile, cmsSigMediaBlackPointTag)) {
        blackPoint = ToTriple(*xyz);
    }
    if (const cmsCIEXYZ* xyz = ReadXyzTag(profile, cmsSigLuminanceTag); xyz != nullptr && xyz->Y > 0.0) {
        luminance = xyz->Y;
    }

    // All adaptation state is reset here, so that a profile with neither a usable 'chad' nor
    // usable Bradford data never keeps the previous profile's matrices.
    hasChad = false;
    adaptationUsable = false;
    adaptation.SetSize(3, 3);
    adaptation.SetZero();
    adaptationInverse.SetSize(3, 3);
    adaptationInverse.SetZero();
    const auto* chad = cmsIsTag(profile, cmsSigChromaticAdaptationTag)
                           ? static_cast<const cmsFloat64Number*>(cmsReadTag(profile, cmsSigChromaticAdaptationTag))
                           : nullptr;
    if (chad != nullptr) {
        MMatrixUt rowForm;
        // The tag's nine values, stored row by row, are passed column by column. RowTimes
        // multiplies a row vector, so it then applies the same map as the tag matrix times a
        // column vector.
        rowForm.Set3x3(chad[0], chad[3], chad[6], chad[1], chad[4], chad[7], chad[2], chad[5], chad[8]);
        MMatrixUt inverse = rowForm;
        // Invert works on the copy. A zero answer is taken as a singular matrix, in which case the
        // tag is ignored and the Bradford path below runs.
        if (inverse.Invert() != 0.0) {
            hasChad = true;
            adaptationUsable = true;
            adaptation = rowForm;
            adaptationInverse = inverse;
            actualWhite = RowTimes(mediaWhite, adaptationInverse);
        }
    }
    if (!hasChad) {
        MMatrixUt bradford;
        // Without a usable 'chad', adapts from the media white to pcsWhite; actualWhite is not
        // written on this path.
        if (MakeBradfordMatrix(RowOf(mediaWhite), RowOf(pcsWhite), bradford)) {
            MMatrixUt inverse = bradford;
            if (inverse.Invert() != 0.0) {
                adaptationUsable = true;
                adaptation = bradford;
                adaptationInverse = inverse;
            }
        }
    }
    adaptationCopy = adaptation;
    // Drops any error texts the tag reads produced.
    lcms_->context.TakeErrors();
    return true;
}

bool GetGamutDataOfIccProfile::BuildLoopBack()
{
    // Any earlier loop-back is dropped first, so a false answer always leaves HasLoopBack false.
    lcms_->fromDevice.reset();
    lcms_->toDevice.reset();
    if (!IsOpen() || colorSpace != FourCc("RGB ")) {
        return false;
    }
    cmsContext context = lcms_->context.Get();
    LcmsProfilePtr xyz(cmsCreateXYZProfileTHR(context));
    if (xyz == nullptr) {
        return false;
    }
    const auto libraryIntent = static_cast<cmsUInt32Number>(intent);
    // Both directions use the reader's intent. cmsFLAGS_NOCACHE turns off the library's one-pixel
    // cache inside each transform.
    LcmsTransformPtr toDevice(cmsCreateTransformTHR(context, xyz.get(), TYPE_XYZ_FLT, lcms_->profile.get(),
                                                    TYPE_RGB_FLT, libraryIntent, cmsFLAGS_NOCACHE));
    LcmsTransformPtr fromDevice(cmsCreateTransformTHR(context, lcms_->profile.get(), TYPE_RGB_FLT, xyz.get(),
                                                      TYPE_XYZ_FLT, libraryIntent, cmsFLAGS_NOCACHE));
    lcms_->context.TakeErrors();
    if (toDevice == nullptr || fromDevice == nullptr) {
        return false;
    }
    lcms_->toDevice = std::move(toDevice);
    lcms_->fromDevice = std::move(fromDevice);
    return true;
}

bool GetGamutDataOfIccProfile::HasLoopBack() const
{
    return lcms_->toDevice != nullptr && lcms_->fromDevice != nullptr;
}

// Requires a successful BuildLoopBack, since both transforms are used without checking. xyzIn and
// xyzOut each hold 3 x count floats.
void GetGamutDataOfIccProfile::LoopBack(const float* xyzIn, float* xyzOut, int count) const
{
    if (count <= 0) {
        return;
    }
    // Single colours (the second search phase) keep their device values on the stack.
    constexpr int kSmall = 16;
    std::array<float, 3 * kSmall> small{};
    std::vector<float> large;
    float* device = small.data();
    // Up to kSmall colours use the fixed array; larger counts, such as a search batch, use a heap
    // buffer of 3 x count floats.
    if (count > kSmall) {
        large.resize(static_cast<std::size_t>(count) * 3);
        device = large.data();
    }
    const auto pixels = static_cast<cmsUInt32Number>(count);
    cmsDoTransform(lcms_->toDevice.get(), xyzIn, device, pixels);
    // Clamping between the two transforms moves an out-of-gamut colour onto the device boundary
    // before it returns to XYZ.
    Clamp01(device, count * 3);
    cmsDoTransform(lcms_->fromDevice.get(), device, xyzOut, pixels);
}

bool GetGamutDataOfIccProfile::EvaluateLoopBackWhiteBlack()
{
    if (!HasLoopBack()) {
        return false;
    }
    // D50 and black go through together in one two-colour call.
    const float in[6] = {static_cast<float>(kD50.first), static_cast<float>(kD50.second),
                         static_cast<float>(kD50.third), 0.0f, 0.0f, 0.0f};
    float out[6] = {};
    LoopBack(in, out, 2);
    loopBackWhite = {out[0], out[1], out[2]};
    loopBackBlack = {out[3], out[4], out[5]};
    return true;
}

bool GetGamutDataOfIccProfile::EvaluateDeviceCorners(std::array<ColorTriple, kCornerCount>& corners,
                                                     std::array<bool, kCornerCount>& clipped)
{
    if (!IsOpen() || colorSpace != FourCc("RGB ")) {
        return false;
    }
    cmsContext context = lcms_->context.Get();
    const bool labPcs = pcs == FourCc("Lab ");
    // The target follows the profile's PCS, so the corner values come out in the space the profile
    // stores them in.
    LcmsProfilePtr target(labPcs ? cmsCreateLab4ProfileTHR(context, nullptr) : cmsCreateXYZProfileTHR(context));
    LcmsTransformPtr transform;
    if (target != nullptr) {
        transform.reset(cmsCreateTransformTHR(context, lcms_->profile.get(), TYPE_RGB_DBL, target.get(),
                                              labPcs ? TYPE_Lab_DBL : TYPE_XYZ_DBL,
                                              static_cast<cmsUInt32Number>(intent), cmsFLAGS_NOCACHE));
    }
    lcms_->context.TakeErrors();
    if (transform == nullptr) {
        return false;
    }
    // Device values in the order black, red, green, blue, white; results in corner order.
    static constexpr std::array<std::array<double, 3>, 5> kDevice{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}};
    static constexpr std::array<int, 5> kCornerOf{kCornerBlack, kCornerRed, kCornerGreen, kCornerBlue, kCornerWhite};
    // Only the primaries are reset here. In the L*a*b* case the loop sets all five flags, but for
    // an XYZ PCS the white and black flags keep whatever the caller passed.
    clipped[kCornerRed] = clipped[kCornerGreen] = clipped[kCornerBlue] = false;
    for (std::size_t i = 0; i < kDevice.size(); ++i) {
        const auto corner = static_cast<std::size_t>(kCornerOf[i]);
        double out[3] = {};
        cmsDoTransform(transform.get(), kDevice[i].data(), out, 1);
        if (labPcs) {
            const cmsCIELab lab{out[0], out[1], out[2]};
            clipped[corner] = CornerOutOfRange(lab);
            // The L*a*b* result becomes XYZ as a ratio to the white, scaled component by component
            // by pcsWhite.
            const ColorTriple ratio = LabToXyzRatio(lab.L, lab.a, lab.b);
            corners[corner] = {ratio.first * pcsWhite.first, ratio.second * pcsWhite.second,
                               ratio.third * pcsWhite.third};
        } else {
            corners[corner] = {out[0], out[1], out[2]};
        }
    }
    lcms_->context.TakeErrors();
    return true;
}

void GetGamutDataOfIccProfile::ApplyAdaptation(ColorTriple& xyz) const
{
    // An empty or non-3x3 adaptation matrix gives (0, 0, 0) through RowTimes.
    xyz = RowTimes(xyz, adaptation);
}

void GetGamutDataOfIccProfile::ApplyInverseAdaptation(ColorTriple& xyz) const
{
    xyz = RowTimes(xyz, adaptationInverse);
}

}  // namespace Brisol
