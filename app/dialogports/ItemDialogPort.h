#pragma once
// The item dialogs that the view's item commands open: the item editors, the MacAdam set and
// MacAdam point dialogs and the chromaticity calculator. Each call gets the dialog's in-values as a
// record and answers true with the out-values filled on OK, false on Cancel.
#include "app/dialogports/DialogCatalog.h"
#include "core/MThreadAccData.h"
#include "core/S2d_fmap.h"
#include "model/ItemKind.h"

namespace Brisol {

class ChromaticityFigure;

// The editor (property sheet) of one item of the diagram.
struct ItemEditRequest {
    ChromaticityFigure* diagram = nullptr;
    int position = 0;                         // the item's list position in the diagram
    ItemKind kind = ItemKind::Base;           // which editor opens
    bool newItem = false;                     // the item was inserted just before
    bool fromListDoubleClick = false;         // the option flag
    MThreadAccData<int>* sheetPage = nullptr; // the page it opens on; it stores the page it closes on
};

// The 25 MacAdam ellipses: which set and at what magnification.
struct MacAdamGenRequest {
    double magnification = 7.0;
    double freeMagnification = 5.3;
    bool iecSource = false;  // false: MacAdam 1942, true: IEC 60081 Annex D
};

struct MacAdamGenAnswer {
    double magnification = 7.0;
    bool iecSource = false;
};

// The table of points for interpolated MacAdam ellipses: column 0 a row key, columns 1 to 3 x, y
// and magnification.
struct MacAdamListRequest {
    S2d_fmap table{4, 1};
    bool doubleSpace = false;  // the view's "TABLE_EDIT" / "DOUBLESPACE"
};

struct MacAdamListAnswer {
    S2d_fmap table;
    bool doubleSpace = false;
};

struct ChromaticityCalcRequest {
    bool changed = false;
    int mode = 100;
    double luminance = 100.0;  // the process-wide default luminance
};

struct ChromaticityCalcAnswer {
    double luminance = 100.0;
    bool changed = false;  // the user changed the value
};

class ItemDialogPort {
public:
    virtual ~ItemDialogPort() = default;
    // OK: the item was written back.
    virtual bool EditItem(const ItemEditRequest& request) = 0;
    virtual bool MacAdamGen(const MacAdamGenRequest& request, MacAdamGenAnswer& answer) = 0;
    virtual bool MacAdamListEdit(const MacAdamListRequest& request, MacAdamListAnswer& answer) = 0;
    virtual bool ChromaticityCalcDlg(const ChromaticityCalcRequest& request, ChromaticityCalcAnswer& answer) = 0;
};

// The item dialogs while no item dialog window is built: none exists, each answers Cancel.
class AbsentItemDialogs final : public ItemDialogPort, public DialogCatalog {
public:
    bool EditItem(const ItemEditRequest&) override { return false; }
    bool MacAdamGen(const MacAdamGenRequest&, MacAdamGenAnswer&) override { return false; }
    bool MacAdamListEdit(const MacAdamListRequest&, MacAdamListAnswer&) override { return false; }
    bool ChromaticityCalcDlg(const ChromaticityCalcRequest&, ChromaticityCalcAnswer&) override { return false; }
    bool Exists(DialogKind) const override { return false; }
};

}  // namespace Brisol
