// The wavelength grid dialog's OK at 100,000 samples on a spectral Multipoint item of 401 samples shown in
// its sheet: the dialog's count box committed, the page's settings button handler taking the
// answer, the table reloaded to 100,000 rows and the sheet's events processed. Each round first
// puts the item back to 401 samples (not timed). Aim: under 300 ms.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_WavelengthGridBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "bench/QtBenchMain.h"
#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/SpactrumPropDlgLogic.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "dialogs/item/qt/SpactrumPropDlg.h"

namespace {

using namespace Brisol;

// The item's sample count before every timed round. The untimed half of each iteration restores
// it.
constexpr int kStartSamples = 401;

// Only the spectral form, run without its event loop: `count` typed into its count box, then OK.
class WavelengthGridPort final : public NestedDialogPort {
public:
    // Only the spectral form is reported as present. Every other form answers false without
    // filling its answer.
    bool Exists(NestedDialog dialog) const override { return dialog == NestedDialog::SpectrumProp; }
    bool SpectrumProp(const PointSystemRequest& request, PointSystemAnswer& answer) override
    {
        // A fresh logic and dialog are built on each call, so no text from an earlier round stays
        // in the box.
        SpactrumPropDlgLogic logic(request, *this);
        SpactrumPropDlg dialog(logic);
        // The count box is found by its object name, "c" followed by the logic's kCount value.
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("c%1").arg(SpactrumPropDlgLogic::kCount));
        box->setText(QString::fromStdString(count));
        // accept() is called directly, with no event loop running. The answer is read from the
        // logic after it, so anything the dialog commits on accept is in the logic when it is
        // copied out.
        dialog.accept();
        answer = logic.Answer();
        return true;
    }

    bool RgbwPasteForm(const RgbwPasteFormRequest&, RgbwPasteFormAnswer&) override { return false; }
    bool RenderingColorSpace(const RenderingColorSpaceRequest&, RenderingColorSpaceAnswer&) override { return false; }
    bool ItemLabSet(const ItemLabSetRequest&, ItemLabSetAnswer&) override { return false; }
    bool GenericItemSelect(const GenericItemSelectRequest&, GenericItemSelectAnswer&) override { return false; }
    bool DominantWlWhite(const DominantWlWhiteRequest&, DominantWlWhiteAnswer&) override { return false; }
    bool RgbwMultiPaste(const RgbwMultiPasteRequest&, RgbwMultiPasteAnswer&) override { return false; }
    bool MultiRgbwGen(const MultiRgbwGenRecord&, MultiRgbwGenRecord&) override { return false; }
    bool MultipointMultiPaste(const MultipointMultiPasteRequest&, MultipointMultiPasteChoice&) override
    {
        return false;
    }
    bool SolidColor(const SolidColorRequest&, SolidColorAnswer&) override { return false; }
    bool MacadamDivGen(MacadamDivGenAnswer&) override { return false; }
    bool MultipointPasteForm(const MultipointPasteFormRequest&, MultipointPasteFormAnswer&) override { return false; }
    bool WhitePosition(const WhitePositionRequest&, WhitePositionAnswer&) override { return false; }
    bool ChromaticFill(const ChromaticFillRequest&, ChromaticFillRecord&) override { return false; }
    bool TriangleShade(const TriangleShadeRecord&, TriangleShadeRecord&) override { return false; }
    bool IntraSpace(const IntraSpaceRecord&, IntraSpaceRecord&) override { return false; }
    bool LineStyle(const LineStyleRequest&, gLineProp&) override { return false; }
    bool StyleFont(const StyleFontRecord&, StyleFontRecord&) override { return false; }
    bool MultiStdXyz(const MultiStdXyzRecord&, MultiStdXyzRecord&) override { return false; }
    bool RgbDataSet(const PointSystemRequest&, PointSystemAnswer&) override { return false; }
    bool LabBaseProp(const LabBasePropRequest&, RelativeSystemBase&) override { return false; }
    bool HsvBaseProp(const HsvBasePropRequest&, RelativeSystemBase&) override { return false; }
    bool LabLightFactor(const LabLightFactorRequest&, LabLightFactorRecord&) override { return false; }
    bool Adaptation(const AdaptationRecord&, AdaptationRecord&) override { return false; }
    bool BlackPoint(const BlackPointRecord&, BlackPointRecord&) override { return false; }

    // The text typed into the count box. It is set before each click, because the same port serves
    // both halves of an iteration.
    std::string count;
};

void BM_WavelengthGridOkAt100000Samples(benchmark::State& state)
{
    Multipoint_PlotData item;
    item.staticId = 1;
    // The item is set up as a spectral Point2D item of 401 samples before its page is built.
    item.scaleType = kScaleSpectrum;
    item.dataForm = MultipointDataForm::Point2D;
    item.relativeBase.sampleCount = kStartSamples;
    item.ResetNullValues();
    item.points.resize(kStartSamples);
    for (int i = 0; i < kStartSamples; ++i) {
        // For i from 0 to 400 the values run from 0.5 to 0.9.
        item.points[static_cast<std::size_t>(i)].s[5] = 0.5 + i * 0.001;
    }
    WavelengthGridPort port;
    ItemSheetShared shared;
    CMultipointDataDlgLogic logic(item, shared, port);
    CResizeSheet sheet("Multipoint Item Data No.1");
    auto* page = new CMultipointDataDlg(logic);
    sheet.AddPage(page);
    sheet.SetSheetSize(720, 670);
    // Showing the sheet and draining its events before timing keeps the first layout and paint out
    // of the first round.
    sheet.show();
    QCoreApplication::processEvents();
    // The settings button is found by its object name, "c" followed by kScaleEdit.
    auto* edit = page->findChild<QPushButton*>(QStringLiteral("c%1").arg(CMultipointDataDlgLogic::kScaleEdit));
    for (auto _ : state) {
        state.PauseTiming();
        port.count = std::to_string(kStartSamples);
        // click() emits the button's signal synchronously, so the handler and the table reload
        // finish before processEvents runs.
        edit->click();
        // Going back to 401 samples untimed means every timed round grows the same 401-sample
        // table.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // The timed half: the same click with 100,000, then the sheet's events.
        port.count = "100000";
        edit->click();
        QCoreApplication::processEvents();
    }
    // The row count comes from the last round, after the 100,000-sample reload.
    state.counters["rows"] = logic.TableEditor().Rows();
    sheet.hide();
}

BENCHMARK(BM_WavelengthGridOkAt100000Samples)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The QApplication must exist before the sheet and its widgets are built.
    return RunQtBenchmarks<QApplication>(argc, argv);
}
