/*
 * Turns what the profile reader extracts into the import's working state and then into plot items
 * stored back in the options. Setup calls ReadProfileData to copy colorants, whites, blacks and
 * LUT corners out of the reader, then decides which source supplies the primaries and whether
 * black scaling applies. Setup must run before either build route. Each route fills
 * black-candidate slots 1 and 2 with FillFallbackPairs, computes luminanceFactor, puts its own
 * pair in slot 0, and lets blackSelect choose the black before any XYZ is scaled. The shared
 * blackSelect and luminanceFactor make the RGBW route order-dependent: the Data Transformation
 * item reuses the black the RGBW item chose.
 */
#include "icc/IccpImportData.h"

#include <cstdio>
#include <numbers>

#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "icc/IccSignatureNames.h"
#include "icc/TripleChecks.h"
#include "model/RelativeSystemBase.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// Identifiers passed to LoadResString for a prompt and a failure message.
constexpr unsigned kAskContinueWithoutWhite = 158;
constexpr unsigned kGamutFailed = 175;

// Multiplies each component by the same factor. Every XYZ written into an item goes through it
// with luminanceFactor.
ColorTriple Scaled(const ColorTriple& v, double factor)
{
    return {v.first * factor, v.second * factor, v.third * factor};
}

}  // namespace

// The %.17g format prints enough digits to round-trip each double. snprintf truncates, and never
// overflows, if the text exceeds the 160-byte buffer.
std::string BlackScalingLegend(const ColorTriple& black)
{
    char text[160];
    std::snprintf(text, sizeof text, "Black-point-scaling was applied BK= %.17g %.17g %.17g", black.first,
                  black.second, black.third);
    return text;
}

// The options are reset to real chromaticity, luminance 1 and illuminance 0 before reading,
// because ReadProfileData receives options->luminance by reference and may overwrite it. The
// adaptation check comes before the incomplete-data question, so a profile without adaptation is
// refused without asking. Only an explicit Yes continues past that question. Illuminance is then
// derived as luminance times pi; for example, 80 gives about 251.33. When the black data are
// absent, RGBW black scaling defaults on, and gamut black scaling defaults on only for display and
// colour-space classes.
bool IccpImportData::Setup()
{
    if (reader == nullptr || options == nullptr) {
        return false;
    }
    reader->ReadHeaderText(illuminant);
    rgbwAllowed = reader->deviceClass == FourCc("mntr") || reader->deviceClass == FourCc("spac");
    options->realChromaticity = true;
    options->luminance = 1.0;
    options->illuminance = 0.0;
    pcsWhite = reader->pcsWhite;
    const bool complete = ReadProfileData();
    options->setRgbPoint = true;
    if (!reader->adaptationUsable) {
        ShowMessageBox(kNoAdaptationText, {}, MessageIcon::Error);
        return false;
    }
    if (!complete &&
        AskYesNoCancel(LoadResString(kAskContinueWithoutWhite), {}, MessageIcon::Question) != MessageAnswer::Yes) {
        return false;
    }
    options->illuminance = options->luminance * std::numbers::pi;
    if (hasColorantTags) {
        useLutColorants = false;
    }
    CheckDeviceClass();
    SetLuminanceFlags();
    scaleRgbwBlack = !hasBlackData;
    scaleGamutBlack = !hasBlackData && rgbwAllowed;
    makeTransformationItem = !options->simpleModel && hasBlackData;
    return true;
}

// Clears the flags, colorants and whites first, so a repeated call cannot keep values from an
// earlier read. Failing to read the tags also turns off setWhitePoint, and failing the loop-back
// turns off transformReady. The dialog disables the matching controls from these two options. The
// LUT counts as usable when the corners were evaluated and at least one of red, green and blue is
// unclipped. Black data exist when any of the three black sources has a positive Y. All-zero
// colorants mean there are no colorant tags, and the LUT corners then become the primaries if
// usable. A zero media white makes the read incomplete. The profile white prefers the actual
// white.
bool IccpImportData::ReadProfileData()
{
    hasMediaWhite = hasActualWhite = hasPrimaries = false;
    colorants = {};
    mediaWhite = actualWhite = {};
    options->luminance = 1.0;
    if (!reader->ReadColorantTags(colorants, mediaWhite, blackPoint, actualWhite, adaptation, options->luminance)) {
        options->setWhitePoint = false;
        return false;
    }
    options->transformReady = true;
    if (!reader->BuildLoopBack()) {
        options->transformReady = false;
        return false;
    }
    reader->EvaluateLoopBackWhiteBlack();
    loopBackWhite = reader->loopBackWhite;
    loopBackBlack = reader->loopBackBlack;
    if (reader->EvaluateDeviceCorners(corners, cornerClipped) &&
        !(cornerClipped[kCornerRed] && cornerClipped[kCornerGreen] && cornerClipped[kCornerBlue])) {
        lutUsable = true;
    }
    hasBlackData = loopBackBlack.second > 0.0 || blackPoint.second > 0.0 || corners[kCornerBlack].second > 0.0;
    if (IsZeroTriple(colorants[0]) && IsZeroTriple(colorants[1]) && IsZeroTriple(colorants[2])) {
        hasColorantTags = false;
        if (lutUsable) {
            useLutColorants = true;
            hasPrimaries = true;
        }
    } else {
        hasColorantTags = true;
        hasPrimaries = true;
    }
    hasMediaWhite = !IsZeroTriple(mediaWhite);
    if (!hasMediaWhite) {
        return false;
    }
    hasActualWhite = !IsZeroTriple(actualWhite);
    profileWhite = hasActualWhite ? actualWhite : mediaWhite;
    return true;
}

// The device class name is computed only for its accept/refuse answer and then discarded.
bool IccpImportData::CheckDeviceClass()
{
    options->searchSystem = kScaleLab;
    options->outputSystem = kScaleLab;
    std::string name;
    return GetDeviceClassName(name);
}

// Without a reader, the class is 0, which has no row in the device-class table, so the name is
// "Unknown" and the answer is false. An open profile whose data colour space is not RGB is refused
// under its colour-space name, for example "CmykData", whatever its class.
bool IccpImportData::GetDeviceClassName(std::string& name) const
{
    const std::uint32_t deviceClass = reader != nullptr ? reader->deviceClass : 0;
    if (reader != nullptr && reader->IsOpen() && reader->colorSpace != FourCc("RGB ")) {
        name = ColorSpaceName(reader->colorSpace);
        return false;
    }
    name = DeviceClassName(deviceClass);
    return IsAcceptedDeviceClass(deviceClass);
}

// Both flags are cleared first. Display and colour-space classes may show luminance, a printer may
// show both luminance and illuminance, and any other class shows neither. In every case a flag is
// shown only with real chromaticity, so choosing D50 hides both.
void IccpImportData::SetLuminanceFlags()
{
    const std::uint32_t deviceClass = reader != nullptr ? reader->deviceClass : 0;
    options->showIlluminance = false;
    options->showLuminance = false;
    if (reader == nullptr) {
        return;
    }
    if (deviceClass == FourCc("mntr") || deviceClass == FourCc("spac")) {
        options->showLuminance = options->realChromaticity;
    } else if (deviceClass == FourCc("prtr")) {
        options->showIlluminance = options->realChromaticity;
        options->showLuminance = options->realChromaticity;
    }
}

// Slot 0 is left for each build route to fill from its own source: the LUT corners or the tags for
// RGBW, and the loop-back for the gamut.
void IccpImportData::FillFallbackPairs()
{
    blackSelect.candidateWhite[1] = mediaWhite;
    blackSelect.candidateBlack[1] = blackPoint;
    blackSelect.candidateWhite[2] = corners[kCornerWhite];
    blackSelect.candidateBlack[2] = corners[kCornerBlack];
}

// With D50, the factor and the luminance are both forced to 1. With real chromaticity, the factor
// is the luminance itself, unless RGBW black scaling is on and illuminance is shown (only a
// printer, by SetLuminanceFlags). In that case the factor normalises the media white. For example,
// luminance 100 and media white Y 0.8 give a factor of 125, so the suffix shows 0.8 × 125 = ":
// luminance=100.000000".
std::string IccpImportData::ComputeLuminanceFactor()
{
    if (options->realChromaticity) {
        luminanceFactor = options->luminance;
    } else {
        luminanceFactor = 1.0;
        options->luminance = 1.0;
    }
    if (scaleRgbwBlack && options->showIlluminance && hasMediaWhite && mediaWhite.second != 0.0) {
        luminanceFactor = options->luminance / mediaWhite.second;
    }
    const double shown = mediaWhite.second != 0.0 ? mediaWhite.second * luminanceFactor : options->luminance;
    char text[64];
    std::snprintf(text, sizeof text, ": luminance=%f", shown);
    return text;
}

// For example, prefix "Real: " plus the options name plus the luminance suffix.
std::string IccpImportData::ItemName(const std::string& prefix, const std::string& suffix) const
{
    return prefix + options->name + suffix;
}

// A refusal by Choose leaves chosenBlack as the selector holds it, and adds the one fixed message.
bool IccpImportData::ChooseBlack(std::vector<std::string>& messages)
{
    if (blackSelect.Choose()) {
        return true;
    }
    messages.emplace_back(kBlackNotScaledText);
    return false;
}

// busy is atomic so that another thread can watch it while a worker builds. The RGBW item must be
// built before the Data Transformation item, because the latter reads blackSelect.chosenBlack,
// which ChooseBlack in BuildRgbwItem sets. The transformation item is made only for a black model
// on a display or colour-space class.
std::vector<std::string> IccpImportData::BuildRgbwItems()
{
    std::vector<std::string> messages;
    FillFallbackPairs();
    busy = true;
    const std::string suffix = ComputeLuminanceFactor();
    if (makeTransformationItem && rgbwAllowed) {
        BuildRgbwItem(true, suffix, messages);
        BuildDataTransformationItem(suffix);
    } else {
        BuildRgbwItem(scaleRgbwBlack, suffix, messages);
    }
    busy = false;
    return messages;
}

// Primaries come from the LUT corners when the LUT colorants are selected and usable, with the
// white and black corners as candidate pair 0. Otherwise they come from the colorant tags, with
// the media white and a zero black. With neither source, the red, green and blue triples stay as
// constructed and no black is chosen, so no legend is added. Each primary goes through
// blackSelect.Apply, then through inverse adaptation for real chromaticity, and is then scaled.
void IccpImportData::BuildRgbwItem(bool blackScaling, const std::string& suffix, std::vector<std::string>& messages)
{
    auto item = std::make_unique<RGBW_PlotData>();
    item->scaleType = kScaleXyz;
    if (options->setWhitePoint) {
        item->lineShown = false;
    }
    item->name = ItemName(options->realChromaticity ? "Real: " : "D50: ", suffix);
    bool chosen = false;
    if (options->setRgbPoint) {
        const std::array<ColorTriple, 3>* primaries = nullptr;
        std::array<ColorTriple, 3> cornerPrimaries{corners[kCornerRed], corners[kCornerGreen], corners[kCornerBlue]};
        if (useLutColorants && lutUsable) {
            blackSelect.candidateWhite[0] = corners[kCornerWhite];
            blackSelect.candidateBlack[0] = corners[kCornerBlack];
            primaries = &cornerPrimaries;
        } else if (hasColorantTags) {
            blackSelect.candidateWhite[0] = mediaWhite;
            blackSelect.candidateBlack[0] = {};
            primaries = &colorants;
        }
        if (primaries != nullptr) {
            chosen = ChooseBlack(messages);
            for (std::size_t i = 0; i < 3; ++i) {
                ColorTriple p = (*primaries)[i];
                blackSelect.Apply(p, !blackScaling);
                if (options->realChromaticity) {
                    reader->ApplyInverseAdaptation(p);
                }
                item->triples[i] = Scaled(p, luminanceFactor);
            }
        }
    }
    if (blackScaling && chosen) {
        item->legendText = BlackScalingLegend(blackSelect.chosenBlack);
    }
    // White choice: real with an actual white gives the actual white; D50 without an actual white
    // gives the PCS white; both remaining cases (real without, D50 with) give the media white.
    if (options->setWhitePoint) {
        const ColorTriple& white = options->realChromaticity && hasActualWhite ? actualWhite
                                   : !options->realChromaticity && !hasActualWhite ? pcsWhite
                                                                                   : mediaWhite;
        item->triples[RGBW_PlotData::kWhite] = Scaled(white, luminanceFactor);
    }
    options->rgbwItem = std::move(item);
}

// The item's adaptation and black correction flags and its black mode and form are fixed. Only the
// black varies: the chosen black, inversely adapted for real chromaticity, then scaled like the
// RGBW triples.
void IccpImportData::BuildDataTransformationItem(const std::string& suffix)
{
    auto item = std::make_unique<RGBW_ExtendData>();
    item->name = ItemName(options->realChromaticity ? "Real: " : "D50: ", suffix);
    item->adaptationOn = false;
    item->blackCorrectionOn = true;
    item->blackMode = static_cast<int>(BlackCorrectionMode::BLACK_CNT_WHITE);
    item->blackValueForm = BlackValueForm::BLACK_VAL_XYZ;
    ColorTriple black = blackSelect.chosenBlack;
    if (options->realChromaticity) {
        reader->ApplyInverseAdaptation(black);
    }
    item->blackXyz = Scaled(black, luminanceFactor);
    options->transformationItem = std::move(item);
}

// Same framing as BuildRgbwItems, for the single gamut item.
std::vector<std::string> IccpImportData::BuildGamutItems()
{
    std::vector<std::string> messages;
    FillFallbackPairs();
    busy = true;
    const std::string suffix = ComputeLuminanceFactor();
    BuildGamutMultipointItem(suffix, messages);
    busy = false;
    return messages;
}

// The reader receives a pointer to blackSelect and the scaling flag, and uses them while
// MakeGamutPoints runs, so both must be set before that call. On failure, a message is appended
// and no multipoint item is stored.
void IccpImportData::BuildGamutMultipointItem(const std::string& suffix, std::vector<std::string>& messages)
{
    reader->blackScaling = &blackSelect;
    reader->applyBlackScaling = scaleGamutBlack;
    blackSelect.candidateWhite[0] = loopBackWhite;
    blackSelect.candidateBlack[0] = loopBackBlack;
    const bool chosen = ChooseBlack(messages);
    std::vector<ColorTriple> points;
    ColorTriple white;
    std::string prefix;
    if (!reader->MakeGamutPoints(points, options->realChromaticity, white, options->searchSystem,
                                 options->outputSystem, profileWhite, prefix, options->trialLevel,
                                 options->samplingCount, messages)) {
        messages.push_back(LoadResString(kGamutFailed));
        return;
    }
    auto item = std::make_unique<Multipoint_PlotData>();
    item->relativeBase.labBaseKind = RelativeSystemBase::kLabDval;
    // The relative-base white is always scaled by luminanceFactor, but the points are scaled only
    // for XYZ output; for Lab or LCh output the factor is 1.
    const ColorTriple baseWhite = Scaled(white, luminanceFactor);
    item->relativeBase.whiteX = baseWhite.first;
    item->relativeBase.whiteY = baseWhite.second;
    item->relativeBase.whiteZ = baseWhite.third;
    item->scaleType = options->outputSystem;
    item->name = ItemName(prefix, suffix);
    if (scaleGamutBlack && chosen) {
        item->legendText = BlackScalingLegend(blackSelect.chosenBlack);
    }
    item->ResetNullValues();
    item->closed = true;
    item->dataForm = MultipointDataForm::Point3D;
    item->AllocatePoints(static_cast<int>(points.size()));
    const double factor = options->outputSystem == kScaleXyz ? luminanceFactor : 1.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        item->points[i].s[0] = points[i].first * factor;
        item->points[i].s[1] = points[i].second * factor;
        item->points[i].s[2] = points[i].third * factor;
    }
    options->multipointItem = std::move(item);
}

}  // namespace Brisol
