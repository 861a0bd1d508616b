// The Delete key on the Multipoint page's real table: with rows selected it asks and deletes them;
// on a spectrum of equal steps it is refused with the reason in the status text, and the selection
// stays for the user's next step.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "items/Multipoint_PlotData.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

class MultipointTableKeyTest : public ::testing::Test {
protected:
    // Opens the page on `item` in a shown sheet.
    void Open(const Multipoint_PlotData& item)
    {
        logic_ = std::make_unique<CMultipointDataDlgLogic>(item, shared_, nested_);
        page_ = new CMultipointDataDlg(*logic_);
        sheet_.AddPage(page_);
        sheet_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet_));
    }

    // Selects data row `row` and presses Delete on the focused table.
    void PressDeleteOnRow(int row)
    {
        page_->List().setFocus();
        page_->List().selectRow(row * page_->Table().Editor().LinesPerRow());
        QTest::keyClick(&page_->List(), Qt::Key_Delete);
    }

    std::vector<double> Slot(int slot) const
    {
        std::vector<double> values;
        for (const MultipointPoint& point : logic_->Item().points) {
            values.push_back(point.s[static_cast<std::size_t>(slot)]);
        }
        return values;
    }

    RecordingPorts ports_;
    ItemSheetShared shared_;
    FakeNestedDialogs nested_;
    std::unique_ptr<CMultipointDataDlgLogic> logic_;
    CResizeSheet sheet_{"Multipoint"};
    CMultipointDataDlg* page_ = nullptr;
};

TEST_F(MultipointTableKeyTest, DeleteAsksAndDeletesTheSelectedRows)
{
    Multipoint_PlotData item;
    for (const double x : {0.30, 0.31, 0.32}) {
        MultipointPoint point;
        point.s[0] = x;
        point.s[1] = x + 0.1;
        item.points.push_back(point);
    }
    item.ResetNullValues();
    Open(item);

    ports_.QueueAnswer(MessageAnswer::No);
    PressDeleteOnRow(1);
    EXPECT_EQ(Slot(0), (std::vector<double>{0.30, 0.31, 0.32}));
    EXPECT_EQ(page_->List().SelectedLines(), std::vector<int>{1}) << "No keeps the selection";

    ports_.QueueAnswer(MessageAnswer::Yes);
    PressDeleteOnRow(1);
    EXPECT_EQ(Slot(0), (std::vector<double>{0.30, 0.32}));
    EXPECT_EQ(page_->Table().Editor().Rows(), 2);
    const std::vector<std::string> asked = ports_.MessageTexts();
    EXPECT_EQ(asked, std::vector<std::string>(2, "Delete " + LoadResString(131)));
    EXPECT_TRUE(ports_.StatusTexts().empty());
}

TEST_F(MultipointTableKeyTest, DeleteOnASpectrumOfEqualStepsSaysWhyAndKeepsTheSelection)
{
    Multipoint_PlotData item;
    item.scaleType = kScaleSpectrum;
    item.workingScaleType = kScaleSpectrum;
    item.ResetNullValues();
    Open(item);
    const std::size_t samples = logic_->Item().points.size();
    ASSERT_GT(samples, 3U);

    ports_.QueueAnswer(MessageAnswer::Yes);
    PressDeleteOnRow(2);
    EXPECT_EQ(logic_->Item().points.size(), samples);
    EXPECT_TRUE(ports_.MessageTexts().empty()) << "refused before any question";
    EXPECT_EQ(ports_.StatusTexts(), std::vector<std::string>{LoadResString(14308)});
    EXPECT_EQ(page_->List().SelectedLines(), std::vector<int>{2});
}

}  // namespace
}  // namespace Brisol
