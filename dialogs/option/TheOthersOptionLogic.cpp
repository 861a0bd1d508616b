// The "etc." dialog: switches, the line-pattern radios and the dialog colour with its preview.
#include "dialogs/option/TheOthersOptionLogic.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {

// A check box, the string id of its caption, and a member pointer to the TheOthersValues flag that
// it reads and toggles.
struct Switch {
    int id;
    unsigned caption;
    bool TheOthersValues::*value;
};

// Controls lists these switches in this order only until it reaches kColourFixed, which it places
// later inside the colour group. Any entry placed after kColourFixed would never be listed.
constexpr Switch kSwitches[] = {
    {TheOthersOptionLogic::kDithering, 339, &TheOthersValues::bitmapDithering},
    {TheOthersOptionLogic::kRandomMarker, 340, &TheOthersValues::randomMarker},
    {TheOthersOptionLogic::kBitmapDefault, 341, &TheOthersValues::bitmapDefault},
    {TheOthersOptionLogic::kPngCopy, 343, &TheOthersValues::pngImageCopy},
    {TheOthersOptionLogic::kIdealNumber, 345, &TheOthersValues::idealNumber},
    {TheOthersOptionLogic::kColourFixed, 143, &TheOthersValues::dialogColourFixed},
};

constexpr RadioValue kPatterns[] = {
    {TheOthersOptionLogic::kShort, 0},
    {TheOthersOptionLogic::kMiddle, 1},
    {TheOthersOptionLogic::kLong, 2},
};

const Switch* FindSwitch(int id)
{
    for (const Switch& s : kSwitches) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace

TheOthersOptionLogic::TheOthersOptionLogic(const TheOthersValues& values, NestedDialogPort& nested)
    : values_(values), nested_(nested)
{
    // A stored code that has no radio (outside 0 to 2) is replaced by 1, so Middle shows as
    // checked and Values returns 1.
    if (RadioOf(kPatterns, values_.linePatternCode) == 0) {
        values_.linePatternCode = 1;
    }
}

std::vector<OptionControl> TheOthersOptionLogic::Controls() const
{
    std::vector<OptionControl> controls;
    for (const Switch& s : kSwitches) {
        if (s.id == kColourFixed) {
            break;
        }
        controls.push_back({s.id, OptionControlKind::Check, LoadResString(s.caption)});
    }
    const std::vector<OptionControl> rest = {
        {kPatternGroup, OptionControlKind::Group, LoadResString(150)},
        {kShort, OptionControlKind::Radio, "Short"},
        {kMiddle, OptionControlKind::Radio, "Middle", true},
        {kLong, OptionControlKind::Radio, "Long", true},
        {kColourGroup, OptionControlKind::Group, LoadResString(347)},
        {kColourFixed, OptionControlKind::Check, LoadResString(143)},
        {kEditColour, OptionControlKind::Button, "Edit the Color"},
        {kCustom, OptionControlKind::Button, "Custom", true},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    return controls;
}

bool TheOthersOptionLogic::Checked(int id) const
{
    if (const Switch* s = FindSwitch(id)) {
        return values_.*s->value;
    }
    // RadioOf returns 0 when nothing matches, so id 0 is ruled out explicitly.
    return id != 0 && RadioOf(kPatterns, values_.linePatternCode) == id;
}

bool TheOthersOptionLogic::Enabled(int id) const
{
    // Edit the Color needs both the fixed colour and an existing solid colour dialog. Custom needs
    // only the fixed colour. Every other control stays enabled.
    if (id == kEditColour) {
        return values_.dialogColourFixed && nested_.Exists(NestedDialog::SolidColor);
    }
    return id != kCustom || values_.dialogColourFixed;
}

OptionClickEnd TheOthersOptionLogic::OnClicked(int id)
{
    if (const Switch* s = FindSwitch(id)) {
        values_.*s->value = !(values_.*s->value);
    } else if (const RadioValue* pattern = FindRadio(kPatterns, id)) {
        values_.linePatternCode = pattern->value;
    } else if (id == kCustom && Enabled(id)) {
        values_.dialogColour = kCustomColour;
    } else if (id == kEditColour && Enabled(id)) {
        // The answer starts at the current colour and is copied back only when the nested dialog
        // reports success, so a cancelled edit keeps the old colour.
        SolidColorAnswer answer{static_cast<std::uint32_t>(values_.dialogColour)};
        if (nested_.SolidColor({static_cast<std::uint32_t>(values_.dialogColour), true}, answer)) {
            values_.dialogColour = answer.colour;
        }
    }
    return OptionClickEnd::None;
}

std::optional<DialogBackground> TheOthersOptionLogic::Preview() const
{
    // Starts from the current background so its other fields stay unchanged, and overrides only
    // the colour and the fixed switch. The preview therefore follows each click before OK.
    DialogBackground background = DialogBackground::Current();
    background.colour = static_cast<std::uint32_t>(values_.dialogColour);
    background.fixed = values_.dialogColourFixed;
    return background;
}

}  // namespace Brisol
