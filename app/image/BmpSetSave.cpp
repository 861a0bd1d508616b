/*
 * Holds the working copy of a bitmap condition for the dialog and answers the dialog's questions
 * about it. Each radio group is a table of control id and value, so the constructor, Control and
 * OnClicked all look ids up in the same tables. The constructor first forces the opening condition
 * onto values these tables can show. Clicks change the working copy until a closing button sets
 * the close reason. ApplyTo then copies the result into the view's settings, except after Cancel
 * or with no close at all.
 */
#include "app/image/BmpSetSave.h"

#include <algorithm>
#include <iterator>

#include "core/CFormat.h"
#include "core/StringTable.h"

namespace Brisol {
namespace {

// A radio and the value it selects.
struct RadioValue {
    int id;
    int value;
};

// The values are the preset numbers indexing the preset side table; the direct sizes -1 and -2
// have no entry here and belong to the Direct, Width and Height radios.
constexpr RadioValue kPresetRadios[] = {{BmpSetSave::kRadioSmall, 0},      {BmpSetSave::kRadioStandard, 1},
                                        {BmpSetSave::kRadioMiddle, 2},     {BmpSetSave::kRadioLarge, 3},
                                        {BmpSetSave::kRadioLargePlus, 4},  {BmpSetSave::kRadioLargePlusPlus, 5}};
constexpr RadioValue kFormatRadios[] = {
    {BmpSetSave::kRadioBmp, 0}, {BmpSetSave::kRadioPng, 1}, {BmpSetSave::kRadioJpeg, 2}};
constexpr RadioValue kNameStyleRadios[] = {
    {BmpSetSave::kRadioNameStyle0, 0}, {BmpSetSave::kRadioNameStyle1, 1}, {BmpSetSave::kRadioNameStyle2, 2}};
// Only these three qualities can show as checked, which is why a stored quality is snapped by
// SnapJpegQuality before it is shown.
constexpr RadioValue kQualityRadios[] = {{BmpSetSave::kRadioQualityHigh, 100},
                                         {BmpSetSave::kRadioQualityMiddle, 95},
                                         {BmpSetSave::kRadioQualityLow, 40}};
constexpr RadioValue kGridRuleRadios[] = {
    {BmpSetSave::kRadioNoEffect, 0}, {BmpSetSave::kRadioAutoAdjust, 1}, {BmpSetSave::kRadioMagnification, 2}};
constexpr RadioValue kOverSamplingRadios[] = {{BmpSetSave::kRadio2x2, 2}, {BmpSetSave::kRadio3x3, 3}};

// The value that radio `id` selects in `group`, or nothing when it is not one of them.
template <std::size_t N>
const RadioValue* FindRadio(const RadioValue (&group)[N], int id)
{
    // Linear scan; within each group the ids are distinct, so the first match is the only one.
    const auto* found = std::find_if(std::begin(group), std::end(group), [id](const RadioValue& r) { return r.id == id; });
    return found != std::end(group) ? found : nullptr;
}

template <std::size_t N>
bool Selects(const RadioValue (&group)[N], int value)
{
    // Tells whether a stored value can be shown as a checked radio of the group.
    return std::any_of(std::begin(group), std::end(group), [value](const RadioValue& r) { return r.value == value; });
}

// The string-table text of each control that shows one.
struct ControlText {
    int id;
    unsigned stringId;
};

// Ids missing here, such as the pixel box and the scroll bar, get empty text from Text.
constexpr ControlText kControlTexts[] = {
    {BmpSetSave::kRadioSmall, 13201},       {BmpSetSave::kRadioStandard, 13202},
    {BmpSetSave::kRadioMiddle, 13203},      {BmpSetSave::kRadioLarge, 13204},
    {BmpSetSave::kRadioLargePlus, 13205},   {BmpSetSave::kRadioLargePlusPlus, 13206},
    {BmpSetSave::kRadioDirect, 378},        {BmpSetSave::kRadioWidth, 379},
    {BmpSetSave::kRadioHeight, 380},        {BmpSetSave::kCheckAntiAlias, 13208},
    {BmpSetSave::kRadio2x2, 13209},         {BmpSetSave::kRadio3x3, 13210},
    {BmpSetSave::kCheckLanczos, 13211},     {BmpSetSave::kRadioBmp, 13212},
    {BmpSetSave::kRadioPng, 13213},         {BmpSetSave::kRadioJpeg, 13214},
    {BmpSetSave::kStaticQuality, 13215},    {BmpSetSave::kRadioQualityHigh, 13216},
    {BmpSetSave::kRadioQualityMiddle, 13217}, {BmpSetSave::kRadioQualityLow, 13218},
    {BmpSetSave::kRadioNameStyle0, 13219},  {BmpSetSave::kRadioNameStyle1, 13220},
    {BmpSetSave::kRadioNameStyle2, 13221},  {BmpSetSave::kRadioNoEffect, 13222},
    {BmpSetSave::kRadioAutoAdjust, 13223},  {BmpSetSave::kRadioMagnification, 13224},
    {BmpSetSave::kCheckUsedNextTime, 13225}, {BmpSetSave::kButtonMakeFiles, 13226},
    {BmpSetSave::kButtonMain, 13227},       {BmpSetSave::kButtonLegend, 13228},
    {BmpSetSave::kButtonMainAndLegend, 13229}, {BmpSetSave::kButtonCancel, 13230},
    {BmpSetSave::kGroupSize, 381},          {BmpSetSave::kGroupClipboard, 382},
    {BmpSetSave::kGroupFile, 383},          {BmpSetSave::kGroupFormat, 384},
    {BmpSetSave::kGroupNameStyle, 385},     {BmpSetSave::kGroupAntiAlias, 13231},
    {BmpSetSave::kGroupGridLine, 13232},
};

constexpr unsigned kTitleText = 386;
constexpr unsigned kPixelLimitText = 13207;
constexpr unsigned kUnknownPresetNote = 13290;
constexpr unsigned kUnknownFormatNote = 13291;
constexpr unsigned kUnknownNameStyleNote = 13292;

// Replaces `field` by `fallback` when no radio of `group` selects it, and adds why to `note`.
template <std::size_t N>
void ReplaceUnselectable(int& field, int fallback, const RadioValue (&group)[N], unsigned noteText, std::string& note)
{
    if (Selects(group, field)) {
        return;
    }
    // Several notes share one status line, two spaces apart, e.g. an unknown preset followed by an
    // unknown format.
    if (!note.empty()) {
        note += "  ";
    }
    // The note is formatted with the rejected value before the field is overwritten.
    note += CFormat(LoadResString(noteText).c_str(), field);
    field = fallback;
}

}  // namespace

const int BmpSetSave::kControlIds[] = {
    kGroupSize,       kRadioSmall,          kRadioStandard,     kRadioMiddle,       kRadioLarge,
    kRadioLargePlus,  kRadioLargePlusPlus,  kRadioDirect,       kRadioWidth,        kRadioHeight,
    kEditPixels,      kGroupAntiAlias,      kCheckAntiAlias,    kRadio2x2,          kRadio3x3,
    kCheckLanczos,    kGroupFormat,         kRadioBmp,          kRadioPng,          kRadioJpeg,
    kStaticQuality,   kRadioQualityHigh,    kRadioQualityMiddle, kRadioQualityLow,  kGroupNameStyle,
    kRadioNameStyle0, kRadioNameStyle1,     kRadioNameStyle2,   kGroupGridLine,     kRadioNoEffect,
    kRadioAutoAdjust, kRadioMagnification,  kScrollMagnification, kStaticMagnification, kCheckUsedNextTime,
    kGroupFile,       kButtonMakeFiles,     kGroupClipboard,    kButtonMain,        kButtonLegend,
    kButtonMainAndLegend, kButtonCancel,
};
// Counted from the array, so an id added to kControlIds keeps the count right.
const int BmpSetSave::kControlCount = static_cast<int>(std::size(kControlIds));

bool BmpSetSave::IsGroupBox(int id)
{
    return id == kGroupSize || id == kGroupClipboard || id == kGroupFile || id == kGroupFormat ||
           id == kGroupNameStyle || id == kGroupAntiAlias || id == kGroupGridLine;
}

BmpSetSave::BmpSetSave(const BitmapMakingCondition& initial, bool fromProgramDefault, bool legendFrame)
    : working_(initial), usedNextTime_(!fromProgramDefault), legendFrame_(legendFrame)
{
    // Any earlier attach position is dropped; only CloseMainAndLegend sets a new one.
    working_.attachPosition = 0;
    const BitmapMakingCondition fallback = BitmapMakingCondition::ProgramDefault();
    // The direct sizes select no preset radio but are valid, so they skip the check; e.g. a stored
    // preset 7 becomes the program default's 2 and the note reports 7.
    if (working_.sizePreset != -1 && working_.sizePreset != -2) {
        ReplaceUnselectable(working_.sizePreset, fallback.sizePreset, kPresetRadios, kUnknownPresetNote, statusNote_);
    }
    ReplaceUnselectable(working_.fileFormat, fallback.fileFormat, kFormatRadios, kUnknownFormatNote, statusNote_);
    ReplaceUnselectable(working_.nameStyle, fallback.nameStyle, kNameStyleRadios, kUnknownNameStyleNote,
                        statusNote_);
    // Only a direct size sets the remembered choice; for a preset it stays None until Width or
    // Height is chosen.
    if (working_.sizePreset == -1) {
        direct_ = DirectChoice::Width;
    } else if (working_.sizePreset == -2) {
        direct_ = DirectChoice::Height;
    }
    if (working_.overSampling != 2 && working_.overSampling != 3) {
        working_.overSampling = 2;
    }
    // E.g. the default quality 97 snaps to 95, so closing with a target stores 95 even when the
    // quality radios were never touched.
    working_.jpegQuality = SnapJpegQuality(working_.jpegQuality);
    working_.lineMagnification = std::clamp(working_.lineMagnification, kMinMagnification, kMaxMagnification);
}

int BmpSetSave::SnapJpegQuality(int quality)
{
    if (quality >= 99) {
        return 100;
    }
    return quality > 79 ? 95 : 40;
}

// The radio groups are tried first, then the switch covers controls outside them; no id is in
// both, so at most one branch sets the state.
BmpControlState BmpSetSave::Control(int id) const
{
    BmpControlState state;
    if (const RadioValue* r = FindRadio(kPresetRadios, id)) {
        state.checked = working_.sizePreset == r->value;
    } else if (const RadioValue* r = FindRadio(kFormatRadios, id)) {
        state.checked = working_.fileFormat == r->value;
    } else if (const RadioValue* r = FindRadio(kNameStyleRadios, id)) {
        state.checked = working_.nameStyle == r->value;
    } else if (const RadioValue* r = FindRadio(kQualityRadios, id)) {
        state.checked = working_.jpegQuality == r->value;
        state.enabled = QualityEnabled();
    } else if (const RadioValue* r = FindRadio(kGridRuleRadios, id)) {
        state.checked = working_.gridLineRule == r->value;
        // The auto-adjust radio still shows checked for rule 1 but is disabled, and OnClicked
        // ignores it, so rule 1 comes only from the opening condition.
        state.enabled = id != kRadioAutoAdjust;
    } else if (const RadioValue* r = FindRadio(kOverSamplingRadios, id)) {
        state.checked = working_.overSampling == r->value;
        state.enabled = OverSamplingEnabled();
    }
    switch (id) {
    case kRadioDirect:
        state.checked = working_.sizePreset < 0;
        break;
    case kRadioWidth:
    case kRadioHeight:
        // Width and Height show the remembered choice even while a preset is selected; only their
        // enabled state follows the preset.
        state.checked = direct_ == (id == kRadioWidth ? DirectChoice::Width : DirectChoice::Height);
        state.enabled = PixelBoxEnabled();
        break;
    case kEditPixels:
        state.enabled = PixelBoxEnabled();
        break;
    case kCheckAntiAlias:
        state.checked = working_.antiAlias;
        break;
    case kCheckLanczos:
        state.checked = working_.reductionFilter == 1;
        // The reduction-filter box stays hidden and disabled but still reports the filter value.
        state.enabled = false;
        state.visible = false;
        break;
    case kStaticQuality:
        state.enabled = QualityEnabled();
        break;
    case kScrollMagnification:
    case kStaticMagnification:
        state.enabled = MagnificationEnabled();
        break;
    case kCheckUsedNextTime:
        state.checked = usedNextTime_;
        break;
    default:
        break;
    }
    return state;
}

std::string BmpSetSave::Title()
{
    return LoadResString(kTitleText);
}

std::string BmpSetSave::PixelLimitText()
{
    return LoadResString(kPixelLimitText);
}

std::string BmpSetSave::Text(int id) const
{
    if (id == kStaticMagnification) {
        // The magnification label is built from the value, e.g. "x 3", so its text changes with
        // each scroll move.
        return CFormat("x %d", working_.lineMagnification);
    }
    const auto* found = std::find_if(std::begin(kControlTexts), std::end(kControlTexts),
                                     [id](const ControlText& t) { return t.id == id; });
    return found != std::end(kControlTexts) ? LoadResString(found->stringId) : std::string();
}

void BmpSetSave::SelectPreset(int preset)
{
    working_.sizePreset = preset;
}

void BmpSetSave::SelectDirectPixelNumber()
{
    // Re-selecting the direct radio restores the last choice: after Height and then Small, a click
    // on Direct gives -2 again; with no choice yet it picks Width.
    if (direct_ == DirectChoice::Height) {
        SelectHeight();
    } else {
        SelectWidth();
    }
}

void BmpSetSave::SelectWidth()
{
    working_.sizePreset = -1;
    direct_ = DirectChoice::Width;
}

void BmpSetSave::SelectHeight()
{
    working_.sizePreset = -2;
    direct_ = DirectChoice::Height;
}

bool BmpSetSave::SetPixelCount(int pixels)
{
    // E.g. 5 becomes 10 and 60000 becomes 50000, both answering true; an in-range value is kept
    // and answers false.
    working_.pixelCount = std::clamp(pixels, kMinPixels, kMaxPixels);
    return working_.pixelCount != pixels;
}

void BmpSetSave::StepMagnification(int step)
{
    // The clamp is in SetMagnification, so a step past an end stops there: from 4, a page down
    // gives 5.
    SetMagnification(working_.lineMagnification + step);
}

void BmpSetSave::SetMagnification(int value)
{
    working_.lineMagnification = std::clamp(value, kMinMagnification, kMaxMagnification);
}

int BmpSetSave::ScrollMagnification(ScrollCode code, int thumb)
{
    switch (code) {
    case ScrollCode::LineUp:
        StepMagnification(-1);
        break;
    case ScrollCode::LineDown:
        StepMagnification(+1);
        break;
    case ScrollCode::PageUp:
        StepMagnification(-2);
        break;
    case ScrollCode::PageDown:
        StepMagnification(+2);
        break;
    case ScrollCode::Top:
        SetMagnification(kMinMagnification);
        break;
    case ScrollCode::Bottom:
        SetMagnification(kMaxMagnification);
        break;
    case ScrollCode::Thumb:
        // The thumb position is clamped like any other value.
        SetMagnification(thumb);
        break;
    case ScrollCode::None:
        break;
    }
    return working_.lineMagnification;
}

BmpSetSave::Next BmpSetSave::OnClicked(int id, bool checked)
{
    if (const RadioValue* r = FindRadio(kPresetRadios, id)) {
        SelectPreset(r->value);
    } else if (const RadioValue* r = FindRadio(kFormatRadios, id)) {
        SetFormat(r->value);
    } else if (const RadioValue* r = FindRadio(kNameStyleRadios, id)) {
        SetNameStyle(r->value);
    } else if (const RadioValue* r = FindRadio(kQualityRadios, id)) {
        SetJpegQuality(r->value);
    } else if (const RadioValue* r = FindRadio(kOverSamplingRadios, id)) {
        SetOverSampling(r->value);
    } else if (const RadioValue* r = FindRadio(kGridRuleRadios, id); r != nullptr && id != kRadioAutoAdjust) {
        SetGridLineRule(r->value);
    }
    // The switch runs even after a radio group matched; the ids differ, so only one of them acts.
    switch (id) {
    case kRadioDirect:
        SelectDirectPixelNumber();
        break;
    case kRadioWidth:
        SelectWidth();
        break;
    case kRadioHeight:
        SelectHeight();
        break;
    case kCheckAntiAlias:
        SetAntiAlias(checked);
        break;
    case kCheckLanczos:
        working_.reductionFilter = checked ? 1 : 0;
        break;
    case kCheckUsedNextTime:
        SetUsedNextTime(checked);
        break;
    case kButtonMakeFiles:
        CloseWith(Close::MakeFiles);
        return Next::End;
    case kButtonMain:
        CloseWith(Close::Main);
        return Next::End;
    case kButtonLegend:
        CloseWith(Close::Legend);
        return Next::End;
    case kButtonCancel:
        CloseWith(Close::Cancel);
        return Next::End;
    case kButtonMainAndLegend:
        CloseWith(Close::MainAndLegend);
        // CloseWith sets closed_ only when a legend frame lets it attach at 13; otherwise closed_
        // is unchanged and the widget is told to ask the position and answer through
        // CloseMainAndLegend.
        return closed_ == Close::MainAndLegend ? Next::End : Next::AskAttachPosition;
    default:
        break;
    }
    return Next::Stay;
}

void BmpSetSave::CloseWith(Close close)
{
    // Main+Legend never sets closed_ directly: it closes only through CloseMainAndLegend, which
    // also records the attach position.
    if (close == Close::MainAndLegend) {
        if (legendFrame_) {
            CloseMainAndLegend(13);
        }
        return;
    }
    closed_ = close;
}

bool BmpSetSave::CloseMainAndLegend(int attachPositionChosen)
{
    // 13 closes only with a legend frame on the view, and 1 to 12 always close. Any other answer,
    // such as 0 from a cancelled position dialog, resets the attach position to 0 and answers
    // false.
    const bool closes = attachPositionChosen == 13 ? legendFrame_ : attachPositionChosen >= 1 && attachPositionChosen <= 12;
    working_.attachPosition = closes ? attachPositionChosen : 0;
    if (closes) {
        closed_ = Close::MainAndLegend;
    }
    return closes;
}

void BmpSetSave::ApplyTo(BitmapConditionSettings& settings) const
{
    // No close or Cancel leaves every field of the settings untouched, both flags included.
    if (closed_ == Close::None || closed_ == Close::Cancel) {
        return;
    }
    settings.current = working_;
    if (usedNextTime_) {
        settings.savedDefault = settings.current;
        settings.dialogFromProgramDefault = false;
    } else {
        settings.dialogFromProgramDefault = true;
    }
}

}  // namespace Brisol
