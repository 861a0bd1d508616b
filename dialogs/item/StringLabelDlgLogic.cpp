// The String Label page's decisions on its copy of an item's label settings.
#include "dialogs/item/StringLabelDlgLogic.h"

#include <algorithm>
#include <cmath>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "model/ColorPlotData.h"
#include "model/OptionNameTables.h"

namespace Brisol {

namespace {

using S = StringLabelDlgLogic;

// The source of each position of the source list ("No String" stands last).
constexpr std::array<LabelTextSource, 6> kSourceAtPosition{
    LabelTextSource::GraphChroma,    LabelTextSource::Name,      LabelTextSource::OptionValue,
    LabelTextSource::OriginalChroma, LabelTextSource::DataIndex, LabelTextSource::NoString};
// Form 3 (boxed horizontal) has no entry.
constexpr std::array<LabelForm, 4> kFormAtPosition{LabelForm::Horize, LabelForm::Radius, LabelForm::HzShift,
                                                   LabelForm::CenterAll};
// Angles are in degrees, and each of the eight radios stands for a multiple of this step: radio i
// is i×45.
constexpr double kAngleStep = 45.0;

template <std::size_t N, typename Value>
std::optional<int> PositionOf(const std::array<Value, N>& table, Value value)
{
    // `PositionOf` gives the first index of `value` in `table`, or nullopt. The list getters then
    // fall back to position 0 with `value_or`.
    const auto found = std::find(table.begin(), table.end(), value);
    return found != table.end() ? std::optional<int>(static_cast<int>(found - table.begin())) : std::nullopt;
}

template <std::size_t N>
S::ListContent ListOf(const std::array<std::string_view, N>& names, int selected)
{
    S::ListContent list;
    for (const std::string_view name : names) {
        list.entries.emplace_back(name);
    }
    // Each list comes back with a selection set, so the page always has an entry marked.
    list.selected = selected;
    return list;
}

std::uint32_t* ColourRef(int& colour)
{
    // The editors keep colours as unsigned 0x00BBGGRR; the label holds the same bits in an int.
    return reinterpret_cast<std::uint32_t*>(&colour);
}

}  // namespace

StringLabelDlgLogic::StringLabelDlgLogic(const PlotPointString& label) : ItemPageLogic(ItemPageKind::StringLabel)
{
    label_.CopySettings(label);
    // An angle that is not one of the eight directions turns the automatic angle on.
    const long v = std::lround(label_.angle / kAngleStep);
    // Examples with lround and a 45-degree step: 90 gives 2 and keeps radio 2. 337.5 gives 7.5,
    // which rounds away from zero to 8, so the automatic angle is turned on. -30 gives -1, also
    // automatic. An angle such as 100 gives 2, keeps its value, and shows radio 2 as the nearest.
    if (v < 0 || v > 7) {
        label_.automaticDirection = true;
        label_.angle = 0.0;
    }
    // The spin position is clamped to 0..`kDigitsMaximum`, and it reaches `label_.digits` only in
    // `OkStep`.
    digitsPosition_ = std::clamp(label_.digits, 0, kDigitsMaximum);
    indexText_ = CFormat("%d", label_.indexStart);
    // Row order matches `RatioRowIndex`. `ratios_` holds pointers into `label_`, so
    // `OnRatioScroll` changes the copy directly. The bases come from `defaults_`, which is already
    // built because it is declared before `ratios_`.
    ratios_.Create({"Font Size", "Offset", "Line Width"}, {&label_.fontSize, &label_.distance, &label_.leadWidth},
                   {defaults_.fontSize, defaults_.distance, defaults_.leadWidth},
                   {{0, 100, 30, 1.024}, {0, 100, 50, 1.05}, {0, 100, 50, 1.1}});
    // Filling `states_` here lets `State` answer correctly before any handler runs.
    Refresh();
}

void StringLabelDlgLogic::Initialize() { initialized_ = true; }

const StringLabelDlgLogic::ControlState& StringLabelDlgLogic::State(int id) const
{
    // Any id never passed to `Set` reads as enabled and unchecked.
    static const ControlState kAlways;
    const auto found = states_.find(id);
    return found != states_.end() ? found->second : kAlways;
}

void StringLabelDlgLogic::Set(int id, bool enabled, std::optional<bool> checked)
{
    ControlState& state = states_[id];
    state.enabled = enabled;
    // Nullopt leaves the earlier checked value as it was, so callers can change only the enabled
    // state.
    if (checked) {
        state.checked = *checked;
    }
}

bool StringLabelDlgLogic::NumberStyleApplies() const
{
    const LabelTextSource source = label_.textSource;
    // Only sources that yield numbers take the number style. Name, point number and no string do
    // not.
    return source == LabelTextSource::GraphChroma || source == LabelTextSource::OptionValue ||
           source == LabelTextSource::OriginalChroma;
}

void StringLabelDlgLogic::Refresh()
{
    // Every state is worked out again from `label_` alone. Handlers that change a field read here
    // call this afterwards. `OnNumberStyle`, `OnTextForm`, `OnDigitsSpin` and `OnIndexText` skip
    // it because nothing here reads their fields.
    const PlotPointString& l = label_;
    const bool on = l.plot;
    const bool numbers = on && NumberStyleApplies();
    Set(kLabelsDrawn, true, on);
    for (const int id : {kTextSourceList, kTextFormList, kInverse, kSizeHeading}) {
        Set(id, on);
    }
    // `kInverse` gets its enabled state from the loop above and its check from here.
    states_[kInverse].checked = l.inverted;
    Set(kNumberStyleList, numbers);
    Set(kNumberStyleLabel, numbers);
    // The fixed-digits check stays usable wherever the number style applies, so that digits once
    // switched off can be switched on again.
    Set(kColumnFix, numbers, l.fixedDigits);
    Set(kDigitsBox, numbers && l.fixedDigits);
    Set(kDigitsSpin, numbers && l.fixedDigits);
    const bool index = l.textSource == LabelTextSource::DataIndex;
    Set(kIndexBox, index);
    Set(kIndexLabel, index);
    const long v = std::lround(l.angle / kAngleStep);
    for (std::size_t i = 0; i < kAngleRadios.size(); ++i) {
        // This uses the same rounding as the constructor. While the angle is automatic, no angle
        // radio is checked.
        Set(kAngleRadios[i], on, !l.automaticDirection && v == static_cast<long>(i));
    }
    Set(kAutoAngle, on, l.automaticDirection);
    const bool bordering = l.borderWidth >= 1;
    Set(kBordering, on, bordering);
    // Width 10 selects radio 0 and width 20 selects radio 1. Any other width from 1 up, such as 40
    // or 15, selects radio 2.
    const int radio = l.borderWidth == kBorderingWidths[0] ? 0 : (l.borderWidth == kBorderingWidths[1] ? 1 : 2);
    for (std::size_t i = 0; i < kBorderingRadios.size(); ++i) {
        Set(kBorderingRadios[i], on && bordering, bordering && radio == static_cast<int>(i));
    }
    Set(kLeadLine, on, l.leadLine);
    Set(kFrameBox, on, l.box);
    // The line and fill radios mirror `boxFilled`, and they can be used only while the box is on.
    Set(kFrameLine, on && l.box, !l.boxFilled);
    Set(kFrameFill, on && l.box, l.boxFilled);
    Set(kSameColour, on, l.sameColour);
    // The frame colour serves both the box and the lead line, so either one enables it.
    Set(kFrameColour, on && (l.box || l.leadLine));
    Set(kFontColour, on && !l.sameColour);
}

S::ListContent StringLabelDlgLogic::TextSources() const
{
    return ListOf(kLabelTextSourceNames, PositionOf(kSourceAtPosition, label_.textSource).value_or(0));
}

S::ListContent StringLabelDlgLogic::NumberStyles() const
{
    const int style = static_cast<int>(label_.numberStyle);
    // A style outside 0..2 shows entry 0. `OnNumberStyle` accepts the same range.
    return ListOf(kLabelNumberFormNames, style >= 0 && style <= 2 ? style : 0);
}

S::ListContent StringLabelDlgLogic::TextForms() const
{
    return ListOf(kLabelDirectionNames, PositionOf(kFormAtPosition, label_.form).value_or(0));
}

// These pointers point into `label_`, so they stay valid only as long as this object.
std::uint32_t* StringLabelDlgLogic::FontColour() { return ColourRef(label_.fontColour); }

std::uint32_t* StringLabelDlgLogic::FrameColour() { return ColourRef(label_.leadColour); }

void StringLabelDlgLogic::OnLabelsDrawn(bool on)
{
    label_.plot = on;
    Refresh();
}

void StringLabelDlgLogic::OnTextSource(int position)
{
    // A position outside the table leaves the source as it was, and `Refresh` still runs.
    if (position >= 0 && position < static_cast<int>(kSourceAtPosition.size())) {
        label_.textSource = kSourceAtPosition[static_cast<std::size_t>(position)];
    }
    Refresh();
}

void StringLabelDlgLogic::OnNumberStyle(int position)
{
    if (position >= 0 && position <= 2) {
        label_.numberStyle = static_cast<LabelNumberStyle>(position);
    }
}

void StringLabelDlgLogic::OnTextForm(int position)
{
    if (position >= 0 && position < static_cast<int>(kFormAtPosition.size())) {
        label_.form = kFormAtPosition[static_cast<std::size_t>(position)];
    }
}

void StringLabelDlgLogic::OnAngle(int index)
{
    if (index >= 0 && index < static_cast<int>(kAngleRadios.size())) {
        // Example: index 3 sets 135 degrees and turns the automatic angle off.
        label_.angle = index * kAngleStep;
        label_.automaticDirection = false;
    }
    Refresh();
}

void StringLabelDlgLogic::OnAutoAngle()
{
    // The angle itself is kept. Choosing a radio later sets a new angle anyway.
    label_.automaticDirection = true;
    Refresh();
}

void StringLabelDlgLogic::OnInverse(bool on)
{
    label_.inverted = on;
    Refresh();
}

void StringLabelDlgLogic::OnLeadLine(bool on)
{
    label_.leadLine = on;
    Refresh();
}

void StringLabelDlgLogic::OnFrameBox(bool on)
{
    label_.box = on;
    Refresh();
}

void StringLabelDlgLogic::OnFrameFilled(bool filled)
{
    label_.boxFilled = filled;
    Refresh();
}

void StringLabelDlgLogic::OnSameColour(bool on)
{
    label_.sameColour = on;
    Refresh();
}

void StringLabelDlgLogic::OnBordering(bool on)
{
    // Switching on starts at the first width, 10. Switching off sets 0, which `Refresh` reads as
    // no bordering because it needs a width of at least 1.
    label_.borderWidth = on ? kBorderingWidths[0] : 0;
    Refresh();
}

void StringLabelDlgLogic::OnBorderingRadio(int index)
{
    if (index >= 0 && index < static_cast<int>(kBorderingWidths.size())) {
        // An index outside the widths leaves the width as it was.
        label_.borderWidth = kBorderingWidths[static_cast<std::size_t>(index)];
    }
    Refresh();
}

void StringLabelDlgLogic::OnColumnFix(bool on)
{
    label_.fixedDigits = on;
    Refresh();
}

void StringLabelDlgLogic::OnDigitsSpin(int position) { digitsPosition_ = std::clamp(position, 0, kDigitsMaximum); }

void StringLabelDlgLogic::OnIndexText(std::string text) { indexText_ = std::move(text); }

const std::string& StringLabelDlgLogic::OnRatioScroll(int row, ScrollCode code, int thumb)
{
    // This forwards to `ratios_`, which updates the bound `label_` field and returns that row's
    // text.
    return ratios_.OnScroll(row, code, thumb);
}

void StringLabelDlgLogic::OkStep()
{
    if (!initialized_) {
        return;
    }
    // The digits and the first point number reach `label_` only here, so edits to them are lost
    // unless `OkStep` runs before `WriteBack`.
    label_.digits = digitsPosition_;
    label_.indexStart = TextToInt(indexText_);
}

// All label settings are copied from `label_`. The digits and index start are included only if
// `OkStep` has run first.
void StringLabelDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const { item.label.CopySettings(label_); }

}  // namespace Brisol
