/*
 * Serves the item dialog port. EditItem hands the request to the sheet launcher, which reaches
 * back to the document and the view through this class's ItemSheetHost methods. Each of the other
 * three dialogs builds a logic object from its request and runs its Qt dialog modally, then copies
 * the logic's results into the answer only when the dialog is accepted.
 */
#include "app/window/qt/QtItemDialogs.h"

#include "app/document/VelkoraDoc.h"
#include "app/jobs/qt/ModalProgressJob.h"
#include "app/state/ViewSettings.h"
#include "app/view/qt/VelkoraView.h"
#include "dialogs/item/ChromaticityCalcDlgLogic.h"
#include "dialogs/item/MacAdamGenLogic.h"
#include "dialogs/item/MacAdamListEditLogic.h"
#include "dialogs/item/qt/ChromaticityCalcDlg.h"
#include "dialogs/item/qt/MacAdamGen.h"
#include "dialogs/item/qt/MacAdamListEdit.h"

namespace Brisol {

// Members are built in declaration order, so parent_, runner_, nested_ and pages_ already exist
// when the launcher, declared last, takes references to them.
QtItemDialogs::QtItemDialogs(CVelkoraDoc& document, CVelkoraView& view, QWidget* parent)
    : document_(document), view_(view), parent_(parent), runner_(parent), launcher_(*this, runner_, nested_, pages_)
{
}

bool QtItemDialogs::EditItem(const ItemEditRequest& request)
{
    // Without a page holder, nothing opens; the stored pointer is what ItemSheetPage dereferences,
    // so the launcher may call it only after a successful EditItem.
    if (request.sheetPage == nullptr) {
        return false;
    }
    sheetPage_ = request.sheetPage;
    return launcher_.Edit(request.kind, request.position, request.newItem, request.fromListDoubleClick);
}

bool QtItemDialogs::MacAdamGen(const MacAdamGenRequest& request, MacAdamGenAnswer& answer)
{
    MacAdamGenLogic logic(request.magnification, request.freeMagnification, request.iecSource);
    Brisol::MacAdamGen dialog(logic, parent_);
    // On Cancel the answer is left untouched and false is returned.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer.magnification = logic.Magnification();
    answer.iecSource = logic.IecSource();
    return true;
}

bool QtItemDialogs::MacAdamListEdit(const MacAdamListRequest& request, MacAdamListAnswer& answer)
{
    MacAdamListEditLogic logic(request.table, request.doubleSpace, nested_);
    Brisol::MacAdamListEdit dialog(logic, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer.table = logic.Table();
    answer.doubleSpace = logic.DoubleSpace();
    return true;
}

bool QtItemDialogs::ChromaticityCalcDlg(const ChromaticityCalcRequest& request, ChromaticityCalcAnswer& answer)
{
    ChromaticityCalcDlgLogic logic(request.luminance);
    Brisol::ChromaticityCalcDlg dialog(logic, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer.luminance = logic.Choice();
    answer.changed = logic.Changed();
    return true;
}

ChromaticityFigure& QtItemDialogs::Diagram() { return document_.Diagram(); }

bool QtItemDialogs::PushUndo(unsigned labelId) { return document_.PushUndo(labelId); }

void QtItemDialogs::PublishDataChanged() { document_.PublishDataChanged(); }

int QtItemDialogs::ItemDialogFont() const { return view_.Settings().itemDialogFont; }

bool QtItemDialogs::ItemEditOneCursor() const { return view_.Settings().itemEditOneCursor; }

bool QtItemDialogs::NumberByStaticId() const { return view_.Settings().numberByStaticId; }

bool QtItemDialogs::DoubleSpace() const { return view_.Settings().doubleSpace; }

// Writes straight into the view's settings, so the change is shared with everything that reads
// them.
void QtItemDialogs::SetDoubleSpace(bool on) { view_.Settings().doubleSpace = on; }

GraphBitmap* QtItemDialogs::MainRenderer() { return view_.MainRenderer(); }

void QtItemDialogs::RunWithProgress(const std::function<void(ProgressPort& progress)>& work)
{
    // Runs the work under a modal progress window over the same parent as the sheets.
    RunModalProgressJob(parent_, work);
}

const std::vector<RgbwPreset>& QtItemDialogs::RgbwPresets() { return document_.GetRgbwPresetList(); }

}  // namespace Brisol
