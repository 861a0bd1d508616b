/*
 * Builds ICC profile bytes for the import tests with LittleCMS. MakeIccProfile picks one of four
 * base profiles from the fixture's form: a matrix RGB profile, an L*a*b* LUT profile sampled
 * through an sRGB transform, or constant-table RGB or CMYK profiles. It then sets the header
 * fields, writes or removes the optional tags, and saves the profile to memory. LittleCMS handles
 * sit in unique_ptr wrappers, so they are released when Require throws std::runtime_error. The
 * fixture factories change only a few IccFixture defaults each.
 */
#include "tests/icc/IccTestProfiles.h"

#include <lcms2.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace Brisol::test {
namespace {

// Deleters that let unique_ptr release LittleCMS profiles, transforms and pipelines with the
// matching free call.
struct ProfileCloser {
    void operator()(void* h) const { cmsCloseProfile(h); }
};
struct TransformDeleter {
    void operator()(void* t) const { cmsDeleteTransform(t); }
};
struct PipelineDeleter {
    void operator()(cmsPipeline* p) const { cmsPipelineFree(p); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformDeleter>;
using Pipeline = std::unique_ptr<cmsPipeline, PipelineDeleter>;

// Every failed LittleCMS step becomes a std::runtime_error prefixed "test profile: ", so a fixture
// that cannot be built fails the test loudly.
void Require(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("test profile: ") + what);
    }
}

// Grid sampler whose cargo is a 16-bit transform: it converts the one grid node it is given, and
// returning TRUE lets sampling go on to the next node.
cmsInt32Number SampleThroughTransform(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    cmsDoTransform(cargo, in, out, 1);
    return TRUE;
}

// Ignores the input, so every grid node, and therefore every device value, gets the same output;
// cargo must hold at least four values.
cmsInt32Number SampleConstant(const cmsUInt16Number[], cmsUInt16Number out[], void* cargo)
{
    const auto* value = static_cast<const cmsUInt16Number*>(cargo);
    for (int i = 0; i < 4; ++i) {
        out[i] = value[i];
    }
    return TRUE;
}

// A pipeline of one table of `grid` points per input, between identity curves (the form the
// version 4 table types store).
Pipeline TablePipeline(int inputs, int outputs, int grid, cmsSAMPLER16 sampler, void* cargo)
{
    // The pipeline and its three stages share the same input and output counts, so the curves and
    // table chain without conversion.
    Pipeline pipeline(cmsPipelineAlloc(nullptr, static_cast<cmsUInt32Number>(inputs),
                                       static_cast<cmsUInt32Number>(outputs)));
    // The table has grid^inputs nodes, for example 17 points over 3 inputs gives 4913 nodes.
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, static_cast<cmsUInt32Number>(grid),
                                             static_cast<cmsUInt32Number>(inputs),
                                             static_cast<cmsUInt32Number>(outputs), nullptr);
    Require(pipeline != nullptr && table != nullptr, "table allocation");
    // Fills every node by calling the sampler once per node.
    Require(cmsStageSampleCLut16bit(table, sampler, cargo, 0) != 0, "table sampling");
    // Stage order is input curves, table, output curves; a null curve array yields identity
    // curves.
    Require(cmsPipelineInsertStage(pipeline.get(), cmsAT_END,
                                   cmsStageAllocToneCurves(nullptr, static_cast<cmsUInt32Number>(inputs), nullptr)) != 0 &&
                cmsPipelineInsertStage(pipeline.get(), cmsAT_END, table) != 0 &&
                cmsPipelineInsertStage(pipeline.get(), cmsAT_END,
                                       cmsStageAllocToneCurves(nullptr, static_cast<cmsUInt32Number>(outputs), nullptr)) != 0,
            "table insertion");
    return pipeline;
}

cmsCIEXYZ Xyz(const ColorTriple& v)
{
    return {v.first, v.second, v.third};
}

Profile SrgbMatrixProfile()
{
    // D65 white and the sRGB primaries as xyY.
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    // Parametric type 4 is Y = (aX + b)^g for X >= d, else cX, with g 2.4, a 1/1.055, b
    // 0.055/1.055, c 1/12.92 and d 0.04045.
    const cmsFloat64Number srgbCurve[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    Require(curve != nullptr, "tone curve");
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&d65, &primaries, curves));
    // The profile keeps its own copy of the curves, so the one curve shared by all three channels
    // is freed once here.
    cmsFreeToneCurve(curve);
    Require(profile != nullptr, "matrix profile");
    return profile;
}

Profile LabLutProfile(bool withB2A)
{
    // Empty profile given an RGB device space and an L*a*b* PCS by hand.
    Profile profile(cmsCreateProfilePlaceholder(nullptr));
    Require(profile != nullptr, "placeholder");
    cmsSetColorSpace(profile.get(), cmsSigRgbData);
    cmsSetPCS(profile.get(), cmsSigLabData);
    Profile srgb(cmsCreate_sRGBProfile());
    Profile lab(cmsCreateLab4Profile(nullptr));
    // The transform is run one pixel per grid node from SampleThroughTransform.
    Transform toLab(cmsCreateTransform(srgb.get(), TYPE_RGB_16, lab.get(), TYPE_Lab_16,
                                       INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    Require(toLab != nullptr, "sRGB to L*a*b*");
    // The A2B table uses 17 points per input; the B2A table below uses 33.
    Pipeline a2b = TablePipeline(3, 3, 17, SampleThroughTransform, toLab.get());
    Require(cmsWriteTag(profile.get(), cmsSigAToB0Tag, a2b.get()) != 0, "A2B0");
    if (withB2A) {
        Transform fromLab(cmsCreateTransform(lab.get(), TYPE_Lab_16, srgb.get(), TYPE_RGB_16,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
        Require(fromLab != nullptr, "L*a*b* to sRGB");
        Pipeline b2a = TablePipeline(3, 3, 33, SampleThroughTransform, fromLab.get());
        Require(cmsWriteTag(profile.get(), cmsSigBToA0Tag, b2a.get()) != 0, "B2A0");
    }
    return profile;
}

Profile ConstantLutProfile(cmsColorSpaceSignature space, int inputs, bool withB2A)
{
    Profile profile(cmsCreateProfilePlaceholder(nullptr));
    Require(profile != nullptr, "placeholder");
    cmsSetColorSpace(profile.get(), space);
    cmsSetPCS(profile.get(), cmsSigLabData);
    cmsUInt16Number grey[4] = {0x8000, 0x8080, 0x8080, 0};  // L* 50, a* = b* = 0 in v4 encoding
    // Two points per input are enough because every node holds the same grey.
    Pipeline a2b = TablePipeline(inputs, 3, 2, SampleConstant, grey);
    Require(cmsWriteTag(profile.get(), cmsSigAToB0Tag, a2b.get()) != 0, "A2B0");
    if (withB2A) {
        // Mid-range value on every device channel.
        cmsUInt16Number device[4] = {0x8000, 0x8000, 0x8000, 0x8000};
        // B2A maps the three L*a*b* inputs to `inputs` device channels, for example four for CMYK.
        Pipeline b2a = TablePipeline(3, inputs, 2, SampleConstant, device);
        Require(cmsWriteTag(profile.get(), cmsSigBToA0Tag, b2a.get()) != 0, "B2A0");
    }
    return profile;
}

void WriteGamutTag(cmsHPROFILE profile)
{
    // Every PCS value maps to 0, which the ICC 'gamt' convention reads as in gamut.
    cmsUInt16Number inside[4] = {};
    Pipeline gamut = TablePipeline(3, 1, 2, SampleConstant, inside);
    Require(cmsWriteTag(profile, cmsSigGamutTag, gamut.get()) != 0, "gamt");
}

}  // namespace

std::vector<std::uint8_t> MakeIccProfile(const IccFixture& f)
{
    Profile profile;
    switch (f.form) {
    case IccFixture::Form::Matrix: profile = SrgbMatrixProfile(); break;
    case IccFixture::Form::LabLut: profile = LabLutProfile(!f.deviceToPcsOnly); break;
    case IccFixture::Form::OneGrey: profile = ConstantLutProfile(cmsSigRgbData, 3, !f.deviceToPcsOnly); break;
    case IccFixture::Form::Cmyk: profile = ConstantLutProfile(cmsSigCmykData, 4, !f.deviceToPcsOnly); break;
    }
    cmsHPROFILE h = profile.get();
    // Header fields set after building apply to every form alike.
    cmsSetProfileVersion(h, f.version);
    cmsSetDeviceClass(h, static_cast<cmsProfileClassSignature>(f.deviceClass));
    cmsSetHeaderRenderingIntent(h, INTENT_RELATIVE_COLORIMETRIC);
    // Writing a null tag deletes it, removing any 'wtpt' the base profile created.
    if (f.mediaWhite) {
        const cmsCIEXYZ white = Xyz(f.mediaWhiteXyz);
        Require(cmsWriteTag(h, cmsSigMediaWhitePointTag, &white) != 0, "wtpt");
    } else {
        cmsWriteTag(h, cmsSigMediaWhitePointTag, nullptr);
    }
    // Keeps a 'chad' the base profile already carries; otherwise writes an identity matrix.
    if (f.chad && !cmsIsTag(h, cmsSigChromaticAdaptationTag)) {
        const cmsFloat64Number identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        Require(cmsWriteTag(h, cmsSigChromaticAdaptationTag, identity) != 0, "chad");
    } else if (!f.chad) {
        cmsWriteTag(h, cmsSigChromaticAdaptationTag, nullptr);
    }
    if (f.blackPoint) {
        const cmsCIEXYZ black = Xyz(*f.blackPoint);
        Require(cmsWriteTag(h, cmsSigMediaBlackPointTag, &black) != 0, "bkpt");
    }
    if (f.luminance) {
        // The luminance tag is XYZ-typed, but only Y carries the value.
        const cmsCIEXYZ lumi{0.0, *f.luminance, 0.0};
        Require(cmsWriteTag(h, cmsSigLuminanceTag, &lumi) != 0, "lumi");
    }
    if (f.gamutTag) {
        WriteGamutTag(h);
    }
    // First call with a null buffer only reports the size; the second writes the bytes, and the
    // resize keeps the length actually reported.
    cmsUInt32Number size = 0;
    Require(cmsSaveProfileToMem(h, nullptr, &size) != 0, "size");
    std::vector<std::uint8_t> bytes(size);
    Require(cmsSaveProfileToMem(h, bytes.data(), &size) != 0, "save");
    bytes.resize(size);
    return bytes;
}

IccFixture MatrixDisplay()
{
    // All defaults: matrix form, 'mntr', version 4.3, D50 'wtpt' and 'chad'.
    return {};
}

IccFixture MatrixDisplayWithBlackPoint()
{
    IccFixture f;
    f.blackPoint = ColorTriple{0.01, 0.0104, 0.0086};
    return f;
}

IccFixture MatrixDisplayWithLuminance(double y)
{
    IccFixture f;
    f.luminance = y;
    return f;
}

IccFixture MatrixDisplayD65WithGreyBlackPoint()
{
    IccFixture f;
    f.version = 2.1;
    f.mediaWhiteXyz = {0.9505, 1.0, 1.089};
    f.chad = false;
    // Y 0.05 with X and Z scaled by D50, giving (0.04821, 0.05, 0.041245).
    f.blackPoint = ColorTriple{0.05 * 0.9642, 0.05, 0.05 * 0.8249};
    f.luminance = 80.0;
    return f;
}

IccFixture MatrixDisplayBlackAboveWhite()
{
    IccFixture f;
    // Y 1.3 is above the default 'wtpt' Y of 1.0.
    f.blackPoint = ColorTriple{1.2, 1.3, 1.1};
    return f;
}

IccFixture MatrixDisplayWithoutWhiteOrChad()
{
    IccFixture f;
    f.mediaWhite = false;
    f.chad = false;
    return f;
}

IccFixture MatrixDisplayChadWithoutWhite()
{
    IccFixture f;
    f.mediaWhite = false;
    // 'chad' stays on, so it is kept or written while 'wtpt' is removed.
    return f;
}

IccFixture MatrixPrinterPaperWhite()
{
    IccFixture f;
    f.deviceClass = 0x70727472;  // 'prtr'
    // 0.9 times D50, giving (0.86778, 0.9, 0.74241).
    f.mediaWhiteXyz = {0.9642 * 0.9, 0.9, 0.8249 * 0.9};
    f.chad = false;
    return f;
}

IccFixture MatrixScanner()
{
    IccFixture f;
    f.deviceClass = 0x73636E72;  // 'scnr'
    return f;
}

IccFixture LabLutDisplay()
{
    IccFixture f;
    f.form = IccFixture::Form::LabLut;
    f.chad = false;
    return f;
}

IccFixture LabLutPrinterWithGamutTag()
{
    // Starts from LabLutDisplay, so 'chad' stays off.
    IccFixture f = LabLutDisplay();
    f.deviceClass = 0x70727472;  // 'prtr'
    f.gamutTag = true;
    return f;
}

IccFixture LabLutInputOnly()
{
    IccFixture f = LabLutDisplay();
    f.deviceToPcsOnly = true;
    return f;
}

IccFixture CmykPrinter()
{
    IccFixture f;
    f.form = IccFixture::Form::Cmyk;
    f.deviceClass = 0x70727472;  // 'prtr'
    f.chad = false;
    return f;
}

IccFixture OneGreyDisplay()
{
    IccFixture f;
    f.form = IccFixture::Form::OneGrey;
    f.chad = false;
    return f;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path)
{
    // A file that cannot be opened yields an empty stream and so an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Brisol::test
