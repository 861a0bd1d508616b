#pragma once
// The item dialogs of the desktop program: the item sheets, opened by their launcher over the
// document and the view, the MacAdam dialogs and the default-luminance dialog.
#include "app/dialogports/ItemDialogPort.h"
#include "dialogs/item/ItemPageFactory.h"
#include "dialogs/item/ItemSheetHost.h"
#include "dialogs/item/ItemSheetLauncher.h"
#include "dialogs/item/qt/QtItemSheetRunner.h"
#include "dialogs/qt/QtNestedDialogs.h"

class QWidget;

namespace Brisol {

class CVelkoraDoc;
class CVelkoraView;

class QtItemDialogs final : public ItemDialogPort, private ItemSheetHost {
public:
    // The sheets open over `parent`.
    QtItemDialogs(CVelkoraDoc& document, CVelkoraView& view, QWidget* parent);

    bool EditItem(const ItemEditRequest& request) override;
    bool MacAdamGen(const MacAdamGenRequest& request, MacAdamGenAnswer& answer) override;
    bool MacAdamListEdit(const MacAdamListRequest& request, MacAdamListAnswer& answer) override;
    bool ChromaticityCalcDlg(const ChromaticityCalcRequest& request, ChromaticityCalcAnswer& answer) override;

private:
    // ItemSheetHost
    ChromaticityFigure& Diagram() override;
    bool PushUndo(unsigned labelId) override;
    void PublishDataChanged() override;
    MThreadAccData<int>& ItemSheetPage() override { return *sheetPage_; }
    int ItemDialogFont() const override;
    bool ItemEditOneCursor() const override;
    bool NumberByStaticId() const override;
    bool DoubleSpace() const override;
    void SetDoubleSpace(bool on) override;
    GraphBitmap* MainRenderer() override;
    void RunWithProgress(const std::function<void(ProgressPort& progress)>& work) override;
    const std::vector<RgbwPreset>& RgbwPresets() override;

    CVelkoraDoc& document_;
    CVelkoraView& view_;
    QtNestedDialogs nested_;
    BuiltItemPages pages_;
    QWidget* parent_;
    QtItemSheetRunner runner_;
    ItemSheetLauncher launcher_;
    MThreadAccData<int>* sheetPage_ = nullptr;
};

}  // namespace Brisol
