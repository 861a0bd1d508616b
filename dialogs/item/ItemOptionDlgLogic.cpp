/*
 * Builds the item option page from the item's summary columns: the constructor copies the item's
 * summary flags and dominant-wavelength white point into working fields and lays out one check box
 * per column name. The check boxes change only their own state until OkStep copies them into the
 * working flags, and WriteBack then puts the flags and the white point into the item, so OkStep
 * has to run first. The white and paste buttons open nested dialogs through the port. The paste
 * answer goes into the sheet's shared record, where the launcher acts on it after OK.
 */
#include "dialogs/item/ItemOptionDlgLogic.h"

#include <algorithm>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"
#include "dialogs/item/RgbwClipboardText.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"

namespace Brisol {

namespace {

constexpr unsigned kExplanationText = 530;
constexpr unsigned kRgbwPasteCaption = 136;
constexpr unsigned kMultipointPasteCaption = 348;
// The white button stands this far right of its check box, unscaled.
constexpr int kWhiteButtonStart = 50;
constexpr int kWhiteButtonEnd = 200;

// Each layout method builds its own scaling object loaded with the process's DPI rather than
// keeping one.
WinDPI_Scaling ProcessScale()
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return scale;
}

}  // namespace

ItemOptionDlgLogic::ItemOptionDlgLogic(const ColorPlotData& item, ItemKind kind, ItemSheetShared& shared,
                                       NestedDialogPort& nested)
    : ItemPageLogic(ItemPageKind::ItemOption),
      kind_(kind),
      shared_(shared),
      nested_(nested),
      flags_(item.summaryFlags),
      whiteX_(item.dominantWhiteX),
      whiteY_(item.dominantWhiteY)
{
    std::vector<std::string> names;
    // The return value is kept as the white button's column; Buttons shows the button only when
    // this names an existing check box.
    whiteColumn_ = item.GetSummaryItemNames(names);
    // At most ten check boxes. The flag list is resized to the same count so that flag i and check
    // box i stay paired.
    const int count = std::clamp(static_cast<int>(names.size()), 0, kMaxColumns);
    flags_.Resize(count);
    const WinDPI_Scaling scale = ProcessScale();
    for (int i = 0; i < count; ++i) {
        CheckBox check;
        check.id = kFirstCheck + i;
        check.caption = CFormat("%d : ", i + 1) + names[static_cast<std::size_t>(i)];
        check.rect.left = scale.ScaleX(30);
        // Rows stack 30 scaled units apart from 80. At 96 dpi check box 2 spans 140 to 170
        // vertically and 30 to 230 horizontally.
        check.rect.top = scale.ScaleY(80) + i * scale.ScaleY(30);
        check.rect.right = check.rect.left + scale.ScaleX(200);
        check.rect.bottom = check.rect.top + scale.ScaleY(30);
        // Each box starts from the item's stored flag.
        check.checked = flags_.IsSelected(i);
        checks_.push_back(check);
    }
}

std::string ItemOptionDlgLogic::ExplanationText() const { return LoadResString(kExplanationText); }

ControlRect ItemOptionDlgLogic::ExplanationRect() const
{
    const WinDPI_Scaling scale = ProcessScale();
    // The right edge follows the vertical scale, as the page has always placed it.
    return {scale.ScaleX(20), scale.ScaleY(30), scale.ScaleY(300), scale.ScaleY(60)};
}

std::vector<ItemOptionDlgLogic::Button> ItemOptionDlgLogic::Buttons() const
{
    std::vector<Button> buttons;
    if (whiteColumn_ >= 0 && whiteColumn_ < static_cast<int>(checks_.size())) {
        // The button sits on the white column's row at unscaled offsets from its right edge. For a
        // box ending at 230 it spans 280 to 430, with the box's top and bottom. It is enabled only
        // while that nested dialog exists.
        const ControlRect& check = checks_[static_cast<std::size_t>(whiteColumn_)].rect;
        buttons.push_back({kWhiteButton, "white",
                           {check.right + kWhiteButtonStart, check.top, check.right + kWhiteButtonEnd, check.bottom},
                           nested_.Exists(NestedDialog::DominantWlWhite)});
    }
    if (kind_ == ItemKind::Rgbw || kind_ == ItemKind::Multipoint) {
        const WinDPI_Scaling scale = ProcessScale();
        const bool rgbw = kind_ == ItemKind::Rgbw;
        ControlRect rect{scale.ScaleX(350), scale.ScaleY(25), 0, 0};
        rect.right = rect.left + scale.ScaleX(280);
        rect.bottom = rect.top + scale.ScaleY(50);
        buttons.push_back({kPasteButton, LoadResString(rgbw ? kRgbwPasteCaption : kMultipointPasteCaption), rect,
                           nested_.Exists(rgbw ? NestedDialog::RgbwMultiPaste : NestedDialog::MultipointMultiPaste)});
    }
    return buttons;
}

void ItemOptionDlgLogic::OnCheck(int index, bool on)
{
    // Indexes outside the check boxes are ignored.
    if (index >= 0 && index < static_cast<int>(checks_.size())) {
        checks_[static_cast<std::size_t>(index)].checked = on;
    }
}

void ItemOptionDlgLogic::OnWhiteButton()
{
    DominantWlWhiteAnswer answer;
    // The white point changes only when the dialog returns true; Cancel keeps the previous values.
    if (nested_.DominantWlWhite({whiteX_, whiteY_}, answer)) {
        whiteX_ = answer.x;
        whiteY_ = answer.y;
    }
}

bool ItemOptionDlgLogic::OnPasteButton()
{
    // The paste dialogs read the data page's working copy, not the item in the diagram. Without a
    // data page, or with a copy of another class, the button does nothing and returns false.
    const ColorPlotData* working = shared_.dataPage != nullptr ? shared_.dataPage->WorkingItem() : nullptr;
    if (kind_ == ItemKind::Rgbw) {
        const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(working);
        if (rgbw == nullptr) {
            return false;
        }
        RgbwMultiPasteAnswer answer;
        if (!nested_.RgbwMultiPaste({IsThreeComponentSystem(rgbw->scaleType)}, answer)) {
            // Cancel clears any earlier answer, so the launcher pastes nothing.
            shared_.rgbwPaste.reset();
            return false;
        }
        // The answer stays in the shared record; the launcher makes the items only after the sheet
        // ends with OK.
        shared_.rgbwPaste = answer;
        return true;
    }
    if (kind_ == ItemKind::Multipoint) {
        const auto* multipoint = dynamic_cast<const Multipoint_PlotData*>(working);
        if (multipoint == nullptr) {
            return false;
        }
        MultipointMultiPasteChoice answer;
        if (!nested_.MultipointMultiPaste({MultipointComponentLetters(*multipoint), {}}, answer)) {
            shared_.multipointPaste.reset();
            return false;
        }
        shared_.multipointPaste = answer;
        return true;
    }
    return false;
}

void ItemOptionDlgLogic::OkStep()
{
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        flags_.SetFlag(static_cast<int>(i), checks_[i].checked ? 1 : 0);
    }
}

void ItemOptionDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    // Copies the working flags as they stand, so the check boxes count only if OkStep ran. The
    // shared record is not used here.
    item.summaryFlags = flags_;
    item.dominantWhiteX = whiteX_;
    item.dominantWhiteY = whiteY_;
}

}  // namespace Brisol
