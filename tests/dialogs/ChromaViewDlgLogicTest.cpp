// The visible-area colour window: what its bars and statics show of a record, which controls stay
// usable without paint or while the view is busy, what each control hands to the view, and a change
// the busy view refused waiting for it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/option/ChromaViewDlgLogic.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using L = ChromaViewDlgLogic;

// Every control the window greys or keeps.
const std::vector<int> kControls{L::kPaint,           L::kWhity,         L::kGainText,     L::kWhiteText,
                                 L::kEditWhite,       L::kGainBar,       L::kTransmittanceBar,
                                 L::kTransmittanceText, L::kGridTransparencyText, L::kCielabClip,
                                 L::kGridTransparencyBar, L::kRedraw,    L::kGridVisibilityBar, L::kField2,
                                 L::kHide,            L::kGridVisibilityText, L::kDensityBar, L::kField10,
                                 L::kDensityText,     L::kGridTop,       L::kGridMid,      L::kGridBottom,
                                 L::kMixNone,         L::kMix1,          L::kMix2,         1529,
                                 1530,                1531,              1532};

// Fixture that opens the window on a chosen record, records each notice it sends the view, and
// lets a test make the view refuse changes through accept_.
class ChromaViewLogic : public ::testing::Test {
protected:
    // Puts a default record back into the shared store, so the next test does not start from the
    // record this one left there.
    ~ChromaViewLogic() override { SharedChromaDiagramProperty().Set(ChromaDiagramProperty()); }

    // A window opened on `record`, its notices recorded as "label" (or "bar:label") and "redraw".
    L& Open(const ChromaDiagramProperty& record)
    {
        // The record goes into the shared store before the window is built, so the window created
        // next shows that record.
        SharedChromaDiagramProperty().Set(record);
        // emplace replaces any earlier window, so each Open inside a loop starts from a fresh one.
        logic_.emplace(nested_);
        logic_->Connect(
            [this](const std::string& label, bool fromBar) {
                // A bar move is prefixed "bar:", so a test can tell a bar notice from a click with
                // the same label.
                notices_.push_back((fromBar ? "bar:" : "") + label);
                // Taking a copy of the shared store at the moment of the notice shows what the
                // window had handed over.
                published_ = SharedChromaDiagramProperty().Get();
                // Returning false makes the view refuse the change, which leaves it waiting in the
                // window.
                return accept_;
            },
            [this] { notices_.push_back("redraw"); });
        return *logic_;
    }

    // Only the ids in kControls are checked, so a control left out of that list is never counted
    // as usable.
    std::set<int> Usable() const
    {
        std::set<int> usable;
        for (const int id : kControls) {
            if (logic_->Enabled(id)) {
                usable.insert(id);
            }
        }
        return usable;
    }

    RecordingPorts ports_;
    FakeNestedDialogs nested_;
    std::optional<L> logic_;
    std::vector<std::string> notices_;
    ChromaDiagramProperty published_;
    bool accept_ = true;
};

// Positions 1 to 5 map to paintGain 3 - position, so position 1 shows "+2", 3 shows " 0" and 5
// shows "-2".
TEST_F(ChromaViewLogic, TheGainBarRunsFromPlusTwoAtTheTopToMinusTwo)
{
    L& logic = Open({});
    EXPECT_EQ(logic.GainBar().minimumPosition, 1);
    EXPECT_EQ(logic.GainBar().maximumPosition, 5);
    EXPECT_EQ(logic.GainBar().position, 3);
    EXPECT_EQ(logic.Text(L::kGainText), " 0");
    const std::vector<std::string> shown{"+2", "+1", " 0", "-1", "-2"};
    for (int position = 1; position <= 5; ++position) {
        logic.OnGainScroll(ScrollCode::Thumb, position);
        EXPECT_EQ(logic.Working().paintGain, 3 - position);
        EXPECT_EQ(logic.Text(L::kGainText), shown[static_cast<std::size_t>(position - 1)]);
    }
    // Each of the five thumb moves sends a notice, five in all.
    ASSERT_FALSE(notices_.empty());
    EXPECT_EQ(notices_.front(), "bar:Change Paint Gain");
    EXPECT_EQ(notices_.size(), 5U);
    // After the last thumb move the bar sits at position 5, so a LineDown cannot move it and sends
    // nothing.
    logic.OnGainScroll(ScrollCode::LineDown, 0);
    EXPECT_EQ(notices_.size(), 5U) << "at the bottom already";
}

TEST_F(ChromaViewLogic, DensityStepsAndPercentagesAsShown)
{
    struct Case {
        double density;
        double transmittance;
        const char* step;
        int position;
        const char* percent;
    };
    // Worked cases: density 0.6 shows step "2" at position 3, and 1.0 shows "4" at position 1.
    // Transmittance 0.125 shows "13 %" and 0.994 shows "99 %", so the percent is rounded to the
    // nearest whole number.
    for (const Case c : {Case{0.6, 0.125, "2", 3, "13 %"}, Case{0.625, 0.0, "3", 2, "0 %"},
                         Case{1.0, 1.0, "4", 1, "100 %"}, Case{0.0, 0.994, "0", 4, "99 %"}}) {
        ChromaDiagramProperty record;
        record.density = c.density;
        record.transmittance = c.transmittance;
        L& logic = Open(record);
        EXPECT_EQ(logic.Text(L::kDensityText), c.step) << c.density;
        EXPECT_EQ(logic.DensityBar().position, c.position) << c.density;
        EXPECT_EQ(logic.Text(L::kTransmittanceText), c.percent) << c.transmittance;
    }
    ChromaDiagramProperty record;
    record.density = 0.6;
    L& logic = Open(record);
    // From 0.6 a LineUp gives 0.75, and a thumb at position 4 gives 0.25. Each move sends the same
    // bar notice.
    logic.OnDensityScroll(ScrollCode::LineUp, 0);
    EXPECT_EQ(logic.Working().density, 0.75);
    logic.OnDensityScroll(ScrollCode::Thumb, 4);
    EXPECT_EQ(logic.Working().density, 0.25);
    EXPECT_EQ(notices_, (std::vector<std::string>{"bar:Change color density", "bar:Change color density"}));
}

TEST_F(ChromaViewLogic, PaintOffOrABusyViewLeavesExactlyTheseControlsUsable)
{
    ChromaDiagramProperty unpainted;
    unpainted.paint = false;
    Open(unpainted);
    // With paint off, twelve controls stay usable; the gain, white point, mix and preset controls
    // are greyed.
    EXPECT_EQ(Usable(), (std::set<int>{L::kPaint, L::kCielabClip, L::kGridTransparencyBar, L::kGridTransparencyText,
                                       L::kRedraw, L::kField2, L::kField10, L::kHide, L::kDensityText, L::kGridTop,
                                       L::kGridMid, L::kGridBottom}));

    L& logic = Open({});
    EXPECT_EQ(Usable().size(), kControls.size());
    // A busy view leaves only five controls usable, the grid transparency bar among them.
    logic.OnViewBusy(true);
    EXPECT_EQ(Usable(), (std::set<int>{L::kGridTransparencyBar, L::kGridTransparencyText, L::kCielabClip,
                                       L::kDensityText, L::kHide}));
    logic.OnViewBusy(false);
    EXPECT_EQ(Usable().size(), kControls.size());

    // Paint switched off while the window is open greys the paint controls at once.
    logic.OnCheck(L::kPaint, false);
    EXPECT_FALSE(logic.Enabled(L::kGainBar));
    EXPECT_FALSE(logic.Enabled(1532));
    // A check box sends its notice without the "bar:" prefix.
    EXPECT_EQ(notices_, (std::vector<std::string>{"Change paint/no-paint of visible area"}));
}

TEST_F(ChromaViewLogic, ClicksPublishButTheCheckedMixButtonDoesNot)
{
    ChromaDiagramProperty record;
    record.mixRatio = 2;
    L& logic = Open(record);
    struct Case {
        int id;
        const char* notice;
    };
    // kMix2 is already checked by mixRatio 2, so clicking it sends nothing. kField2 clicked twice
    // sends two notices, so only the mix button is skipped when already checked.
    for (const Case c : {Case{L::kMix2, nullptr}, Case{L::kMixNone, "ChromaBG MixRatio Up"},
                         Case{L::kField2, "Change ColorMatching Field 2"}, Case{L::kField2, "Change ColorMatching Field 2"},
                         Case{L::kField10, "Change ColorMatching Field 10"}, Case{L::kGridTop, "Set grid on the top"},
                         Case{L::kGridMid, "Set Grid On Paint"}, Case{L::kGridBottom, "Set Grid Bottom"}}) {
        notices_.clear();
        logic.OnRadio(c.id);
        EXPECT_EQ(notices_, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.id;
        EXPECT_TRUE(logic.Checked(c.id)) << c.id;
    }
    // The last record handed over carries every radio choice made above: field 10, bottom grid and
    // mix ratio 0.
    EXPECT_EQ(published_.observerField, 10);
    EXPECT_EQ(published_.gridPosition, GridPosition::Bottom);
    EXPECT_EQ(published_.mixRatio, 0);
    // The grid radios exclude each other, so choosing top unchecks bottom.
    logic.OnRadio(L::kGridTop);
    EXPECT_EQ(published_.gridPosition, GridPosition::TopOfItem);
    EXPECT_FALSE(logic.Checked(L::kGridBottom));
}

TEST_F(ChromaViewLogic, ABarMoveThatStaysWherePublishesNothing)
{
    L& logic = Open({});
    // The transmittance bar starts at its left end, so neither LineUp nor a None code changes it
    // or sends a notice.
    logic.OnHorizontalScroll(L::kTransmittanceBar, ScrollCode::LineUp, 0);
    logic.OnHorizontalScroll(L::kTransmittanceBar, ScrollCode::None, 0);
    EXPECT_TRUE(notices_.empty()) << "at its left end already";
    for (int thumb = 1; thumb <= 5; ++thumb) {
        logic.OnHorizontalScroll(L::kTransmittanceBar, ScrollCode::Thumb, thumb);
    }
    logic.OnHorizontalScroll(L::kTransmittanceBar, ScrollCode::PageDown, 0);
    // Each of the five thumb positions and the page move changed the value, six notices in all.
    // They end at 0.15, shown as "15 %".
    ASSERT_EQ(notices_.size(), 6U);
    EXPECT_EQ(notices_.back(), "bar:Change Transmittance of ChromaBG");
    EXPECT_DOUBLE_EQ(published_.transmittance, 0.15);
    EXPECT_EQ(logic.Text(L::kTransmittanceText), "15 %");

    // Bottom takes grid visibility to 100, and Top takes grid transparency to 0.0.
    logic.OnHorizontalScroll(L::kGridVisibilityBar, ScrollCode::Bottom, 0);
    EXPECT_EQ(published_.gridVisibility, 100);
    logic.OnHorizontalScroll(L::kGridTransparencyBar, ScrollCode::Top, 0);
    EXPECT_EQ(published_.gridTransparency, 0.0);
    EXPECT_EQ(notices_.back(), "bar:ChromaBG Grid-Transparent");
}

TEST_F(ChromaViewLogic, AGainRangeTheBarCannotTakeGreysItAndKeepsTheRecord)
{
    // One range is empty (3 to 3) and one is too wide (-6000 to 6000). In both the bar is greyed
    // and the text still shows the record's gain.
    for (const auto& [minimum, maximum] : {std::pair{3, 3}, std::pair{-6000, 6000}}) {
        ChromaDiagramProperty record;
        record.paintGainMinimum = minimum;
        record.paintGainMaximum = maximum;
        record.paintGain = 3;
        L& logic = Open(record);
        EXPECT_FALSE(logic.Enabled(L::kGainBar)) << minimum;
        EXPECT_EQ(logic.Text(L::kGainText), "+3");
        // Scroll events on the greyed bar change nothing and send nothing.
        logic.OnGainScroll(ScrollCode::LineDown, 0);
        logic.OnGainScroll(ScrollCode::Thumb, 2);
        EXPECT_TRUE(notices_.empty());
        // A click on another control hands the record over, which shows that gain and range came
        // through unchanged.
        logic.OnCheck(L::kWhity, true);
        EXPECT_EQ(published_.paintGain, 3);
        EXPECT_EQ(published_.paintGainMinimum, minimum);
        EXPECT_EQ(published_.paintGainMaximum, maximum);
        notices_.clear();
    }
}

TEST_F(ChromaViewLogic, APresetIsStoredAndThenRedrawn)
{
    ChromaDiagramProperty record;
    record.transmittance = 0.5;
    record.gridVisibility = 80;
    L& logic = Open(record);
    // The preset is handed over first and the redraw is asked for after it. Controls then show the
    // stored values, for example gain "+2" and density step "1".
    logic.OnPreset(1532);
    EXPECT_EQ(notices_, (std::vector<std::string>{"Chroma background paint : Recommended 4", "redraw"}));
    EXPECT_EQ(published_.density, 0.25);
    EXPECT_EQ(published_.mixRatio, 2);
    EXPECT_EQ(published_.paintGain, 2);
    EXPECT_EQ(published_.transmittance, 0.0);
    EXPECT_EQ(published_.gridTransparency, 0.1);
    EXPECT_EQ(published_.gridVisibility, 30);
    EXPECT_EQ(logic.Text(L::kGainText), "+2");
    EXPECT_EQ(logic.Text(L::kDensityText), "1");
    EXPECT_TRUE(logic.Checked(L::kMix2));
}

TEST_F(ChromaViewLogic, TheWhitePointGoesThroughTheWhitePositionDialog)
{
    // Without the white position dialog the edit-white button is greyed.
    nested_.missing.insert(NestedDialog::WhitePosition);
    EXPECT_FALSE(Open({}).Enabled(L::kEditWhite));
    nested_.missing.clear();
    L& logic = Open({});
    EXPECT_EQ(logic.Text(L::kWhiteText), " 0.3127 , 0.3290");
    // A cancelled dialog sends nothing, but the request is still recorded, so two requests are
    // counted below.
    nested_.ok = false;
    logic.OnEditWhite();
    EXPECT_TRUE(notices_.empty());
    nested_.ok = true;
    nested_.whitePosition.values = {0.3457, 0.3585, 0.0};
    logic.OnEditWhite();
    // Each request carries the caption, the illuminant list and the current white point, which
    // starts at 0.3127 , 0.3290.
    ASSERT_EQ(nested_.whitePositions.size(), 2U);
    EXPECT_EQ(nested_.whitePositions[0].caption, "White point");
    EXPECT_TRUE(nested_.whitePositions[0].illuminantList);
    EXPECT_EQ(nested_.whitePositions[0].values[0], 0.3127);
    EXPECT_EQ(notices_, (std::vector<std::string>{"Change White Point of visible area paintting"}));
    // The new y value 0.3585 from the dialog is handed over and shown.
    EXPECT_EQ(published_.paintWhiteY, 0.3585);
    EXPECT_EQ(logic.Text(L::kWhiteText), " 0.3457 , 0.3585");
}

TEST_F(ChromaViewLogic, ARefusedChangeWaitsUntilTheViewIsFreeUnlessAReloadComesFirst)
{
    L& logic = Open({});
    // The view's busy notices about the window's own change are no news to the window.
    logic.Connect(
        [this, &logic](const std::string& label, bool fromBar) {
            logic.OnViewBusy(true);
            notices_.push_back((fromBar ? "bar:" : "") + label);
            published_ = SharedChromaDiagramProperty().Get();
            logic.OnViewBusy(false);
            return accept_;
        },
        {});
    // The click is accepted, so nothing waits and paint stays usable.
    logic.OnCheck(L::kCielabClip, true);
    EXPECT_FALSE(logic.HasPendingChange());
    EXPECT_TRUE(logic.Enabled(L::kPaint));

    // A render holds the view: the grid transparency bar is still usable, its changes refused.
    logic.OnViewBusy(true);
    accept_ = false;
    // Both refused moves still send a notice each, so the count is three with the earlier click.
    logic.OnHorizontalScroll(L::kGridTransparencyBar, ScrollCode::LineDown, 0);
    logic.OnHorizontalScroll(L::kGridTransparencyBar, ScrollCode::LineDown, 0);
    EXPECT_TRUE(logic.HasPendingChange());
    // While the view is busy, PublishPending hands nothing over.
    logic.PublishPending();
    EXPECT_EQ(notices_.size(), 3U) << "nothing is handed over while the view is busy";
    logic.OnViewBusy(false);
    accept_ = true;
    // Once the view is free and accepting, the waiting change goes out as one notice, with
    // transparency at 0.12 after two line steps. A second call has nothing left to send.
    logic.PublishPending();
    EXPECT_FALSE(logic.HasPendingChange());
    ASSERT_EQ(notices_.size(), 4U);
    EXPECT_EQ(notices_.back(), "bar:ChromaBG Grid-Transparent");
    EXPECT_DOUBLE_EQ(published_.gridTransparency, 0.12);
    logic.PublishPending();
    EXPECT_EQ(notices_.size(), 4U);

    // A kept click joined by a bar move stays a step of its own.
    accept_ = false;
    // Both the click and the bar move after it are refused. The waiting change goes out under the
    // bar's label but without the "bar:" prefix, because a click started it.
    logic.OnCheck(L::kWhity, true);
    logic.OnHorizontalScroll(L::kGridTransparencyBar, ScrollCode::LineDown, 0);
    accept_ = true;
    logic.PublishPending();
    EXPECT_EQ(notices_.back(), "ChromaBG Grid-Transparent");

    // A reload drops what waits.
    accept_ = false;
    // The paint-off click is refused. The reload then drops it, so paint reads true again and
    // transmittance shows "40 %" from the new record.
    logic.OnCheck(L::kPaint, false);
    ChromaDiagramProperty other;
    other.transmittance = 0.4;
    SharedChromaDiagramProperty().Set(other);
    logic.Reload();
    EXPECT_FALSE(logic.HasPendingChange());
    EXPECT_TRUE(logic.Working().paint);
    EXPECT_EQ(logic.Text(L::kTransmittanceText), "40 %");
}

TEST_F(ChromaViewLogic, AFieldOtherThanTwoOrTenIsReportedAndTheRadiosKeepTheirState)
{
    ChromaDiagramProperty record;
    record.observerField = 10;
    L& logic = Open(record);
    ChromaDiagramProperty bad;
    bad.observerField = 5;
    // Field 5 and grid value 7 are outside the values the radios offer.
    bad.gridPosition = static_cast<GridPosition>(7);
    SharedChromaDiagramProperty().Set(bad);
    logic.Reload();
    // The bad field gives exactly one message. The field and grid radios keep what the previous
    // record set.
    ASSERT_EQ(ports_.Messages().size(), 1U);
    EXPECT_EQ(ports_.Messages()[0].text, "Bad field : Only 2 or 10");
    EXPECT_TRUE(logic.Checked(L::kField10));
    EXPECT_TRUE(logic.Checked(L::kGridBottom));
}

}  // namespace
}  // namespace Brisol
