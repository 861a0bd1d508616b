/*
 * Serves the MacAdam ellipse list editor: it holds the edited table and the double spacing flag,
 * and hands Paste and Auto Fill to nested dialogs through the port. Whether those dialogs exist
 * also decides whether the two buttons are enabled.
 */
#include "dialogs/item/MacAdamListEditLogic.h"

#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "items/MacAdamEllipse.h"

namespace Brisol {

namespace {

constexpr unsigned kDoubleSpaceText = 61210;
// Edit, Cut, Copy, Paste: Overwrite, upper insert, lower insert, Delete, row above, row below,
// Select All Data.
constexpr unsigned kMenuTexts[] = {180, 181, 179, 182, 183, 184, 185, 186, 187, 188};

}  // namespace

MacAdamListEditLogic::MacAdamListEditLogic(const S2d_fmap& table, bool doubleSpace, NestedDialogPort& nested)
    : table_(table), doubleSpace_(doubleSpace), nested_(nested)
{
}

std::vector<std::string> MacAdamListEditLogic::Headers() { return {"No.", "x", "y", "magnitude"}; }

// Each text is loaded from the string table in the order of kMenuTexts.
std::vector<std::string> MacAdamListEditLogic::MenuTexts()
{
    std::vector<std::string> texts;
    for (const unsigned id : kMenuTexts) {
        texts.push_back(LoadResString(id));
    }
    return texts;
}

std::string MacAdamListEditLogic::ControlText(int id)
{
    switch (id) {
    case kCopy:
        return "Copy";
    case kPaste:
        return "Paste";
    case kAutoFill:
        return "Auto Fill";
    case kDoubleSpace:
        return LoadResString(kDoubleSpaceText);
    default:
        return {};
    }
}

bool MacAdamListEditLogic::PasteEnabled() const { return nested_.Exists(NestedDialog::MultipointPasteForm); }

bool MacAdamListEditLogic::AutoFillEnabled() const { return nested_.Exists(NestedDialog::MacadamDivGen); }

bool MacAdamListEditLogic::OnAutoFill()
{
    MacadamDivGenAnswer grid;
    // A dialog that is cancelled or fails returns false and leaves the table as it was; otherwise
    // the grid's divisions and step fill table_.
    if (!nested_.MacadamDivGen(grid)) {
        return false;
    }
    return AutoFillMacAdamGrid(table_, grid.divisions, grid.step);
}

MacAdamListEditLogic::PasteOrder MacAdamListEditLogic::OnPaste()
{
    MultipointPasteFormAnswer answer;
    if (!nested_.MultipointPasteForm({}, answer)) {
        return PasteOrder::None;
    }
    // Form 1 reads by rows; any other form reads by columns. The table itself is not changed here.
    return answer.form == 1 ? PasteOrder::ByRows : PasteOrder::ByColumns;
}

}  // namespace Brisol
