// The main console style dialog: radios, the sizing mode with its figures and bars.
#include "dialogs/option/ViewOptionEditLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// Bar ranges in percent. The constructor clamps stored ratios into them, so a stored
// mainWidthRatio of 0.1 opens the share bar at 20.
constexpr BarRange kShareRange{20, 100};
constexpr BarRange kTrimRange{50, 200};
// Lowest value the main width and height boxes accept.
constexpr int kMinimumFigure = 60;
// String-table id for the first font radio's caption.
constexpr unsigned kGothicFontText = 14304;

// Radio-id-to-value tables: Checked finds the radio for a stored value and OnClicked finds the
// value for a radio. The kSystemFont entry only serves OnClicked, since Checked answers that radio
// itself.
constexpr RadioValue kForms[] = {{ViewOptionEditLogic::kForm1, 1}, {ViewOptionEditLogic::kForm2, 2}};
constexpr RadioValue kListWidths[] = {
    {ViewOptionEditLogic::kNarrow, 1}, {ViewOptionEditLogic::kStandard, 2}, {ViewOptionEditLogic::kWide, 3}};
constexpr RadioValue kFonts[] = {
    {ViewOptionEditLogic::kGothicFont, 1}, {ViewOptionEditLogic::kBoldFont, 4}, {ViewOptionEditLogic::kSystemFont, 5}};
constexpr RadioValue kAntiAliasing[] = {
    {ViewOptionEditLogic::kNoAntiAlias, 1}, {ViewOptionEditLogic::kAntiAlias2, 2}, {ViewOptionEditLogic::kAntiAlias3, 3}};

// The controls of the fixed-figures mode; those of the window mode are the reverse.
constexpr int kFigureControls[] = {ViewOptionEditLogic::kTotalWidth, ViewOptionEditLogic::kHeight};
// Window-mode controls are enabled only while automaticSize is set, and kFigureControls only while
// it is clear. kMainWidth is in neither list, so Enabled always answers true for it.
constexpr int kWindowControls[] = {ViewOptionEditLogic::kWidthTrimBar, ViewOptionEditLogic::kWidthTrimText,
                                   ViewOptionEditLogic::kHeightTrimBar, ViewOptionEditLogic::kHeightTrimText,
                                   ViewOptionEditLogic::kTrimCaption};

// Linear search over a short id list.
bool Contains(const auto& ids, int id) { return std::find(std::begin(ids), std::end(ids), id) != std::end(ids); }

// A figure box's text read into `value`: unchanged (and a beep) when it is not a number.
void ParseFigure(int& value, const std::string& text, int minimum)
{
    // Parses into a copy so that a rejected text leaves value as it was.
    int parsed = value;
    if (ParseClampedInt(parsed, text, minimum)) {
        value = parsed;
    } else {
        Beep();
    }
}

}  // namespace

// Bar positions are the stored ratios times 100, rounded and clamped: a widthTrimming of 2.5 gives
// 250, which clamps to 200. values_ keeps the unclamped ratio until that bar is scrolled.
ViewOptionEditLogic::ViewOptionEditLogic(const ViewOptionValues& values)
    : sharePosition_(std::clamp(RoundToInt(values.mainWidthRatio * 100.0), kShareRange.minimum, kShareRange.maximum)),
      widthTrimPosition_(std::clamp(RoundToInt(values.widthTrimming * 100.0), kTrimRange.minimum, kTrimRange.maximum)),
      heightTrimPosition_(std::clamp(RoundToInt(values.heightTrimming * 100.0), kTrimRange.minimum, kTrimRange.maximum)),
      values_(values)
{
}

std::vector<OptionControl> ViewOptionEditLogic::Controls() const
{
    // Labels with id 0 carry fixed text only. Checked answers false for id 0, and Enabled and Text
    // treat it like any other id they do not know.
    return {
        {kFormGroup, OptionControlKind::Group, LoadResString(332)},
        {kForm1, OptionControlKind::Radio, "Form 1"},
        {205, OptionControlKind::Picture, ":/icons/form1.svg", true},
        {kForm2, OptionControlKind::Radio, "Form 2", true},
        {206, OptionControlKind::Picture, ":/icons/form2.svg", true},
        {kListGroup, OptionControlKind::Group, LoadResString(333)},
        {kNarrow, OptionControlKind::Radio, "narrow"},
        {kStandard, OptionControlKind::Radio, "standard", true},
        {kWide, OptionControlKind::Radio, "wide", true},
        {kFontGroup, OptionControlKind::Group, LoadResString(522)},
        {kGothicFont, OptionControlKind::Radio, LoadResString(kGothicFontText)},
        {kBoldFont, OptionControlKind::Radio, "Yu Gothic Bold", true},
        {kSystemFont, OptionControlKind::Radio, "System font", true},
        {kAntiAliasGroup, OptionControlKind::Group, LoadResString(149)},
        {kNoAntiAlias, OptionControlKind::Radio, "non"},
        {kAntiAlias2, OptionControlKind::Radio, "2x2", true},
        {kAntiAlias3, OptionControlKind::Radio, "3x3", true},
        {kSizeGroup, OptionControlKind::Group, LoadResString(334), false, 1},
        {kFromWindow, OptionControlKind::Radio, LoadResString(335)},
        {kTrimCaption, OptionControlKind::Label, LoadResString(336)},
        {kWidthTrimBar, OptionControlKind::ScrollBar, ""},
        {kWidthTrimText, OptionControlKind::Label, "", true},
        {kHeightTrimBar, OptionControlKind::ScrollBar, ""},
        {kHeightTrimText, OptionControlKind::Label, "", true},
        {kFixedFigures, OptionControlKind::Radio, LoadResString(337)},
        {0, OptionControlKind::Label, ""},
        {0, OptionControlKind::Label, "Main+Legend", true},
        {0, OptionControlKind::Label, "Main Graph (max.)", true},
        {0, OptionControlKind::Label, "Width"},
        {kTotalWidth, OptionControlKind::Edit, "", true},
        {kMainWidth, OptionControlKind::ReadOnlyEdit, "", true},
        {0, OptionControlKind::Label, "Height"},
        {kHeight, OptionControlKind::Edit, "", true},
        {kShareCaption, OptionControlKind::Label, LoadResString(338)},
        {kShareBar, OptionControlKind::ScrollBar, ""},
        {kShareText, OptionControlKind::Label, "", true},
        {kColourReadout, OptionControlKind::Check, "Show the color of the screen"},
    };
}

bool ViewOptionEditLogic::Checked(int id) const
{
    switch (id) {
    case 0:
        return false;
    case kFromWindow:
        return values_.automaticSize;
    case kFixedFigures:
        return !values_.automaticSize;
    case kColourReadout:
        return values_.colourReadout;
    case kSystemFont:
        // Fonts the dialog has no radio for (2, 3, ...) show as the system font; 0 shows none.
        return values_.itemDialogFont != 0 && values_.itemDialogFont != 1 && values_.itemDialogFont != 4;
    default:
        // The four tables share no radio id, so at most one comparison in this chain can match a
        // given id.
        return RadioOf(kForms, values_.formNumber) == id || RadioOf(kListWidths, values_.itemListWidth) == id ||
               RadioOf(kFonts, values_.itemDialogFont) == id || RadioOf(kAntiAliasing, values_.antiAliasFactor) == id;
    }
}

bool ViewOptionEditLogic::Enabled(int id) const
{
    // The two size radios decide which controls can be edited: the trim bars and their texts with
    // automaticSize, otherwise the total width and height boxes.
    if (Contains(kFigureControls, id)) {
        return !values_.automaticSize;
    }
    if (Contains(kWindowControls, id)) {
        return values_.automaticSize;
    }
    return true;
}

std::optional<std::string> ViewOptionEditLogic::Text(int id) const
{
    switch (id) {
    case kTotalWidth:
        // Boxes show the stored figures and bar texts show the bar positions, so a share of 66
        // reads "66 %". Ids without text answer nullopt.
        return CFormat("%d", values_.bitmapWidth);
    case kMainWidth:
        return CFormat("%d", values_.mainWidth);
    case kHeight:
        return CFormat("%d", values_.height);
    case kShareText:
        return CFormat("%d %%", sharePosition_);
    case kWidthTrimText:
        return CFormat("width  %d %%", widthTrimPosition_);
    case kHeightTrimText:
        return CFormat("height %d %%", heightTrimPosition_);
    default:
        return std::nullopt;
    }
}

OptionClickEnd ViewOptionEditLogic::OnClicked(int id)
{
    if (id == kFromWindow || id == kFixedFigures) {
        // Both size radios write the same flag, so clicking kFixedFigures clears automaticSize.
        values_.automaticSize = id == kFromWindow;
    } else if (id == kColourReadout) {
        values_.colourReadout = !values_.colourReadout;
    } else if (const RadioValue* form = FindRadio(kForms, id)) {
        values_.formNumber = form->value;
    } else if (const RadioValue* width = FindRadio(kListWidths, id)) {
        values_.itemListWidth = width->value;
    } else if (const RadioValue* font = FindRadio(kFonts, id)) {
        values_.itemDialogFont = font->value;
    } else if (const RadioValue* factor = FindRadio(kAntiAliasing, id)) {
        values_.antiAliasFactor = factor->value;
    }
    return OptionClickEnd::None;
}

// After the total width box the main width is recomputed from the share, even when the text was
// rejected. For example, a total of 800 at share 66 gives a main width of 528.
void ViewOptionEditLogic::OnEditDone(int id, const std::string& text)
{
    if (id == kTotalWidth) {
        // The total must exceed the current main width: with a main width of 500, the lowest total
        // accepted is 501.
        ParseFigure(values_.bitmapWidth, text, values_.mainWidth + 1);
        values_.mainWidth = MainShareOf(values_.bitmapWidth);
    } else if (id == kMainWidth) {
        ParseFigure(values_.mainWidth, text, kMinimumFigure);
    } else if (id == kHeight) {
        // Main width and height share the fixed lower bound kMinimumFigure.
        ParseFigure(values_.height, text, kMinimumFigure);
    }
}

int ViewOptionEditLogic::MainShareOf(int totalWidth) const
{
    // The multiplication is widened to long long so the product cannot overflow int before the
    // division. The division truncates, so a total of 999 at share 66 gives 65934 / 100 = 659.
    return static_cast<int>(static_cast<long long>(totalWidth) * sharePosition_ / 100);
}

// Any bar other than the share bar gets the trim range.
BarRange ViewOptionEditLogic::Range(int id) const { return id == kShareBar ? kShareRange : kTrimRange; }

int ViewOptionEditLogic::Position(int id) const
{
    switch (id) {
    case kShareBar:
        return sharePosition_;
    case kWidthTrimBar:
        return widthTrimPosition_;
    case kHeightTrimBar:
        return heightTrimPosition_;
    default:
        // Ids that are not bars answer position 0.
        return 0;
    }
}

// Each bar keeps its integer position here and writes position / 100 into the values. Moving the
// share bar also recomputes the main width from the current total, so a total of 800 at 50 gives
// 400.
void ViewOptionEditLogic::OnScroll(int id, BarCode code, int thumb)
{
    if (id == kShareBar) {
        sharePosition_ = BarTarget(code, sharePosition_, thumb, 100, kShareRange);
        values_.mainWidthRatio = sharePosition_ / 100.0;
        values_.mainWidth = MainShareOf(values_.bitmapWidth);
    } else if (id == kWidthTrimBar) {
        widthTrimPosition_ = BarTarget(code, widthTrimPosition_, thumb, 200, kTrimRange);
        values_.widthTrimming = widthTrimPosition_ / 100.0;
    } else if (id == kHeightTrimBar) {
        heightTrimPosition_ = BarTarget(code, heightTrimPosition_, thumb, 200, kTrimRange);
        values_.heightTrimming = heightTrimPosition_ / 100.0;
    }
}

}  // namespace Brisol
