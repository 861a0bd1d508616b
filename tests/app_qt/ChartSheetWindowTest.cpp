// The "Graph Scale" sheet opened from the real main window on the offscreen platform: a change of
// coordinate system with the default range reaches the area in one undo step, a grid step typed
// just before OK is kept, Cancel leaves the area as it was, and the axis page's base button edits
// the white of an L*a*b* area and the gamma of an HSV area.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <utility>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/GraphAreaCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtChartDialogs.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

CResizeSheet& Sheet(QWidget& sheet) { return static_cast<CResizeSheet&>(sheet); }

class ChartSheetWindowTest : public ::testing::Test {
protected:
    ChartSheetWindowTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        view_->SetChartDialogs(&charts_, &catalog_);
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    ~ChartSheetWindowTest() override { SetUiLanguageOverride(std::nullopt); }

    void WaitForRender()
    {
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    // Makes the area named `name` current; answers its row.
    int MakeCurrent(const std::string& name)
    {
        ChromaticityFigure& diagram = doc_.Diagram();
        for (int row = 0; row < diagram.AreaCount(); ++row) {
            if (diagram.areas[static_cast<std::size_t>(row)].name == name) {
                diagram.currentArea = row;
                return row;
            }
        }
        ADD_FAILURE() << name;
        return -1;
    }

    PlotScaleAndArea& Current() { return *doc_.Diagram().GetCurrentGraphArea(); }

    void EditArea()
    {
        view_->AreaCommands().Run(GraphCommand::kEditArea);
        WaitForRender();
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    QtDialogCatalog catalog_;
    QtNestedDialogs nested_;
    QtChartDialogs charts_{nested_, &frame_};
};

TEST_F(ChartSheetWindowTest, ALabAreaTurnedIntoUvWithItsDefaultRangeIsOneUndoStep)
{
    MakeCurrent("CIELAB D65");
    ASSERT_EQ(Current().scaleType, kScaleLab);
    const double xMin = Current().xMin;
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        EXPECT_EQ(Sheet(sheet).Tabs()->currentIndex(), 1);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Graph Scale"));
        Child<QListWidget>(sheet, 1151).setCurrentRow(1);  // "CIE 1960 u-v"
        Child<QAbstractButton>(sheet, 1279).click();       // "graph area\n set DEFAULT"
        Sheet(sheet).OkButton()->click();
    });
    EditArea();
    // Leaving L*a*b* asks no range question.
    EXPECT_TRUE(ports_.Messages().empty());
    EXPECT_EQ(Current().scaleType, kScaleUv);
    EXPECT_DOUBLE_EQ(Current().xMin, 0.0);
    EXPECT_DOUBLE_EQ(Current().xMax, 0.65);
    EXPECT_DOUBLE_EQ(Current().yMin, 0.0);
    EXPECT_DOUBLE_EQ(Current().yMax, 0.4);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Area Edit");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    EXPECT_EQ(Current().scaleType, kScaleLab);
    EXPECT_DOUBLE_EQ(Current().xMin, xMin);
}

TEST_F(ChartSheetWindowTest, AGridStepTypedJustBeforeOkIsKept)
{
    MakeCurrent("CIELAB D65");
    OnNextModal([](QWidget& sheet) {
        Sheet(sheet).Tabs()->setCurrentIndex(2);
        // Pages reuse ids: the grid page's own controls.
        QWidget& grid = *Sheet(sheet).Tabs()->widget(2);
        auto& automatic = Child<QCheckBox>(grid, 1076);
        if (automatic.isChecked()) {
            automatic.click();
        }
        auto& step = Child<QLineEdit>(grid, 1157);
        EXPECT_TRUE(step.isEnabled());
        step.setFocus();
        step.selectAll();
        QTest::keyClicks(&step, QStringLiteral("12.5"));
        Sheet(sheet).OkButton()->click();  // the step box keeps the focus
    });
    EditArea();
    EXPECT_FALSE(Current().xGrid.automaticStep);
    EXPECT_DOUBLE_EQ(Current().xGrid.step, 12.5);
}

TEST_F(ChartSheetWindowTest, CancelLeavesTheArea)
{
    MakeCurrent("CIELAB D65");
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        Sheet(sheet).Tabs()->setCurrentIndex(0);
        auto& name = Child<QLineEdit>(sheet, 1152);
        name.setFocus();
        name.selectAll();
        QTest::keyClicks(&name, QStringLiteral("renamed"));
        Sheet(sheet).CancelButton()->click();
    });
    EditArea();
    EXPECT_EQ(Current().name, "CIELAB D65");
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);
}

// The axis page's base button opens the L*a*b* base of a CIELAB area: D65 at level 1 reaches the
// area on the sheet's OK as one step; the base dialog's Cancel changes nothing.
TEST_F(ChartSheetWindowTest, TheAxisPageSetsTheLabAreasWhite)
{
    MakeCurrent("CIELAB D65");
    const RelativeSystemBase before = Current().relativeBase;
    const int steps = doc_.UndoRing().CurrentIndex();
    for (const bool ok : {false, true}) {
        OnNextModal([ok](QWidget& sheet) {
            QWidget& axis = *Sheet(sheet).Tabs()->widget(1);
            auto& base = Child<QPushButton>(axis, 1277);
            ASSERT_TRUE(base.isEnabled());
            OnNextModal([ok](QWidget& lab) {
                EXPECT_EQ(lab.windowTitle(), QStringLiteral("CIE1976L*a*b*  Base TristimulusValue"));
                Child<QListWidget>(lab, 1502).setCurrentRow(5);  // D65
                Child<QAbstractButton>(lab, 1481).click();
                Child<QPushButton>(lab, 1501).click();
                Child<QPushButton>(lab, ok ? 1 : 2).click();
            });
            base.click();
            (ok ? Sheet(sheet).OkButton() : Sheet(sheet).CancelButton())->click();
        });
        EditArea();
        if (!ok) {
            EXPECT_EQ(Current().relativeBase.whiteX, before.whiteX);
            EXPECT_EQ(Current().relativeBase.whiteZ, before.whiteZ);
            EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);
        }
    }
    EXPECT_NEAR(Current().relativeBase.whiteX, 0.95044922, 1e-8);
    EXPECT_EQ(Current().relativeBase.whiteY, 1.0);
    EXPECT_NEAR(Current().relativeBase.whiteZ, 1.08891665, 1e-8);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Area Edit");
}

// The widths around the graph go through the sheet and its port by their sides: each box shows
// its own side, and Right and Top typed on the first page reach those sides of the area alone.
TEST_F(ChartSheetWindowTest, TheWidthsAroundTheGraphKeepTheirSides)
{
    using Side = PlotScaleAndArea::Side;
    MakeCurrent("CIELAB D65");
    Current().extraSpace[Side::kLeft] = 1.1;
    Current().extraSpace[Side::kBottom] = 1.2;
    Current().extraSpace[Side::kRight] = 1.3;
    Current().extraSpace[Side::kTop] = 1.4;
    QStringList shown;
    OnNextModal([&shown](QWidget& sheet) {
        Sheet(sheet).Tabs()->setCurrentIndex(0);
        QWidget& page = *Sheet(sheet).Tabs()->widget(0);
        for (const char* side : {"Left", "Bottom", "Right", "Top"}) {
            shown << QString::fromLatin1(side) + "=" +
                         velkora_test::Named<QLineEdit>(page, QStringLiteral("box_%1").arg(side)).text().trimmed();
        }
        for (const auto& [side, typed] : {std::pair{"Right", "2.5"}, std::pair{"Top", "0.75"}}) {
            auto& box = velkora_test::Named<QLineEdit>(page, QStringLiteral("box_%1").arg(side));
            box.setFocus();
            box.selectAll();
            QTest::keyClicks(&box, QString::fromLatin1(typed));
        }
        Sheet(sheet).OkButton()->click();  // the Top box keeps the focus
    });
    EditArea();
    EXPECT_EQ(shown.join(' ').toStdString(), "Left=1.10 Bottom=1.20 Right=1.30 Top=1.40");
    EXPECT_DOUBLE_EQ(Current().extraSpace[Side::kLeft], 1.1);
    EXPECT_DOUBLE_EQ(Current().extraSpace[Side::kBottom], 1.2);
    EXPECT_DOUBLE_EQ(Current().extraSpace[Side::kRight], 2.5);
    EXPECT_DOUBLE_EQ(Current().extraSpace[Side::kTop], 0.75);
}

// On an HSV area the same button opens the HSV base: "2.2" reaches the area's gamma form.
TEST_F(ChartSheetWindowTest, TheAxisPageSetsTheHsvAreasGamma)
{
    MakeCurrent("HSV of sRGB");
    ASSERT_EQ(Current().relativeBase.hsvTransferForm, 0);
    OnNextModal([](QWidget& sheet) {
        QWidget& axis = *Sheet(sheet).Tabs()->widget(1);
        OnNextModal([](QWidget& hsv) {
            EXPECT_EQ(hsv.windowTitle(), QStringLiteral("HSV Base RGB Tristimulus Value"));
            Child<QAbstractButton>(hsv, 1362).click();
            Child<QPushButton>(hsv, 1).click();
        });
        Child<QPushButton>(axis, 1277).click();
        Sheet(sheet).OkButton()->click();
    });
    EditArea();
    EXPECT_EQ(Current().relativeBase.hsvTransferForm, 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Area Edit");
}

}  // namespace
}  // namespace Brisol
