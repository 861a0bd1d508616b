#pragma once
// What the dialog of MacAdam ellipse positions decides: the table of positions (row key, x, y,
// magnification) it edits on a copy, its double spacing, the automatic grid, and whether Paste can
// ask the layout of the clipboard text. OK hands the table back.
#include <string>
#include <vector>

#include "core/S2d_fmap.h"

namespace Brisol {

class NestedDialogPort;

class MacAdamListEditLogic {
public:
    static constexpr int kCopy = 1260;
    static constexpr int kPaste = 1261;
    static constexpr int kAutoFill = 1262;
    static constexpr int kDoubleSpace = 1356;

    MacAdamListEditLogic(const S2d_fmap& table, bool doubleSpace, NestedDialogPort& nested);

    static std::string Caption() { return "Position and size to generate MacAdam ellipses"; }
    static std::vector<std::string> Headers();
    // The ten texts of the table's menu, in the order of its commands.
    static std::vector<std::string> MenuTexts();
    static std::string ControlText(int id);

    bool PasteEnabled() const;
    bool AutoFillEnabled() const;
    bool DoubleSpace() const { return doubleSpace_; }
    void OnDoubleSpace(bool on) { doubleSpace_ = on; }
    // Auto Fill: the grid of the step chosen in its dialog replaces the table; true when it did.
    bool OnAutoFill();
    // Paste: the layout of the clipboard text, asked in the paste form (A: a point per line, B: a
    // component per line).
    enum class PasteOrder { None, ByRows, ByColumns };
    PasteOrder OnPaste();

    // The table as the window shows it; the window writes its edits back before OK.
    S2d_fmap& Table() { return table_; }

private:
    S2d_fmap table_;
    bool doubleSpace_;
    NestedDialogPort& nested_;
};

}  // namespace Brisol
