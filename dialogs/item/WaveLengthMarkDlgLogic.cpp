/*
 * Works on a clone of the locus. Every handler edits that clone, and `WriteBack` copies its form
 * settings into the item, plus the blackbody number labels when both loci are blackbody. Line
 * width and font size each have a SizeBar whose scale maps bar positions to multiples of a
 * standard size. Scrolling and typing keep the position, the ratio text and the clone's value in
 * step. Colours are ints whose low byte is red.
 */
#include "dialogs/item/WaveLengthMarkDlgLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "items/BBLocus_PlotForm.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr int kFontCentre = 40;
constexpr double kFontRatio = 1.05;
constexpr int kWidthCentre = 26;
constexpr double kWidthRatio = 1.1;
constexpr int kPageStep = 5;

}  // namespace

WaveLengthMarkDlgLogic::ColourIds WaveLengthMarkDlgLogic::IdsOf(Colour colour)
{
    switch (colour) {
    case Colour::Line:
        return {kLineColourButton, {1177, 1178, 1179}};
    case Colour::Graduation:
        return {kGraduationButton, {1182, 1183, 1184}};
    case Colour::Font:
        break;
    }
    // The Font case breaks to this shared return, which also serves any value outside the enum.
    return {kFontColourButton, {1186, 1187, 1188}};
}

WaveLengthMarkDlgLogic::WaveLengthMarkDlgLogic(const NumericLabelForm& locus)
    : ItemPageLogic(ItemPageKind::LocusMarking),
      working_(static_cast<NumericLabelForm*>(locus.Clone().release()))
{
    if (const auto* blackbody = dynamic_cast<const BBLocus_PlotForm*>(&locus); blackbody != nullptr) {
        blackbody_ = true;
        // For other loci `labelForm_` keeps its default of 2, and `WriteBack` does not use it.
        labelForm_ = blackbody->GetNumberLabels();
    }
    Bind(font_, working_->GetStandardFontSize(), kFontCentre, kFontRatio, working_->label.fontSize);
    Bind(width_, working_->GetStandardLineWidth(), kWidthCentre, kWidthRatio, working_->mainLineWidth);
}

void WaveLengthMarkDlgLogic::Bind(SizeBar& bar, double base, int centre, double ratio, double value)
{
    bar.scale.SetRatio(ratio);
    bar.scale.base = base;
    bar.scale.centre = centre;
    bar.scale.minimum = 0;
    bar.scale.maximum = kBarEnd;
    // Reversed, so higher positions mean smaller sizes, and the top end, position 0, holds the
    // largest.
    bar.scale.reverse = true;
    bar.position = PositionOf(bar, value);
    bar.text = RatioText(bar, value);
}

int WaveLengthMarkDlgLogic::PositionOf(const SizeBar& bar, double value)
{
    // A size of zero or below has no place on a logarithmic scale, so it is put at the
    // smallest-size end.
    return value > 0.0 ? bar.scale.PositionOfValue(value) : bar.scale.maximum;
}

std::string WaveLengthMarkDlgLogic::RatioText(const SizeBar& bar, double value)
{
    // Example: base 2.0 and value 3.0 give " 1.500". A zero base shows 0 rather than dividing by
    // it.
    return CFormat("%6.3f", value == 0.0 || bar.scale.base == 0.0 ? 0.0 : value / bar.scale.base);
}

std::array<std::string, 3> WaveLengthMarkDlgLogic::GraduationLines() { return {"0: non", "1: Dot", "2: Bar"}; }

int WaveLengthMarkDlgLogic::GraduationSelection() const
{
    const int form = working_->GetMarkType();
    // Any other mark type shows as entry 0 of the graduation list.
    return form == NumericLabelForm::kCircle || form == NumericLabelForm::kPline ? form : 0;
}

int WaveLengthMarkDlgLogic::ColourOf(Colour colour) const
{
    switch (colour) {
    case Colour::Line:
        return working_->mainLineColour;
    case Colour::Graduation:
        return working_->label.leadColour;
    case Colour::Font:
        break;
    }
    return working_->label.fontColour;
}

std::array<std::string, 3> WaveLengthMarkDlgLogic::ChannelTexts(Colour colour) const
{
    const int value = ColourOf(colour);
    // Example: 0x336699 gives "153", "102" and " 51", red first.
    return {CFormat("%3d", value & 0xFF), CFormat("%3d", (value >> 8) & 0xFF), CFormat("%3d", (value >> 16) & 0xFF)};
}

void WaveLengthMarkDlgLogic::OnColourChosen(Colour colour, int value)
{
    switch (colour) {
    case Colour::Line:
        working_->mainLineColour = value;
        return;
    case Colour::Graduation:
        working_->label.leadColour = value;
        return;
    case Colour::Font:
        working_->label.fontColour = value;
        return;
    }
}

void WaveLengthMarkDlgLogic::OnGraduationForm(int selection)
{
    // Selections above `kPline` or below 0 leave the mark type unchanged.
    if (selection >= 0 && selection <= NumericLabelForm::kPline) {
        working_->SetMarkType(selection);
    }
}

int WaveLengthMarkDlgLogic::Scroll(SizeBar& bar, double& value, ScrollCode code, int thumb)
{
    // LineUp and PageUp move towards the top, where the sizes are largest.
    const ScrollSteps steps{-1, -kPageStep, 0, kBarEnd, thumb};
    bar.position = static_cast<int>(std::clamp<long long>(ScrollTarget(code, bar.position, steps), 0, kBarEnd));
    const double power = bar.scale.ValueAtPosition(bar.scale.StepsAtPosition(bar.position));
    // The size is the base times the scale's factor at the new position, and the text shows that
    // factor.
    value = bar.scale.base * power;
    bar.text = CFormat("%6.3f", power);
    return bar.position;
}

void WaveLengthMarkDlgLogic::Commit(SizeBar& bar, double& value, std::string_view text)
{
    // If the text is the one this page last set, nothing is done. Taking it again would round the
    // value to the three decimals of "%6.3f".
    if (text == bar.text) {
        return;
    }
    if (IsNumberText(text)) {
        value = TextToDouble(text) * bar.scale.base;
    } else {
        // On invalid text the value stays. The position and text below are reset from it, so the
        // box shows the old ratio again.
        Beep();
    }
    bar.position = PositionOf(bar, value);
    bar.text = RatioText(bar, value);
}

void WaveLengthMarkDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared& /*shared*/) const
{
    auto* locus = dynamic_cast<NumericLabelForm*>(&item);
    if (locus == nullptr) {
        // Items that are not NumericLabelForm are left untouched.
        return;
    }
    locus->CopyFormSettings(*working_);
    // The number labels are written only when the page's own locus and the target are both
    // blackbody loci.
    if (auto* blackbody = dynamic_cast<BBLocus_PlotForm*>(&item); blackbody != nullptr && blackbody_) {
        blackbody->SetNumberLabels(labelForm_);
    }
}

}  // namespace Brisol
