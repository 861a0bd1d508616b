/*
 * Backs the list page of the blackbody and spectrum locus sheets. The constructor reads the
 * locus's list and apply flag into a three-column table, and the edit, paste and copy handlers
 * work on that table. WriteBack turns the table back into a list and stores it in the item with
 * the flag. While the page is open the table is the only copy of the list, and List rebuilds a
 * NonlinearGridPoint from it on each call.
 */
#include "dialogs/item/ListDataEditDlgLogic.h"

#include <algorithm>

#include "controls/TableCommands.h"
#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/StringTable.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr const char* kSpectrumNote = "Maximum effective\n wave length = 690nm";
constexpr const char* kBlackbodyNote = "Maximum Color Temp. 100,000K \n Minimum Color Temp. 1,500K ";
// "The present data will be overwritten if data is paste." under "Confirm overwrite".
constexpr unsigned kOverwriteText = 61206;
constexpr unsigned kOverwriteCaption = 14301;

// Picks the list by the form's dynamic type: a blackbody form gives its temperatures, and any
// other form must be a single-wave form, or the reference cast throws std::bad_cast.
const NonlinearGridPoint& ListOf(const NumericLabelForm& locus)
{
    if (const auto* blackbody = dynamic_cast<const BBLocus_PlotForm*>(&locus); blackbody != nullptr) {
        return blackbody->temperatures;
    }
    return dynamic_cast<const SglWave_PlotForm&>(locus).wavelengths;
}

// Row limit check shared by table edits and pastes; on refusal the user is shown the limit before
// false comes back.
bool FitsList(int rows)
{
    if (rows <= NonlinearGridPoint::kMaxCount) {
        return true;
    }
    ShowMessageBox(CFormat("The list can hold at most %d rows.", NonlinearGridPoint::kMaxCount));
    return false;
}

}  // namespace

ListDataEditDlgLogic::ListDataEditDlgLogic(const NumericLabelForm& locus, ItemSheetShared& shared)
    : ItemPageLogic(ItemPageKind::LocusList), shared_(shared)
{
    // The two forms hold the flag in opposite senses: the blackbody's ownList is taken as it is,
    // the spectrum's automaticList is inverted, and WriteBack inverts it again.
    if (const auto* blackbody = dynamic_cast<const BBLocus_PlotForm*>(&locus); blackbody != nullptr) {
        blackbody_ = true;
        apply_ = blackbody->ownList;
        note_ = kBlackbodyNote;
    } else if (const auto* spectrum = dynamic_cast<const SglWave_PlotForm*>(&locus); spectrum != nullptr) {
        apply_ = !spectrum->automaticList;
        note_ = kSpectrumNote;
    }
    ListToTable(ListOf(locus));
}

std::vector<std::string> ListDataEditDlgLogic::Headers() const
{
    return {"No", blackbody_ ? "Temp." : "wave length", "sub div."};
}

std::vector<std::string> ListDataEditDlgLogic::MenuTexts()
{
    return {"編集(Edit)",
            "切取り(Cut)",
            "コピー(Copy)",
            "貼り付け(Paste:OverWrite)",
            "挿入貼り付け上(Paset:Upper Insert)",
            "挿入貼り付け下(Paset:Lower Insert)",
            "削除(Delete)",
            "上に１行追加(Insert a Row Upperstate)",
            "下に１行追加(Insert a Row Lowerstate)",
            "全て選択(Select All Data)"};
}

void ListDataEditDlgLogic::ListToTable(const NonlinearGridPoint& list)
{
    const int rows = static_cast<int>(list.Rows());
    table_ = S2d_fmap(kColumns, rows);
    for (int i = 0; i < rows; ++i) {
        // Column 0 numbers the rows from 0; columns 1 and 2 carry each mark and its step.
        table_.Cell(i, 0) = i;
        table_.Cell(i, 1) = list.marks[static_cast<std::size_t>(i)];
        table_.Cell(i, 2) = list.steps[static_cast<std::size_t>(i)];
    }
}

NonlinearGridPoint ListDataEditDlgLogic::List() const
{
    NonlinearGridPoint list;
    list.SetCount(table_.Rows());
    // An empty table, or one with too few columns, gives a list whose count is set but whose
    // arrays are neither allocated nor filled.
    if (table_.Rows() > 0 && table_.Columns() >= kColumns && list.Allocate()) {
        for (int i = 0; i < table_.Rows(); ++i) {
            list.marks[static_cast<std::size_t>(i)] = table_.Cell(i, 1);
            list.steps[static_cast<std::size_t>(i)] = table_.Cell(i, 2);
        }
    }
    return list;
}

bool ListDataEditDlgLogic::TakeTable(const S2d_fmap& table)
{
    if (table.Columns() != kColumns || !FitsList(table.Rows())) {
        return false;
    }
    table_ = table;
    return true;
}

bool ListDataEditDlgLogic::OnPaste()
{
    const std::optional<PastedNumbers> pasted = NumbersToPaste();
    if (!pasted) {
        return false;
    }
    const std::vector<double>& numbers = pasted->values;
    // Two numbers a row, the last one alone when their count is odd.
    const int rows = static_cast<int>(
        std::min<std::size_t>((numbers.size() + 1) / 2, std::size_t{NonlinearGridPoint::kMaxCount} + 1));
    // The cap at kMaxCount + 1 keeps a huge count just above the limit, so FitsList refuses it and
    // says why; without the cap, 7 numbers give (7 + 1) / 2 = 4 rows.
    if (!FitsList(rows)) {
        return false;
    }
    // Only a list of two rows or more triggers the question; an empty or one-row list is replaced
    // without asking, and Cancel leaves the table unchanged.
    if (table_.Rows() >= 2 && AskOkCancel(LoadResString(kOverwriteText), LoadResString(kOverwriteCaption),
                                          MessageIcon::Warning) != MessageAnswer::Ok) {
        return false;
    }
    NonlinearGridPoint list;
    list.SetCount(rows);
    list.Allocate();
    // Even positions fill marks and odd ones fill steps, so 7 numbers land in marks[0..3] and
    // steps[0..2]; rows is at least half the count rounded up, so i / 2 stays in range.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        (i % 2 == 0 ? list.marks : list.steps)[i / 2] = numbers[i];
    }
    ListToTable(list);
    SayNumbersTaken(*pasted, static_cast<std::size_t>(rows) * 2, MissingValues::Zero, 2);
    return true;
}

std::string ListDataEditDlgLogic::CopyText() const { return WholeTableText(table_); }

bool ListDataEditDlgLogic::OnCopy() const
{
    const std::string text = CopyText();
    // An empty table yields no text; then the clipboard is left alone and false is returned.
    return !text.empty() && SetClipboardText(text);
}

void ListDataEditDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared& /*shared*/) const
{
    if (auto* blackbody = dynamic_cast<BBLocus_PlotForm*>(&item); blackbody != nullptr) {
        blackbody->temperatures = List();
        blackbody->ownList = apply_;
    } else if (auto* spectrum = dynamic_cast<SglWave_PlotForm*>(&item); spectrum != nullptr) {
        spectrum->wavelengths = List();
        spectrum->automaticList = !apply_;
    }
}

}  // namespace Brisol
