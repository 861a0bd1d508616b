/*
 * Implements the multipoint data page. The page edits its own copy of the item, which it takes in
 * the constructor, and through a table bound to that copy. Initialize moves each point's stored
 * slots into display slots and works out the option and radio state from the data form. The
 * handlers change the system, the options or the relative base, and most of them end in
 * ReloadTable, which also refreshes settingsValid_ for the sheet title. OkStep stores the table
 * and returns the slots to storage form, and WriteBack then copies the copy into the sheet's item.
 */
#include "dialogs/item/CMultipointDataDlgLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/ObserverTables.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/InputSystemBase.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorCoordutil.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = CMultipointDataDlgLogic;

// String-table ids handed to LoadResString. kCompactHeight is the vertical factor that Layout uses
// when compact is set.
constexpr unsigned kLegendCheckText = 108;
constexpr unsigned kSystemCaptionText = 109;
constexpr unsigned kNameAsLegendText = 464;
constexpr unsigned kLegendCaptionText = 465;
constexpr unsigned kSpectrumQuestion = 518;
constexpr unsigned kDoubleSpaceText = 61210;
constexpr double kCompactHeight = 0.85;

// The controls that the page places, in logical pixels at 96 dpi; the line-form group ends just
// above the delimiter button.
const std::vector<PlacedControl>& LayoutTable()
{
    // Built on the first call and kept; every later call returns the same table.
    static const std::vector<PlacedControl> table{
        {L::kNumber, {7, 11, 58, 34}},           {L::kPlot, {65, 6, 142, 34}},
        {L::kLegend, {240, 6, 310, 34}},         {L::kNameCaption, {5, 39, 56, 60}},
        {L::kClosed, {366, 41, 497, 65}},        {L::kDoubleSpace, {516, 33, 637, 67}},
        {L::kName, {70, 38, 357, 61}},           {L::kNameAsLegend, {14, 64, 270, 83}},
        {L::kLegendCaption, {7, 90, 72, 105}},   {L::kLegendText, {77, 88, 270, 111}},
        {L::kTable, {273, 71, 676, 528}},        {L::kSystemCaption, {11, 118, 232, 135}},
        {L::kSystemList, {12, 141, 126, 312}},   {L::kScaleInfo, {137, 144, 246, 272}},
        {L::kScaleEdit, {142, 279, 237, 313}},   {L::kClipboardGroup, {16, 319, 212, 373}},
        {L::kPaste, {37, 338, 100, 368}},        {L::kCopy, {124, 338, 187, 368}},
        {L::kOption, {14, 377, 96, 400}},        {L::kSize, {98, 379, 166, 394}},
        {L::kOpacity, {170, 381, 244, 396}},     {L::kEllipse, {98, 399, 180, 414}},
        {L::kNoEffect, {98, 420, 191, 435}},     {L::kLineGroup, {0, 435, 252, 516}},
        {L::kSplit, {54, 452, 182, 469}},        {L::kCaption2d, {16, 473, 90, 490}},
        {L::kCaption3d, {16, 493, 90, 508}},     {L::kCurved, {95, 473, 183, 490}},
        {L::kAdjust, {91, 493, 250, 510}},       {L::kDelimiter, {11, 518, 85, 544}},
        {L::kDelimiterText, {100, 525, 216, 544}},
    };
    return table;
}

// Systems with three components per point. ComponentCount, NullPointText and ApplyOptionChoice use
// it; every other system has two.
bool IsThreeValueSystem(int type)
{
    switch (type) {
    case kScaleXyz:
    case kScaleLxy:
    case kScaleLab:
    case kScaleLch:
    case kScaleHsvCone:
    case kScaleHsvCylinder:
    case kScaleRgbLevel:
        return true;
    default:
        return false;
    }
}

// Systems whose display slots 0 and 1 come from stored slots 2 and 4. Their stored slots 5 and 6
// carry the white point.
bool IsCctOrDominant(int type)
{
    return type == kScaleCct1960 || type == kScaleCct1976 || type == kScaleCct1960Old || type == kScaleCct1976Mpcd ||
           type == kScaleDominantWavelength;
}


// Systems in which State can enable the ellipse radio; for all others it stays grey.
bool EllipseAllowed(int type)
{
    switch (type) {
    case kScaleXy:
    case kScaleUv:
    case kScaleUvPrime:
    case kScaleCct1960:
    case kScaleCct1976:
    case kScaleCct1960Old:
    case kScaleCct1976Mpcd:
    case kScaleXy1964:
        return true;
    default:
        return false;
    }
}

// Each list query builds its own extended ColorCoordutil, so texts, index-to-type and
// type-to-index all work on the same extended list.
ColorCoordutil InputLists()
{
    ColorCoordutil lists;
    lists.extended = true;
    return lists;
}

}  // namespace

// table_ holds item_ and ownEditor_, so every table edit lands in the page's copy; the caller's
// item stays untouched until WriteBack.
CMultipointDataDlgLogic::CMultipointDataDlgLogic(const Multipoint_PlotData& item, ItemSheetShared& shared,
                                                 NestedDialogPort& nested)
    : ItemPageLogic(ItemPageKind::MultipointData), shared_(shared), nested_(nested), table_(item_, ownEditor_)
{
    item_.CopyFrom(item);
}

void CMultipointDataDlgLogic::Initialize()
{
    // Must come first: the table, ShowScaleInfo and NullPointText all read display slots.
    ToDisplayForm();
    const MultipointDataForm form = item_.dataForm;
    // The option check is on for any form other than plain 2D or 3D points, such as the value or
    // ellipse forms.
    option_ = form != MultipointDataForm::Point2D && form != MultipointDataForm::Point3D;
    // An ellipse form forces the Ellipse add option, so the radio chosen below agrees with the
    // form.
    if (form == MultipointDataForm::Point2DEllipse) {
        item_.addOption = MultipointAddOption::Ellipse;
    }
    // If addOption holds none of the three cases, radio_ keeps the value it already had.
    switch (item_.addOption) {
    case MultipointAddOption::NoEffect:
        radio_ = kNoEffect;
        break;
    case MultipointAddOption::MarkSize:
        radio_ = kSize;
        break;
    case MultipointAddOption::Ellipse:
        radio_ = kEllipse;
        break;
    }
    // Works the data form out again from the system, option_ and radio_, which can adjust what was
    // just loaded.
    ApplyOptionChoice();
    const int interpolation = static_cast<int>(item_.interpolation);
    // Any interpolation stored outside 0 to 3 is set back to Linear.
    if (interpolation < 0 || interpolation > 3) {
        item_.interpolation = MultipointInterpolation::Linear;
    }
    // Double space is a sheet-wide setting, taken from shared_ before the first load.
    table_.doubleSpace = shared_.doubleSpace;
    ReloadTable(true);
    // OkStep does nothing until this flag is set.
    initialized_ = true;
}

// --- Display and storage form --------------------------------------------------------------------

void CMultipointDataDlgLogic::ToDisplayForm()
{
    // Dominant wavelength takes its white point from the first point's slots 5 and 6. With no
    // points, whiteX_ and whiteY_ keep their current values.
    const int type = item_.scaleType;
    if (type == kScaleDominantWavelength && !item_.points.empty()) {
        whiteX_ = item_.points[0].s[5];
        whiteY_ = item_.points[0].s[6];
    }
    // Example for XYZ: stored s[4..6] = {41.2, 21.3, 1.9} become display s[0..2]. Systems not
    // listed here, such as xy, are already in display form.
    for (MultipointPoint& point : item_.points) {
        auto& s = point.s;
        if (IsCctOrDominant(type)) {
            s[0] = s[2];
            s[1] = s[4];
        } else if (type == kScaleXyz || type == kScaleLxy || type == kScaleRgbLevel) {
            s[0] = s[4];
            s[1] = s[5];
            s[2] = s[6];
        } else if (type == kScaleSpectrum) {
            s[0] = s[4];
            s[1] = s[5];
        }
    }
}

// The reverse of ToDisplayForm. For CCT and dominant systems it also writes the page's white into
// slots 5 and 6 of every point.
void CMultipointDataDlgLogic::ToStorageForm()
{
    const int type = item_.scaleType;
    for (MultipointPoint& point : item_.points) {
        auto& s = point.s;
        if (IsCctOrDominant(type)) {
            s[2] = s[0];
            s[4] = s[1];
            s[5] = whiteX_;
            s[6] = whiteY_;
        } else if (type == kScaleXyz || type == kScaleLxy || type == kScaleRgbLevel) {
            s[4] = s[0];
            s[5] = s[1];
            s[6] = s[2];
        } else if (type == kScaleSpectrum) {
            s[4] = s[0];
            s[5] = s[1];
        }
    }
}

void CMultipointDataDlgLogic::OkStep()
{
    // Runs once per Initialize: Initialize sets the flag and the end of this method clears it.
    if (!initialized_) {
        return;
    }
    // The working system follows the input system.
    item_.workingScaleType = item_.scaleType;
    // The typed values must reach the display slots before ToStorageForm copies them out.
    table_.StoreTable();
    ToStorageForm();
    // The page may be asked again (a sheet kept open): it shows display form until the next OK.
    initialized_ = false;
}

// Copies only into a Multipoint_PlotData; any other item type is left as it is, and the shared
// state is not used.
void CMultipointDataDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    if (auto* multipoint = dynamic_cast<Multipoint_PlotData*>(&item); multipoint != nullptr) {
        multipoint->CopyFrom(item_);
    }
}

// --- What the controls show ----------------------------------------------------------------------

int CMultipointDataDlgLogic::ComponentCount() const { return IsThreeValueSystem(item_.scaleType) ? 3 : 2; }

std::vector<std::string> CMultipointDataDlgLogic::SystemListTexts() const
{
    // The texts depend on the current standard observer.
    return InputLists().ScaleComboTexts(StandardObserver());
}

int CMultipointDataDlgLogic::SystemListPosition() const
{
    // Gives -1, so that no entry is selected, when the mapped index lies past the end of the list.
    const int position = InputLists().ScaleTypeToComboIndex(item_.scaleType);
    return position < static_cast<int>(SystemListTexts().size()) ? position : -1;
}

// The caption of the kScaleEdit button. Systems that give an empty caption have the button hidden
// in State.
std::string CMultipointDataDlgLogic::ScaleEditCaption() const
{
    switch (item_.scaleType) {
    case kScaleXyz:
    case kScaleLxy:
        return "L*a*b* XYZ";
    case kScaleLab:
    case kScaleLch:
        return "L*a*b* setting";
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        return "HSV setting";
    case kScaleRgbLevel:
        return "PrimaryColor";
    case kScaleSpectrum:
        return "SpectrumForm";
    case kScaleDominantWavelength:
        return "White point";
    default:
        return {};
    }
}

// Which nested dialog belongs to the system; OnScaleEdit follows the same branches. Lab and HSV
// systems share one dialog.
bool CMultipointDataDlgLogic::ScaleEditExists() const
{
    const int type = item_.scaleType;
    if (type == kScaleXyz || type == kScaleLxy) {
        return nested_.Exists(NestedDialog::MultiStdXyz);
    }
    if (IsLabSystem(type) || IsHsvSystem(type)) {
        return nested_.Exists(NestedDialog::ItemLabSet);
    }
    if (type == kScaleRgbLevel) {
        return nested_.Exists(NestedDialog::RgbDataSet);
    }
    if (type == kScaleSpectrum) {
        return nested_.Exists(NestedDialog::SpectrumProp);
    }
    return type == kScaleDominantWavelength && nested_.Exists(NestedDialog::DominantWlWhite);
}

// Starts from the default PageControlState and sets only the fields each case needs; unknown ids
// get the default.
PageControlState CMultipointDataDlgLogic::State(int id) const
{
    PageControlState state;
    const int type = item_.scaleType;
    switch (id) {
    case kNumber:
        // Shows either the static id or the order index, depending on the sheet-wide choice.
        state.text = CFormat("No.%d", shared_.numberByStaticId ? item_.staticId : item_.orderIndex);
        break;
    case kPlot:
        state.text = LoadResString(14701);
        state.checked = item_.plot;
        break;
    case kLegend:
        state.text = LoadResString(kLegendCheckText);
        state.checked = item_.legend;
        break;
    case kNameCaption:
        state.text = LoadResString(13022);
        break;
    case kName:
        state.text = item_.name;
        break;
    case kNameAsLegend:
        state.text = LoadResString(kNameAsLegendText);
        state.checked = item_.nameAsLegend;
        break;
    case kLegendCaption:
        state.text = LoadResString(kLegendCaptionText);
        // Legend text and its caption are disabled while the name serves as the legend.
        state.enabled = !item_.nameAsLegend;
        break;
    case kLegendText:
        state.text = item_.legendText;
        state.enabled = !item_.nameAsLegend;
        break;
    case kSystemCaption:
        state.text = LoadResString(kSystemCaptionText);
        break;
    case kScaleInfo:
        state.text = ShowScaleInfo();
        break;
    case kScaleEdit:
        state.text = ScaleEditCaption();
        // Visible only when the system has a caption, and enabled only when its nested dialog also
        // exists.
        state.visible = !state.text.empty();
        state.enabled = state.visible && ScaleEditExists();
        break;
    case kClipboardGroup:
        state.text = LoadResString(14702);
        break;
    case kPaste:
        state.text = LoadResString(252);
        // Paste works either through the table's spectral grid or through the paste-form dialog.
        state.enabled = table_.SpectralGrid() || nested_.Exists(NestedDialog::MultipointPasteForm);
        break;
    case kCopy:
        state.text = LoadResString(251);
        break;
    case kOption:
        state.text = LoadResString(14710);
        state.checked = option_;
        break;
    case kSize:
    case kNoEffect:
        state.text = LoadResString(id == kSize ? 14711 : 13222);
        state.checked = radio_ == id;
        state.enabled = option_;
        break;
    case kEllipse:
        state.text = LoadResString(14712);
        state.checked = radio_ == id;
        // The ellipse also needs a system that EllipseAllowed accepts, unlike the other two
        // radios.
        state.enabled = option_ && EllipseAllowed(type);
        break;
    case kOpacity:
        state.text = LoadResString(14713);
        // Opacity is always shown disabled.
        state.enabled = false;
        break;
    case kLineGroup:
        state.text = LoadResString(14714);
        break;
    case kSplit:
        state.text = LoadResString(14715);
        state.checked = item_.split;
        break;
    case kCaption2d:
        state.text = LoadResString(14716);
        break;
    case kCaption3d:
        state.text = LoadResString(14717);
        break;
    case kCurved:
        state.text = LoadResString(14718);
        state.checked = item_.curved;
        break;
    case kAdjust:
        state.text = LoadResString(14719);
        // Checked for any interpolation except Linear.
        state.checked = item_.interpolation != MultipointInterpolation::Linear;
        break;
    case kClosed:
        state.text = LoadResString(14703);
        state.checked = item_.closed;
        break;
    case kDoubleSpace:
        state.text = LoadResString(kDoubleSpaceText);
        state.checked = shared_.doubleSpace;
        break;
    case kDelimiter:
        state.text = LoadResString(14720);
        state.enabled = nested_.Exists(NestedDialog::WhitePosition);
        break;
    case kDelimiterText:
        state.text = NullPointText();
        break;
    default:
        break;
    }
    return state;
}

// Example with two components and a null point of {0.31, 0.33}: "0.31 ,  0.33".
std::string CMultipointDataDlgLogic::NullPointText() const
{
    const auto& s = item_.defaultPoint.s;
    return ComponentCount() == 3 ? CFormat("%g ,  %g  ,  %g", s[0], s[1], s[2]) : CFormat("%g ,  %g", s[0], s[1]);
}

std::string CMultipointDataDlgLogic::ShowScaleInfo() const
{
    const int type = item_.scaleType;
    const RelativeSystemBase& base = item_.relativeBase;
    // The mode is 0 to 3; OnScaleEdit clamps it to that range.
    const int mode = static_cast<int>(item_.xyzStdValApply);
    const std::string normalText = CFormat("\n \nNormal=\n%g %g %g\n", base.whiteX, base.whiteY, base.whiteZ);
    std::string text = ColorCoordutil::GetScaleDisplayName(type);
    if (type == kScaleXyz || type == kScaleLxy) {
        // Mode 2 appends the normal white, any other nonzero mode appends "xyz ?", and mode 0
        // appends nothing.
        text += mode == 2 ? normalText : mode != 0 ? "xyz ?" : "";
    } else if (type == kScaleRgbLevel) {
        text += CFormat("\n max=%g %g %g\n", base.rgbLevelMax[0], base.rgbLevelMax[1], base.rgbLevelMax[2]);
        if (mode == 2) {
            text += normalText;
        } else if (mode == 3) {
            const auto& p = base.primaries;
            if (base.hsvBaseKind == RelativeSystemBase::kHsvDval) {
                text += CFormat("\n R=%g %g %g\n", p[0], p[1], p[2]) + CFormat("\n G=%g %g %g\n", p[3], p[4], p[5]) +
                        CFormat("\n B=%g %g %g\n", p[6], p[7], p[8]) + normalText;
            } else if (base.hsvBaseKind == RelativeSystemBase::kHsvRgbOnRgbw) {
                text += CFormat("\n \nRefere RGBW\nItem No.%d\n", base.hsvBaseItem);
            } else if (base.hsvBaseKind == RelativeSystemBase::kHsvExclude) {
                text += "\n error \n";
            }
        } else {
            text += "\nNormal = Graph setting";
        }
    } else if (type == kScaleSpectrum) {
        if (base.wavelengthPairs) {
            text += "\n Error : not implemented mode ";
        } else {
            // Example: start 380, step 5 and 81 samples give an end of 380 + 80 * 5 = 780.
            const double end = base.startWavelength + (base.sampleCount - 1) * base.wavelengthStep;
            text += CFormat("[nm]\n start %g\n step= %g\n number= %d\n end= %g\n", base.startWavelength,
                            base.wavelengthStep, base.sampleCount, end);
        }
        if (base.spectrumItem >= 0) {
            text += CFormat("\n multiple Item ID=%d\n", base.spectrumItem);
        }
        if (mode == 2) {
            text += normalText;
        }
    } else if (type == kScaleDominantWavelength) {
        // Shows the page's own white point, not the stored slots, so an edit shows before OK.
        text += CFormat("\n wx=%6.4f ,\n wy=%6.4f", whiteX_, whiteY_);
    }
    return text;
}

std::vector<PlacedControl> CMultipointDataDlgLogic::Layout() const
{
    // The factor is 0.85 when compact and 1.0 otherwise.
    return ScalePlacedControls(LayoutTable(), compact ? kCompactHeight : 1.0);
}

std::string CMultipointDataDlgLogic::SheetTitle() const
{
    // The title carries the warning while settingsValid_ is false.
    return BaseWarningTitle(sheetCaption, settingsValid_, item_.scaleType);
}

// --- The page's operations -----------------------------------------------------------------------

void CMultipointDataDlgLogic::ReloadTable(bool noReadBack)
{
    table_.Reload(noReadBack);
    // Every reload runs the coordinate check again, so the title warning follows the current
    // system and base.
    CheckCoordinateSettings();
}

void CMultipointDataDlgLogic::CheckCoordinateSettings()
{
    const int type = item_.scaleType;
    // Without a diagram, Lab and HSV systems count as invalid and every other system as valid.
    if (shared_.diagram == nullptr) {
        settingsValid_ = !IsLabSystem(type) && !IsHsvSystem(type);
        return;
    }
    ColorSystemExchange engine;
    // Otherwise the diagram tries to configure the relative base for this system in a throwaway
    // engine, and its result decides validity.
    settingsValid_ = shared_.diagram->ConfigureCoordinateProf(engine, item_.relativeBase, type, 0);
}

// Each paste path hands the work to the table and then runs the coordinate check, as ReloadTable
// does.
void CMultipointDataDlgLogic::PasteByRowOrder(int mode)
{
    table_.PasteByRowOrder(mode);
    CheckCoordinateSettings();
}

void CMultipointDataDlgLogic::PasteByColumnOrder(int mode)
{
    table_.PasteByColumnOrder(mode);
    CheckCoordinateSettings();
}

int CMultipointDataDlgLogic::InsertPasteAt(int position)
{
    // The table's row is returned as given.
    const int row = table_.InsertPasteAt(position);
    CheckCoordinateSettings();
    return row;
}

void CMultipointDataDlgLogic::OnPasteButton()
{
    table_.OnPasteButton(nested_);
    CheckCoordinateSettings();
}

void CMultipointDataDlgLogic::ApplyOptionChoice()
{
    const int type = item_.scaleType;
    auto set = [this](MultipointDataForm form, MultipointAddOption add) {
        item_.dataForm = form;
        item_.addOption = add;
    };
    using F = MultipointDataForm;
    using A = MultipointAddOption;
    // Spectrum always plots as 2D points, whatever the option; addOption is left alone.
    if (type == kScaleSpectrum) {
        item_.dataForm = F::Point2D;
        return;
    }
    const bool plane = type == kScaleXy || type == kScaleUv || type == kScaleUvPrime;
    const bool cct = IsCctOrDominant(type);
    const bool three = IsThreeValueSystem(type);
    // Systems outside the plane, CCT and three-value sets keep the form they have.
    if (!plane && !cct && !three) {
        return;
    }
    if (!option_) {
        // With the option off, only the form changes; addOption keeps its value.
        item_.dataForm = three ? F::Point3D : F::Point2D;
        return;
    }
    // Example: Lab with the option on and kSize selected gives Point3DValue with MarkSize.
    const F withValue = three ? F::Point3DValue : F::Point2DValue;
    switch (radio_) {
    case kEllipse:
        // The ellipse depends on the system: plane systems get the 2D ellipse, CCT systems get 2D
        // values with no effect, and three-value systems turn the option off but keep the Ellipse
        // add option.
        if (plane) {
            set(F::Point2DEllipse, A::Ellipse);
        } else if (cct) {
            set(F::Point2DValue, A::NoEffect);
        } else {
            option_ = false;
            set(F::Point3D, A::Ellipse);
        }
        break;
    case kSize:
        set(withValue, A::MarkSize);
        break;
    case kNoEffect:
        set(withValue, A::NoEffect);
        break;
    // Any other radio_ leaves the form unchanged.
    default:
        break;
    }
}

void CMultipointDataDlgLogic::AfterOptionChange()
{
    // The form comes first; then the radios, then a table reload against the new form.
    ApplyOptionChoice();
    EnableOptionRadios();
    ReloadTable(false);
}

void CMultipointDataDlgLogic::OnOption(bool on)
{
    option_ = on;
    AfterOptionChange();
}

void CMultipointDataDlgLogic::OnRadio(int id)
{
    radio_ = id;
    AfterOptionChange();
}

void CMultipointDataDlgLogic::OnAdjust(bool on)
{
    // A true check always sets Adjust, even when another non-Linear interpolation was stored.
    item_.interpolation = on ? MultipointInterpolation::Adjust : MultipointInterpolation::Linear;
}

void CMultipointDataDlgLogic::OnDoubleSpace(bool on)
{
    // Kept both in the sheet-wide state and in the table, then shown again.
    shared_.doubleSpace = on;
    table_.doubleSpace = on;
    ReloadTable(false);
}

void CMultipointDataDlgLogic::OnScaleSelChange(int position)
{
    const ScaleType chosen = InputLists().ComboIndexToScaleType(position);
    // Unknown entries and a choice of the current system do nothing.
    if (chosen == kScaleUnknown || chosen == item_.scaleType) {
        return;
    }
    // Cancel keeps the system the points are given in; the list shows it again.
    if (chosen == kScaleSpectrum &&
        AskOkCancel(LoadResString(kSpectrumQuestion), {}, MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    // The order matters: the new type, then the form, the radios, the null values, and last the
    // reload.
    item_.scaleType = chosen;
    ApplyOptionChoice();
    EnableOptionRadios();
    item_.ResetNullValues();
    ReloadTable(false);
}

void CMultipointDataDlgLogic::OnScaleEdit()
{
    const int type = item_.scaleType;
    if (!ScaleEditExists()) {
        return;
    }
    if (type == kScaleXyz || type == kScaleLxy) {
        int mode = static_cast<int>(item_.xyzStdValApply);
        // The mode is edited in place and written back clamped to 0 to 3, only when the dialog
        // succeeds.
        if (EditReferenceXyz(nested_, false, RelativeSystemBase::kLabExclude, item_.relativeBase, mode)) {
            item_.xyzStdValApply = static_cast<XyzStdValApply>(std::clamp(mode, 0, 3));
        }
    } else if (IsLabSystem(type) || IsHsvSystem(type)) {
        ItemLabSetRequest request;
        // Lab and LCh both open as Lab; the HSV types keep their own type.
        request.scaleType = IsLabSystem(type) ? kScaleLab : type;
        request.base = item_.relativeBase;
        request.diagram = shared_.diagram;
        request.numberByStaticId = shared_.numberByStaticId;
        request.ownId = item_.staticId;
        ItemLabSetAnswer answer;
        if (nested_.ItemLabSet(request, answer)) {
            // The base changes only on a successful answer.
            item_.relativeBase.CopyFrom(answer.base);
        }
    } else if (type == kScaleRgbLevel || type == kScaleSpectrum) {
        PointSystemRequest request;
        request.base = item_.relativeBase;
        request.diagram = shared_.diagram;
        request.numberByStaticId = shared_.numberByStaticId;
        request.ownId = item_.staticId;
        request.mode = static_cast<int>(item_.xyzStdValApply);
        PointSystemAnswer answer;
        bool ok = false;
        // RGB level and spectrum share one request; only spectrum adds a title.
        if (type == kScaleRgbLevel) {
            ok = nested_.RgbDataSet(request, answer);
        } else {
            request.title = "Spectral Intensity";
            ok = nested_.SpectrumProp(request, answer);
        }
        if (ok) {
            item_.relativeBase.CopyFrom(answer.base);
            item_.xyzStdValApply = static_cast<XyzStdValApply>(std::clamp(answer.mode, 0, 3));
        }
    } else if (type == kScaleDominantWavelength) {
        DominantWlWhiteAnswer answer;
        // Only the page's white changes here; ToStorageForm writes it into the points on OK.
        if (nested_.DominantWlWhite({whiteX_, whiteY_}, answer)) {
            whiteX_ = answer.x;
            whiteY_ = answer.y;
        }
    }
    // A changed wavelength grid takes effect here.
    ReloadTable(false);
}

void CMultipointDataDlgLogic::OnDelimiterButton()
{
    const int count = ComponentCount();
    const std::vector<TableColumn>& columns = table_.Editor().Columns();
    WhitePositionRequest request;
    request.caption = "Delimiter";
    request.count = count;
    // All three slots are always filled. The captions come from table columns 1 to 3 and stay
    // empty where no such column exists.
    for (std::size_t k = 0; k < 3; ++k) {
        request.values[k] = item_.defaultPoint.s[k];
        request.captions[k] = k + 1 < columns.size() ? columns[k + 1].title : std::string();
    }
    WhitePositionAnswer answer;
    if (!nested_.WhitePosition(request, answer)) {
        return;
    }
    const auto slots = static_cast<std::size_t>(count);
    if (answer.rewrite) {
        // The typed values are stored first, so the comparison below sees what the table shows.
        table_.StoreTable();
        // The delimiters are the rows that show the null point in the system the page shows, which
        // the item is drawn in only after OK.
        const auto& nulls = item_.defaultPoint.s;
        for (MultipointPoint& point : item_.points) {
            // Exact comparison of the first count slots. Example: count 2, null {0, 0}, answer
            // {-1, -1}: a row {0, 0} becomes {-1, -1}, and a row {0.3, 0} is left alone.
            if (std::equal(nulls.begin(), nulls.begin() + count, point.s.begin())) {
                std::copy_n(answer.values.begin(), slots, point.s.begin());
            }
        }
        table_.FillTable();
    }
    // The null point takes the new values whether or not rows were rewritten, and only in its
    // first count slots.
    std::copy_n(answer.values.begin(), slots, item_.defaultPoint.s.begin());
    ReloadTable(false);
}

}  // namespace Brisol
