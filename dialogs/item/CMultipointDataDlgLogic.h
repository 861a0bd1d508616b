#pragma once
// What the Multipoint data page decides: the item's name, legend and flags, its input system with
// the settings that system needs, the data form from the "Option" box and its radios, the line
// options, the delimiter (null point) and the points, which the point table beneath edits. The
// page works on its own copy of the item; the points are shown in display form (the values of
// every system in the first slots) from the page's initialisation until OK puts them back.
// Handlers are named after the page's controls.
#include <array>
#include <string>
#include <vector>

#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/MultipointTableModel.h"
#include "items/Multipoint_PlotData.h"

namespace Brisol {

class NestedDialogPort;

class CMultipointDataDlgLogic final : public ItemPageLogic {
public:
    enum Control : int {
        kNumber = 1079,
        kPlot = 1078,
        kLegend = 1083,
        kNameCaption = 1519,
        kName = 1077,
        kNameAsLegend = 1234,
        kLegendCaption = 1520,
        kLegendText = 1235,
        kSystemCaption = 1302,
        kSystemList = 1076,
        kScaleInfo = 1333,
        kScaleEdit = 1332,
        kClipboardGroup = 1521,
        kPaste = 1218,
        kCopy = 1219,
        kOption = 1075,
        kSize = 1262,
        kOpacity = 1263,
        kEllipse = 1264,
        kNoEffect = 1265,
        kLineGroup = 1522,
        kSplit = 1085,
        kCaption2d = 1304,
        kCaption3d = 1303,
        kCurved = 1082,
        kAdjust = 1084,
        kClosed = 1086,
        kDoubleSpace = 1080,
        kDelimiter = 1220,
        kDelimiterText = 1229,
        kTable = 1022,
        kCellEditor = 1087,
    };
    // The in-place editor's colours, 0x00BBGGRR.
    static constexpr std::uint32_t kEditorText = 0x0000FF;
    static constexpr std::uint32_t kEditorBackground = 0xFFE8E8;

    CMultipointDataDlgLogic(const Multipoint_PlotData& item, ItemSheetShared& shared, NestedDialogPort& nested);

    // The dialog initialisation's decisions: display form, option controls, interpolation, table.
    void Initialize();

    Multipoint_PlotData& Item() { return item_; }
    const Multipoint_PlotData& Item() const { return item_; }
    MultipointTableModel& Table() { return table_; }
    TableEditorModel& TableEditor() { return table_.Editor(); }
    // Binds the page to the table editor of its widget before Initialize (the headless page keeps
    // its own).
    void UseTableEditor(TableEditorModel& editor) { table_.Bind(editor); }

    PageControlState State(int id) const;
    std::vector<std::string> SystemListTexts() const;
    // The selected list line; -1 for the systems the list does not show.
    int SystemListPosition() const;
    std::vector<PlacedControl> Layout() const;
    std::string SheetTitle() const;
    bool TitleFlashing() const { return !settingsValid_; }
    double WhiteX() const { return whiteX_; }
    double WhiteY() const { return whiteY_; }

    // --- The page's operations -------------------------------------------------------------------
    void ReloadTable(bool noReadBack);
    void StoreTable() { table_.StoreTable(); }
    void FillTable() { table_.FillTable(); }
    void SetTableColumns(const std::array<std::string, 3>& captions) { table_.SetTableColumns(captions); }
    void PasteByRowOrder(int mode);
    void PasteByColumnOrder(int mode);
    int InsertPasteAt(int position);
    void OnCopyButton() { table_.OnCopyButton(); }
    void OnPasteButton();
    // The data form and add option from "Option" and its radios.
    void ApplyOptionChoice();
    // The radios' enabling follows "Option"; State() answers it.
    void EnableOptionRadios() {}
    void OnScaleSelChange(int position);
    std::string ShowScaleInfo() const;
    void CheckCoordinateSettings();
    void OnScaleEdit();
    void OnDelimiterButton();
    std::string NullPointText() const;

    // --- Handlers --------------------------------------------------------------------------------
    void OnNameEdited(const std::string& text) { item_.name = text; }
    void OnLegendTextEdited(const std::string& text) { item_.legendText = text; }
    void OnPlot(bool on) { item_.plot = on; }
    void OnLegend(bool on) { item_.legend = on; }
    void OnNameAsLegend(bool on) { item_.nameAsLegend = on; }
    void OnClosed(bool on) { item_.closed = on; }
    void OnCurved(bool on) { item_.curved = on; }
    void OnSplit(bool on) { item_.split = on; }
    void OnAdjust(bool on);
    void OnDoubleSpace(bool on);
    // "Option" or one of its radios (kSize, kEllipse, kNoEffect) clicked.
    void OnOption(bool on);
    void OnRadio(int id);
    // OK: the table into the points, the points back into their storage slots.
    void OkStep();

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;
    const ColorPlotData* WorkingItem() const override { return &item_; }

private:
    void ToDisplayForm();
    void ToStorageForm();
    int ComponentCount() const;
    bool ScaleEditExists() const;
    std::string ScaleEditCaption() const;
    void AfterOptionChange();

    Multipoint_PlotData item_;
    ItemSheetShared& shared_;
    NestedDialogPort& nested_;
    TableEditorModel ownEditor_;
    MultipointTableModel table_;
    bool initialized_ = false;
    bool option_ = false;
    int radio_ = 0;  // the checked radio's id, 0 for none
    double whiteX_ = 1.0 / 3.0;
    double whiteY_ = 1.0 / 3.0;
    bool settingsValid_ = true;
};

}  // namespace Brisol
