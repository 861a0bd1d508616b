/*
 * Platform-independent logic of the ICC import dialog. Control states live in controls_, keyed by
 * control id, and are changed through SetChecked, SetEnabled, SetText and SetVisible. Radio
 * behaviour is emulated with kRadioGroups. Initialize first checks the device class, then runs
 * data.Setup, which reads the profile and may prompt, then fills and enables the controls from
 * what was read. Clicks and edits write straight into the shared IccImportOptions and the
 * IccpImportData flags. OnOk runs the build route of each checked item and returns their messages.
 * The header rows for the copy button are taken from the reader during Initialize.
 */
#include "icc/IccpImportDlgLogic.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>

#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccSignatureNames.h"
#include "icc/TripleChecks.h"
#include "model/IsJapaneseUi.h"
#include "platform/ClipboardPort.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

using Id = IccpImportDlgLogic::ControlId;

// Groups of two are padded with 0, which CheckRadio skips.
constexpr std::array<std::array<int, 3>, 7> kRadioGroups{{
    {Id::kRadioD50, Id::kRadioReal, 0},
    {Id::kRadioSimpleModel, Id::kRadioBlackModel, 0},
    {Id::kRadioColorantTags, Id::kRadioLutColorants, 0},
    {Id::kRadioSampling40, Id::kRadioSampling120, Id::kRadioSampling360},
    {Id::kRadioTrialSmall, Id::kRadioTrialUsual, Id::kRadioTrialLarge},
    {Id::kRadioSearchLab, Id::kRadioSearchXy, 0},
    {Id::kRadioOutputLab, Id::kRadioOutputLch, Id::kRadioOutputXyz},
}};

// Row and column labels of the primaries table, disabled together with its nine edits.
constexpr std::array<int, 6> kValueStatics{Id::kStaticRowRed,   Id::kStaticRowGreen,  Id::kStaticRowBlue,
                                           Id::kStaticColumnX, Id::kStaticColumnY, Id::kStaticColumnZ};
// Every gamut-option radio; EnableGamutControls toggles them together.
constexpr std::array<int, 11> kGamutRadios{Id::kRadioSampling40, Id::kRadioSampling120, Id::kRadioSampling360,
                                           Id::kRadioTrialSmall, Id::kRadioTrialUsual,  Id::kRadioTrialLarge,
                                           Id::kRadioSearchLab,  Id::kRadioSearchXy,    Id::kRadioOutputLab,
                                           Id::kRadioOutputLch,  Id::kRadioOutputXyz};
// Controls of the black model, hidden for printers and shown only for classes allowed RGBW.
constexpr std::array<int, 4> kBlackModelControls{Id::kCheckRgbwBlack, Id::kRadioSimpleModel, Id::kRadioBlackModel,
                                                 Id::kGroupBlack};

// Indexed like cornerClipped, so the first three entries are the primaries. The padding spaces
// keep concatenated names apart; for example, red and blue clipped give " Red  Blue ".
constexpr std::array<const char*, kCornerCount> kCornerNames{" Red ", " Green ", " Blue ", " White ", " Black "};

// The format must take exactly one double. Output longer than 63 characters is truncated by
// snprintf.
std::string FormatValue(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// The pointers are stored without checks; Initialize refuses to continue if any is null.
IccpImportDlgLogic::IccpImportDlgLogic(IccImportOptions* options, ChromaticityFigure* figure,
                                       GetGamutDataOfIccProfile* reader)
{
    data.options = options;
    data.figure = figure;
    data.reader = reader;
}

// Looking up an id never inserts it. An unseen control reads as a default-constructed state.
const IccControlState& IccpImportDlgLogic::Control(int id) const
{
    static const IccControlState kUntouched;
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : kUntouched;
}

// Both ends are inclusive.
void IccpImportDlgLogic::SetEnabledRange(int first, int last, bool enabled)
{
    for (int id = first; id <= last; ++id) {
        SetEnabled(id, enabled);
    }
}

// The three values go to the edits firstEdit, firstEdit + 1 and firstEdit + 2.
void IccpImportDlgLogic::ShowTriple(int firstEdit, const ColorTriple& value)
{
    SetText(firstEdit, FormatValue("%f", value.first));
    SetText(firstEdit + 1, FormatValue("%f", value.second));
    SetText(firstEdit + 2, FormatValue("%f", value.third));
}

void IccpImportDlgLogic::ShowLuminanceValues()
{
    SetText(kEditLuminance, FormatValue("%f", data.options->luminance));
    SetText(kEditIlluminance, FormatValue("%f", data.options->illuminance));
}

// Checks id and unchecks every other member of each group containing it. An id found in no group
// changes nothing.
void IccpImportDlgLogic::CheckRadio(int id)
{
    for (const auto& group : kRadioGroups) {
        if (std::find(group.begin(), group.end(), id) == group.end()) {
            continue;
        }
        for (int member : group) {
            if (member != 0) {
                SetChecked(member, member == id);
            }
        }
    }
}

// The class is checked before Setup, so a refused profile is never read or prompted about.
// Sampling is reset to 120 on every open, while the trial level keeps its stored value: 1 selects
// small, 3 selects large, and any other value selects usual.
bool IccpImportDlgLogic::Initialize()
{
    IccImportOptions* options = data.options;
    if (options == nullptr || data.figure == nullptr || data.reader == nullptr) {
        return false;
    }
    std::string className;
    if (!data.GetDeviceClassName(className)) {
        ShowMessageBox(LoadResString(177) + className, {}, MessageIcon::Error);
        return false;
    }
    if (!data.Setup()) {
        return false;
    }
    rgbwAllowed_ = data.rgbwAllowed;
    SetChecked(kCheckSetWhite, true);
    EnableRgbwControls(CheckLutClipping());
    // Without a loop-back there is nothing to search: CheckLutClipping has turned 1076 off.
    if (data.CheckDeviceClass() && options->transformReady) {
        SetChecked(kCheckCreateGamut, true);
    }
    SetText(kStaticLabNote, LoadResString(392));
    SetText(kCheckReflectance, LoadResString(296));
    SetChecked(kCheckReflectance, true);
    SetText(kGroupFormat, LoadResString(159));
    SetText(kStaticOutput, LoadResString(189));

    options->samplingCount = 120;
    CheckRadio(kRadioSampling120);
    SetText(kRadioSampling40, "40");
    SetText(kRadioSampling120, "120");
    SetText(kRadioSampling360, "360");
    CheckRadio(options->trialLevel == 1 ? kRadioTrialSmall : options->trialLevel == 3 ? kRadioTrialLarge
                                                                                      : kRadioTrialUsual);
    CheckRadio(kRadioReal);
    SetText(kRadioD50, LoadResString(160));
    SetText(kRadioReal, LoadResString(161));
    SetText(kStaticIlluminance, LoadResString(164));
    SetText(kStaticAdaptation, LoadResString(167));
    SetText(kCheckCreateRgbw, LoadResString(169));
    SetText(kCheckCreateGamut, LoadResString(169));
    SetText(kStaticSampling, LoadResString(170));
    SetText(kStaticTrials, LoadResString(171));
    SetText(kRadioTrialSmall, LoadResString(172));
    SetText(kRadioTrialUsual, LoadResString(173));
    SetText(kRadioTrialLarge, LoadResString(174));
    SetText(kGroupGamut, LoadResString(393));

    SetChecked(kCheckCreateRgbw, true);
    SetEnabled(kCheckSetRgb, false);
    ShowLuminanceValues();
    // Without colorant tags the LUT radio is forced on, and both radios are locked.
    if (data.hasColorantTags) {
        CheckRadio(kRadioColorantTags);
    } else {
        CheckRadio(kRadioLutColorants);
        SetEnabled(kRadioColorantTags, false);
        SetEnabled(kRadioLutColorants, false);
    }
    CheckRadio(kRadioSearchLab);
    CheckRadio(kRadioOutputLab);
    title_ = options->name;

    for (int id : {kCheckRgbwBlack, kCheckGamutBlack}) {
        SetChecked(id, false);
        SetText(id, LoadResString(398));
    }
    if (!rgbwAllowed_) {
        SetEnabled(kCheckGamutBlack, false);
    }
    CheckRadio(kRadioBlackModel);
    SetText(kRadioSimpleModel, LoadResString(458));
    SetText(kRadioBlackModel, LoadResString(459));
    SetText(kGroupBlack, LoadResString(460));
    UpdateLuminanceControls();
    headerRows_ = data.reader->headerText;
    SetVisible(kStaticLabNote, data.reader->pcs == FourCc("Lab "));
    if (!data.hasBlackData) {
        SetChecked(kCheckRgbwBlack, true);
        SetText(kCheckRgbwBlack, LoadResString(399));
        SetEnabled(kCheckRgbwBlack, false);
        CheckRadio(kRadioSimpleModel);
        SetEnabled(kRadioBlackModel, false);
        if (rgbwAllowed_) {
            SetChecked(kCheckGamutBlack, true);
            SetEnabled(kCheckGamutBlack, false);
            SetText(kCheckGamutBlack, LoadResString(399));
        }
    }
    SetChecked(kCheckGamutBlack, data.scaleGamutBlack);
    SetChecked(kCheckRgbwBlack, data.scaleRgbwBlack);
    // Run last so that simpleModel is read from the radio state set above.
    UpdateBlackModel();
    return true;
}

// Returns whether the RGBW controls may be enabled. A missing white point or a missing loop-back
// ends with false before any value is shown.
bool IccpImportDlgLogic::CheckLutClipping()
{
    if (data.reader == nullptr) {
        return false;
    }
    if (!data.options->setWhitePoint) {
        SetChecked(kCheckSetWhite, false);
        return false;
    }
    if (!data.options->transformReady) {
        SetChecked(kCheckCreateGamut, false);
        SetEnabled(kCheckCreateGamut, false);
        EnableGamutControls(false);
        return false;
    }
    std::string names;
    for (std::size_t i = 0; i < kCornerCount; ++i) {
        if (data.cornerClipped[i]) {
            names += kCornerNames[i];
        }
    }
    // The note is shown once, listing all clipped corners together, in Japanese or English
    // depending on IsJapaneseUi.
    if (!names.empty()) {
        const bool japanese = IsJapaneseUi();
        ShowMessageBox((japanese ? "注意：このICCプロファイルのLUT　" : "Note: The LUT ") + names +
                       (japanese ? "に　クリップ（値が飽和）の可能性がみられます"
                                 : "of this ICC Profile, the possibility of saturation is seen."));
    }
    // The value edits are laid out in groups of three: offsets 0 to 8 for red, green and blue, 9
    // to 11 for the media white, and 12 to kLastValueEdit for the actual white.
    if (data.hasColorantTags || data.lutUsable) {
        for (std::size_t i = 0; i < 3; ++i) {
            ShowTriple(kFirstValueEdit + 3 * static_cast<int>(i),
                       data.hasColorantTags ? data.colorants[i] : data.corners[i]);
        }
    } else {
        SetEnabledRange(kFirstValueEdit, kFirstValueEdit + 8, false);
        for (int id : kValueStatics) {
            SetEnabled(id, false);
        }
    }
    if (!IsZeroTriple(data.mediaWhite)) {
        ShowTriple(kFirstValueEdit + 9, data.mediaWhite);
    } else {
        SetEnabledRange(kFirstValueEdit + 9, kFirstValueEdit + 11, false);
        SetEnabled(kStaticMediaWhite, false);
    }
    if (!IsZeroTriple(data.actualWhite)) {
        ShowTriple(kFirstValueEdit + 12, data.actualWhite);
    } else {
        SetEnabledRange(kFirstValueEdit + 12, kLastValueEdit, false);
        SetEnabled(kStaticAdaptation, false);
    }
    SetChecked(kCheckSetRgb, data.hasPrimaries);
    if (!data.hasPrimaries) {
        SetEnabled(kCheckSetRgb, false);
    }
    return true;
}

// Disabling touches every RGBW control. Enabling turns each control on only when its data exist,
// so re-enabling does not revive fields that Initialize disabled.
void IccpImportDlgLogic::EnableRgbwControls(bool enable)
{
    if (!enable) {
        for (int id : {kRadioColorantTags, kRadioLutColorants, kCheckSetWhite, kCheckSetRgb, kStaticMediaWhite,
                       kStaticAdaptation}) {
            SetEnabled(id, false);
        }
        for (int id : kValueStatics) {
            SetEnabled(id, false);
        }
        SetEnabledRange(kFirstValueEdit, kLastValueEdit, false);
        if (rgbwAllowed_) {
            for (int id : kBlackModelControls) {
                SetEnabled(id, false);
                SetVisible(id, false);
            }
        }
        return;
    }
    if (data.hasColorantTags) {
        SetEnabled(kRadioColorantTags, true);
        SetEnabled(kRadioLutColorants, true);
    }
    if (data.hasPrimaries) {
        SetEnabled(kCheckSetWhite, true);
        SetEnabledRange(kFirstValueEdit, kFirstValueEdit + 8, true);
        for (int id : kValueStatics) {
            SetEnabled(id, true);
        }
    }
    if (!IsZeroTriple(data.mediaWhite)) {
        SetEnabledRange(kFirstValueEdit + 9, kFirstValueEdit + 11, true);
    }
    if (data.hasActualWhite) {
        SetEnabledRange(kFirstValueEdit + 12, kLastValueEdit, true);
        SetEnabled(kStaticAdaptation, true);
    }
    SetEnabled(kStaticMediaWhite, true);
    if (rgbwAllowed_) {
        SetEnabled(kCheckSetWhite, true);
        for (int id : kBlackModelControls) {
            SetVisible(id, true);
            SetEnabled(id, id != kCheckRgbwBlack || data.hasBlackData);
        }
    }
}

// The gamut black check also requires a class allowed RGBW, and the Lab note also requires a Lab
// PCS.
void IccpImportDlgLogic::EnableGamutControls(bool enable)
{
    for (int id : {kGroupFormat, kGroupRgbw, kGroupGamut, kStaticLabNote, kStaticSampling, kStaticTrials,
                   kStaticOutput}) {
        SetEnabled(id, enable);
    }
    for (int id : kGamutRadios) {
        SetEnabled(id, enable);
    }
    SetEnabled(kCheckGamutBlack, enable && rgbwAllowed_);
    SetVisible(kStaticLabNote, enable && data.reader != nullptr && data.reader->pcs == FourCc("Lab "));
}

// Recomputes the option flags first, because they depend on realChromaticity, which the D50/Real
// radios change. Labels are replaced only for real chromaticity. A printer's black-model controls
// are hidden here as well, since this also runs after every chromaticity change.
void IccpImportDlgLogic::UpdateLuminanceControls()
{
    data.SetLuminanceFlags();
    const IccImportOptions& options = *data.options;
    for (int id : {kEditIlluminance, kStaticIlluminance, kCheckReflectance}) {
        SetVisible(id, options.showIlluminance);
    }
    SetVisible(kEditLuminance, options.showLuminance);
    SetVisible(kStaticLuminance, options.showLuminance);
    SetEnabled(kStaticLuminance, options.showLuminance);
    const std::uint32_t deviceClass = data.reader->deviceClass;
    const bool printer = deviceClass == FourCc("prtr");
    if (options.realChromaticity) {
        if (deviceClass == FourCc("mntr") || deviceClass == FourCc("spac")) {
            SetText(kStaticLuminance, LoadResString(162));
        } else if (printer) {
            SetText(kStaticLuminance, LoadResString(163));
            SetText(kStaticIlluminance, LoadResString(164));
        }
    }
    if (printer) {
        for (int id : kBlackModelControls) {
            SetVisible(id, false);
            SetEnabled(id, false);
        }
    }
}

// The RGBW scaling check is usable only in the simple model with black data, and never for a
// printer. The group title shows which items OK will produce.
void IccpImportDlgLogic::UpdateBlackModel()
{
    IccImportOptions& options = *data.options;
    options.simpleModel = Control(kRadioSimpleModel).checked;
    // A printer's black controls stay hidden and disabled.
    SetEnabled(kCheckRgbwBlack, options.simpleModel && data.hasBlackData && data.reader->deviceClass != FourCc("prtr"));
    data.makeTransformationItem = !options.simpleModel && data.hasBlackData;
    if (!rgbwAllowed_) {
        SetText(kGroupRgbw, LoadResString(165));
    } else {
        SetText(kGroupRgbw, LoadResString(166) + (data.makeTransformationItem ? " (RGBW + Data Transformation Item)"
                                                                              : "  (RGBW Item)"));
    }
}

// Radios go through group handling, the copy button has no state, and every other control is
// toggled. checked is read after the change, so each case sees the new state. Choosing XY as the
// search system stores 0.
void IccpImportDlgLogic::OnClicked(int id)
{
    IccImportOptions& options = *data.options;
    const bool isRadio = std::any_of(kRadioGroups.begin(), kRadioGroups.end(), [id](const auto& group) {
        return std::find(group.begin(), group.end(), id) != group.end();
    });
    if (isRadio) {
        CheckRadio(id);
    } else if (id != kButtonCopy) {
        SetChecked(id, !Control(id).checked);
    }
    const bool checked = Control(id).checked;
    switch (id) {
    case kCheckCreateRgbw: EnableRgbwControls(checked); break;
    case kCheckCreateGamut: EnableGamutControls(checked); break;
    case kCheckSetWhite: options.setWhitePoint = checked; break;
    case kCheckSetRgb: options.setRgbPoint = checked; break;
    case kRadioSearchLab: options.searchSystem = kScaleLab; break;
    case kRadioSearchXy: options.searchSystem = 0; break;
    case kRadioOutputLab: options.outputSystem = kScaleLab; break;
    case kRadioOutputLch: options.outputSystem = kScaleLch; break;
    case kRadioOutputXyz: options.outputSystem = kScaleXyz; break;
    case kRadioD50:
    case kRadioReal:
        options.realChromaticity = id == kRadioReal;
        UpdateLuminanceControls();
        break;
    case kRadioSampling40: options.samplingCount = 40; break;
    case kRadioSampling120: options.samplingCount = 120; break;
    case kRadioSampling360: options.samplingCount = 360; break;
    case kRadioTrialSmall: options.trialLevel = 1; break;
    case kRadioTrialUsual: options.trialLevel = 2; break;
    case kRadioTrialLarge: options.trialLevel = 3; break;
    case kRadioColorantTags:
    case kRadioLutColorants: data.useLutColorants = id == kRadioLutColorants; break;
    case kRadioSimpleModel:
    case kRadioBlackModel: UpdateBlackModel(); break;
    case kCheckRgbwBlack: data.scaleRgbwBlack = checked; break;
    case kCheckGamutBlack: data.scaleGamutBlack = checked; break;
    case kButtonCopy: CopyHeaderList(); break;
    default: break;
    }
}

// Illuminance follows the luminance only while it is shown. For example, luminance 100 gives
// 314.159265.
void IccpImportDlgLogic::OnLuminanceEdited(double value)
{
    IccImportOptions& options = *data.options;
    options.luminance = value;
    if (options.showIlluminance) {
        options.illuminance = value * std::numbers::pi;
    }
    ShowLuminanceValues();
}

// Luminance is always derived back from illuminance. For example, 314.159265 gives 100.
void IccpImportDlgLogic::OnIlluminanceEdited(double value)
{
    IccImportOptions& options = *data.options;
    options.illuminance = value;
    options.luminance = value / std::numbers::pi;
    ShowLuminanceValues();
}

std::string IccpImportDlgLogic::CopyText() const
{
    return HeaderRowsText(headerRows_);
}

// The clipboard is left untouched when there are no header rows.
void IccpImportDlgLogic::CopyHeaderList() const
{
    const std::string text = CopyText();
    if (!text.empty()) {
        CurrentClipboardPort().SetText(text);
    }
}

// RGBW messages come first, then gamut messages, in the order of the builds.
std::vector<std::string> IccpImportDlgLogic::OnOk()
{
    std::vector<std::string> messages;
    if (Control(kCheckCreateRgbw).checked) {
        messages = data.BuildRgbwItems();
    }
    if (Control(kCheckCreateGamut).checked) {
        std::vector<std::string> gamut = data.BuildGamutItems();
        messages.insert(messages.end(), gamut.begin(), gamut.end());
    }
    return messages;
}

}  // namespace Brisol
