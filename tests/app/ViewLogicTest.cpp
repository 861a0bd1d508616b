// The view's decisions without a window: its settings and their rules, the update rule, the busy
// state with a render holding it, the mouse monitor on a fake clock, one drag step, the button
// images by scale band, the placing of the form's controls and the area box's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/document/AreaCombo.h"
#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/ViewSettings.h"
#include "app/view/BusyGate.h"
#include "app/view/ButtonImageBands.h"
#include "app/view/FormControls.h"
#include "app/view/GraphDragStep.h"
#include "app/view/MouseMonitor.h"
#include "app/view/RenderProgressThrottle.h"
#include "app/view/ViewRender.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "tests/app/FormCoverings.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using namespace std::chrono_literals;

// --- Settings --------------------------------------------------------------------------------------

TEST(ViewSettingsRules, StoredValuesAndTheirRules)
{
    // Keys are written "SECTION/KEY". A key in `written` is read back from a fresh store after
    // Read and then Write, and -999 as the default marks a key that Write left out.
    struct Case {
        const char* name;
        std::map<std::string, int> stored;  // "SECTION/KEY" -> value
        std::map<std::string, int> written;
    };
    // The expected values show these rules: pattern code 7 becomes 1; a luminance of 4 becomes 1
    // and 50 becomes 100. A record version of 700 forces the anti-aliased picture with factor 2.
    // Trimming of 100 becomes 95 in both directions unless SYSTEMSTATE/MVERSION is stored. Form
    // number 3 and a thread limit of 0 both become 1, the split ratio is kept as stored, and the
    // summary keys are not written at all.
    const std::vector<Case> cases = {
        {"pattern code 7 is 1", {{"RENDERFORM/LINE_PATTERN_BASESIZE", 7}}, {{"RENDERFORM/LINE_PATTERN_BASESIZE", 1}}},
        {"luminance 4 is 1", {{"COLORSPACE/DEFAULT_LUMINANCE", 4}}, {{"COLORSPACE/DEFAULT_LUMINANCE", 1}}},
        {"luminance 50 is 100", {{"COLORSPACE/DEFAULT_LUMINANCE", 50}}, {{"COLORSPACE/DEFAULT_LUMINANCE", 100}}},
        {"version 700 forces the anti-aliased picture with factor 2",
         {{"VELKORA/RECORD_VERSION", 700}, {"VIEWPROPERTY/APPAAIMAGE", 0}, {"VIEWPROPERTY/AAEXPMAG", 3}},
         {{"VIEWPROPERTY/APPAAIMAGE", 1}, {"VIEWPROPERTY/AAEXPMAG", 2}}},
        {"version 0 keeps the picture as stored", {{"VIEWPROPERTY/APPAAIMAGE", 0}, {"VIEWPROPERTY/AAEXPMAG", 3}},
         {{"VIEWPROPERTY/APPAAIMAGE", 0}, {"VIEWPROPERTY/AAEXPMAG", 3}}},
        {"no system state trims an untrimmed picture to 95 %", {{"SCREENSIZE/AREA_Trimming", 100}},
         {{"SCREENSIZE/AREA_Trimming", 95}, {"SCREENSIZE/AREA_TrimmingH", 95}}},
        {"a known system state keeps 100 %",
         {{"SCREENSIZE/AREA_Trimming", 100}, {"SYSTEMSTATE/MVERSION", 1}},
         {{"SCREENSIZE/AREA_Trimming", 100}, {"SCREENSIZE/AREA_TrimmingH", 100}}},
        {"form number 3 is 1", {{"DIALOGFORM/FORMNUMBER", 3}}, {{"DIALOGFORM/FORMNUMBER", 1}}},
        {"thread rule 0 is 1", {{"MULTI_THREAD/CALC_THREAD_LIMIT", 0}}, {{"MULTI_THREAD/CALC_THREAD_LIMIT", 1}}},
        {"split ratio in ten-thousandths", {{"DIALOGFORM/ITEMLIST_ARHEIGHT", 1234}},
         {{"DIALOGFORM/ITEMLIST_ARHEIGHT", 1234}}},
        {"summary settings are left to the summary commands", {{"SUMMARY/ADD_HEADER", 0}},
         {{"SUMMARY/ADD_HEADER", -999}, {"ITEMLIST_FORM/IDEAL_NUMBER", -999}}},
    };
    // Each case starts from empty stores, so no value carries over from the case before.
    for (const Case& c : cases) {
        MemorySettingsStore store;
        for (const auto& [path, value] : c.stored) {
            // The key is split at the first slash into section and key.
            const std::size_t slash = path.find('/');
            store.SetInt(path.substr(0, slash), path.substr(slash + 1), value);
        }
        ViewSettings settings;
        settings.Read(store);
        MemorySettingsStore out;
        settings.Write(out, 1000);
        for (const auto& [path, value] : c.written) {
            const std::size_t slash = path.find('/');
            EXPECT_EQ(out.GetInt(path.substr(0, slash), path.substr(slash + 1), -999), value) << c.name << ": " << path;
        }
    }
}

TEST(ViewSettingsRules, EverySettingReadsBackAsWritten)
{
    ViewSettings settings;
    settings.outputBitmapName = "/tmp/out.png";
    settings.screenBitmapWidth = 900;
    settings.mainWidthRatio = 0.75;
    settings.formNumber = 2;
    settings.wheelZoom = 2;
    settings.areaAccuracyMode = 2;
    settings.areaAccuracyStep = 0.05;
    settings.colourReadout = true;
    settings.updateRule = -1;
    settings.dialogColour = 0x123456;
    settings.defaultLuminance = 1.0;
    settings.calcThreadLimit = 4;
    MemorySettingsStore store;
    settings.Write(store, 1000);
    EXPECT_EQ(store.GetInt("VELKORA", "RECORD_VERSION", 0), 1000);
    // The mouse accuracy is kept as one binary record of 16 bytes.
    EXPECT_EQ(store.GetBinary("MOUSEINPUT", "GraphArea_Accuracy").size(), 16U);

    ViewSettings read;
    read.Read(store);
    EXPECT_EQ(read.outputBitmapName, "/tmp/out.png");
    EXPECT_EQ(read.screenBitmapWidth, 900);
    EXPECT_DOUBLE_EQ(read.mainWidthRatio, 0.75);
    EXPECT_EQ(read.formNumber, 2);
    EXPECT_EQ(read.wheelZoom, 2);
    EXPECT_EQ(read.areaAccuracyMode, 2);
    EXPECT_DOUBLE_EQ(read.areaAccuracyStep, 0.05);
    EXPECT_TRUE(read.colourReadout);
    EXPECT_EQ(read.updateRule, -1);
    EXPECT_EQ(read.dialogColour, 0x123456U);
    EXPECT_EQ(read.defaultLuminance, 1.0);
    EXPECT_EQ(read.calcThreadLimit, 4);

    // An accuracy record of another length is not taken.
    store.SetBinary("MOUSEINPUT", "GraphArea_Accuracy", std::vector<unsigned char>(12, 1));
    ViewSettings shortRecord;
    shortRecord.Read(store);
    EXPECT_EQ(shortRecord.areaAccuracyMode, 1);
    EXPECT_DOUBLE_EQ(shortRecord.areaAccuracyStep, 0.01);
}

TEST(ViewSettingsRules, UpdateRuleDecidesWhichLevelsRender)
{
    struct Case {
        int rule;
        int level;
        bool renders;
    };
    // Rules 1 and 0 render levels 1 and 2; rule -1 renders only level 2; level -1 renders under no
    // rule.
    for (const Case& c : {Case{1, 1, true}, Case{1, 2, true}, Case{1, -1, false}, Case{0, 1, true}, Case{0, 2, true},
                          Case{0, -1, false}, Case{-1, 1, false}, Case{-1, 2, true}, Case{-1, -1, false}}) {
        EXPECT_EQ(GraphUpdateRenders(c.level, c.rule), c.renders) << "rule " << c.rule << " level " << c.level;
    }
}

// --- Busy state ------------------------------------------------------------------------------------

TEST(BusyGateTest, RenderHoldsTheStateAcrossItsCommand)
{
    RecordingPorts ports;
    BusyGate gate;
    std::vector<bool> changes;
    // The listener is told only when the busy state changes, so the four entries are the two
    // begin/end pairs below.
    gate.SetListener([&changes](bool busy) { changes.push_back(busy); });

    ASSERT_TRUE(gate.Begin(false));
    // Begin(false) refuses with a beep and Begin(true) refuses quietly; both leave the first
    // command in charge.
    EXPECT_FALSE(gate.Begin(false)) << "a second command is refused";
    EXPECT_EQ(ports.BeepCount(), 1);
    EXPECT_FALSE(gate.Begin(true));
    EXPECT_EQ(ports.BeepCount(), 1) << "quietly";

    gate.HoldForRender();
    gate.End();
    // Holding for the render keeps the gate busy after End, so new commands are still refused.
    EXPECT_TRUE(gate.IsBusy()) << "the render holds on after its command";
    EXPECT_FALSE(gate.Begin(false));
    gate.AskQuickRedrawLater();
    gate.AskQuickRedrawLater();
    // The two requests count as one: RenderDone answers true once, and the gate is idle again.
    EXPECT_TRUE(gate.RenderDone()) << "the quick redraw asked meanwhile runs after it";
    EXPECT_FALSE(gate.IsBusy());
    gate.HoldForRender();
    // A hold with no request made meanwhile ends with false.
    EXPECT_FALSE(gate.RenderDone()) << "once";
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST(RenderProgress, EverySeventhMessageAndAlwaysZero)
{
    std::vector<int> shown;
    RenderProgressThrottle progress([&shown](int percent) { shown.push_back(percent); });
    for (int percent = 1; percent <= 14; ++percent) {
        progress.SetPercent(percent);
    }
    // Only every seventh call is passed on, so 1 to 14 show only 7 and 14.
    EXPECT_EQ(shown, (std::vector<int>{7, 14}));
    progress.SetPercent(20);
    progress.SetPercent(0);
    progress.SetPercent(0);
    // The 20 is the first of a new count of seven and is not shown, while each 0 is shown at once
    // and starts the count again.
    EXPECT_EQ(shown, (std::vector<int>{7, 14, 0, 0})) << "0 passes at once and starts the count again";
}

// --- Monitor ---------------------------------------------------------------------------------------

class RecordingSink final : public MonitorSink {
public:
    // Each callback is recorded as a short name. A negative direction counts as "up", and a blink
    // is recorded as "look,reason".
    void MonitorPress(MonitorPoint) override { calls.push_back("press"); }
    void MonitorRubberBand(MonitorPoint) override { calls.push_back("band"); }
    void MonitorRightClick(MonitorPoint) override { calls.push_back("menu"); }
    void MonitorListScroll(int direction, MonitorPoint) override { calls.push_back(direction < 0 ? "up" : "down"); }
    void MonitorListDragMoved(MonitorPoint) override { calls.push_back("list-move"); }
    void MonitorDragStep(MonitorPoint) override { calls.push_back("step"); }
    void MonitorReadout(MonitorPoint) override { calls.push_back("readout"); }
    void MonitorBlink(int look, int reason) override { calls.push_back(std::to_string(look) + "," + std::to_string(reason)); }
    std::vector<std::string> calls;
};

class MonitorTest : public ::testing::Test {
protected:
    // Passes every 5 ms for `duration` from the fake clock's present.
    void Run(std::chrono::milliseconds duration)
    {
        // One pass runs every kPassInterval from now_ while now_ stays below the end, so 5 ms
        // gives exactly one pass and 200 ms gives 40. now_ is left at the end for the next call.
        for (auto end = now_ + duration; now_ < end; now_ += MouseMonitor::kPassInterval) {
            monitor_.Pass(now_);
        }
    }
    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(sink_.calls.begin(), sink_.calls.end(), call));
    }

    MouseStateMon state_;
    RecordingSink sink_;
    MouseMonitor monitor_{state_, sink_};
    // The fake clock starts at the clock's epoch, and only Run moves it.
    MouseMonitor::Clock::time_point now_{};
};

TEST_F(MonitorTest, RightThenLeftWithinTheWaitIsAPress)
{
    state_.rightDown = true;
    // The right button alone for 200 ms opens no menu; the left button coming down within the wait
    // makes the pair a press.
    Run(200ms);
    state_.leftDown = true;
    Run(5ms);
    EXPECT_EQ(sink_.calls, std::vector<std::string>{"press"});

    sink_.calls.clear();
    state_ = {};
    state_.rightDown = true;
    Run(400ms);
    // Held 400 ms, the right button alone opens the menu after 300 ms, and only once.
    EXPECT_EQ(sink_.calls, std::vector<std::string>{"menu"}) << "alone after 300 ms: the menu, once";
}

// A right press as the view records it, then the buttons at the given times (ms after the press;
// -1: never): the menu comes 300 ms after the press whether the button is still down or not,
// unless the left button came down in the wait.
TEST_F(MonitorTest, ARightClickOpensTheMenuAfterTheWaitUnlessTheLeftButtonCameDown)
{
    struct Case {
        const char* name;
        int rightUp;
        int leftDown;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a 100 ms click", 100, -1, {"menu"}},
        {"a 5 ms click, over before a pass", 0, -1, {"menu"}},
        {"a 400 ms hold", 400, -1, {"menu"}},
        {"a click, then the left button at 200 ms", 100, 200, {}},
        {"the left button at 200 ms with the right one held", 400, 200, {"press"}},
    };
    for (const Case& c : cases) {
        state_ = {};
        sink_.calls.clear();
        // A rightUp of 0 means the button is up before the first pass, so only rightPressed tells
        // the monitor of the click.
        state_.rightDown = c.rightUp != 0;
        state_.rightPressed = true;
        // 100 passes cover 500 ms, one every 5 ms. The buttons change before the pass at their
        // time.
        for (int t = 0; t < 500; t += 5) {
            if (t == c.rightUp) {
                state_.rightDown = false;
            }
            if (t == c.leftDown) {
                state_.leftDown = true;
            }
            // At 295 ms the check comes before that pass runs, so the 300 ms wait is not over yet.
            if (t == 295) {
                EXPECT_EQ(Count("menu"), 0) << c.name << ": no menu before the wait is over";
                EXPECT_TRUE(monitor_.NeedsPasses()) << c.name << ": the wait needs its passes";
            }
            Run(5ms);
        }
        // The press repeats while nothing takes it (the view does); readouts follow a left button.
        std::erase(sink_.calls, "readout");
        // Readouts are removed, and then runs of the same call are cut to one, because the press
        // repeats on every pass.
        sink_.calls.erase(std::unique(sink_.calls.begin(), sink_.calls.end()), sink_.calls.end());
        EXPECT_EQ(sink_.calls, c.calls) << c.name;
    }
}

TEST_F(MonitorTest, LeftHeldStillReadsOutOnlyWithoutDragMode)
{
    state_.leftDown = true;
    Run(50ms);
    // 50 ms is ten passes, and each one reads out while the left button is held.
    EXPECT_EQ(Count("readout"), 10) << "every pass";
    sink_.calls.clear();
    state_.dragMode = true;
    Run(50ms);
    EXPECT_TRUE(sink_.calls.empty());
    state_.moved = true;
    Run(5ms);
    EXPECT_EQ(sink_.calls, std::vector<std::string>{"step"});
    // The monitor clears moved after sending the step, so the next pass has nothing to step.
    EXPECT_FALSE(state_.moved);
}

TEST_F(MonitorTest, PausedPassesKeepTheMovement)
{
    state_.leftDown = true;
    state_.moved = true;
    monitor_.SetPaused(true);
    Run(50ms);
    EXPECT_TRUE(sink_.calls.empty());
    // A paused monitor sends nothing and leaves moved set, so the first pass after the pause still
    // sends the step.
    EXPECT_TRUE(state_.moved);
    monitor_.SetPaused(false);
    Run(5ms);
    EXPECT_EQ(sink_.calls, std::vector<std::string>{"step"});
}

TEST_F(MonitorTest, ListDragAboveTheListScrollsAboutEveryTwentyFiveMilliseconds)
{
    monitor_.SetListBand(100, 300);
    state_.leftDown = true;
    state_.listDrag = true;
    state_.current = {10, 50};
    Run(250ms);
    // y = 50 lies above the band of 100 to 300. 250 ms is 50 passes, and the ten "up" calls mean
    // one scroll every fifth pass.
    EXPECT_EQ(Count("up"), 10);
    sink_.calls.clear();
    state_.current = {10, 400};
    Run(100ms);
    // Below the band the same rate gives four "down" calls in 100 ms, or 20 passes.
    EXPECT_EQ(Count("down"), 4);
    sink_.calls.clear();
    state_.current = {10, 200};
    Run(100ms);
    EXPECT_TRUE(sink_.calls.empty()) << "inside the band nothing scrolls";
}

TEST_F(MonitorTest, PendingChangeBlinksAndOtherwiseTheButtonIsNormal)
{
    for (int i = 0; i < 4; ++i) {
        monitor_.BlinkTick(true, false);
    }
    // With the first argument true, the calls alternate between reason 2 and reason 0, both with
    // look 0.
    EXPECT_EQ(sink_.calls, (std::vector<std::string>{"0,2", "0,0", "0,2", "0,0"}));
    sink_.calls.clear();
    monitor_.BlinkTick(false, true);
    monitor_.BlinkTick(false, true);
    monitor_.BlinkTick(false, false);
    monitor_.BlinkTick(false, false);
    // The two (false, true) ticks give "0,2" and then "0,1". The first (false, false) tick gives
    // "1,0", and the second sends nothing, since the state has not changed.
    EXPECT_EQ(sink_.calls, (std::vector<std::string>{"0,2", "0,1", "1,0"}));
}

// --- Drag step -------------------------------------------------------------------------------------

class RecordingView final : public ViewPort {
public:
    // BeginBusy counts each call and refuses while busy is set; the other members do nothing.
    bool BeginBusy() override
    {
        ++begun;
        return !busy;
    }
    void EndBusy() override {}
    bool UndoCheckEnabled() const override { return false; }
    void RemoveSelectionFrame() override {}
    void RefreshForNewDiagram() override {}
    void ShowLuminanceCaption(std::string_view) override {}
    bool busy = false;
    int begun = 0;
};

class DragStepTest : public ::testing::Test {
protected:
    DragStepTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        document_.AttachView(&view_);
        // The fixture's ranges, 0.1 to 0.5 in x and 0.2 to 0.6 in y, go into the area
        // InsertGraphArea makes current.
        document_.Diagram().InsertGraphArea();
        PlotScaleAndArea& area = Area();
        area.xMin = 0.1;
        area.xMax = 0.5;
        area.yMin = 0.2;
        area.yMax = 0.6;
    }
    ~DragStepTest() override { SetUiLanguageOverride(std::nullopt); }
    PlotScaleAndArea& Area() { return *document_.Diagram().GetCurrentGraphArea(); }
    DragStepOutcome Step(int status, MonitorPoint to)
    {
        // Each step drags from {100, 100} to `to`, at 0.001 units per pixel in x and -0.001 in y.
        // The last argument, 50, is what the divider test calls the graph's top.
        return ApplyDragStep(document_, view_, status, {100, 100}, to, units_, 50);
    }

    RecordingPorts ports_;
    MemorySettingsStore store_;
    velkora_test::TempFolder folder_;
    // The document is declared after store_ and folder_, which it is built from, so both exist
    // first.
    CVelkoraDoc document_{store_, folder_.Folder()};
    RecordingView view_;
    PixelUnits units_{0.001, -0.001};
};

TEST_F(DragStepTest, MoveShiftsBothEndsAndCoalescesIntoOneUndoStep)
{
    const int slot = document_.UndoRing().CurrentIndex();
    // Moving 10 pixels right at 0.001 units per pixel takes 0.01 off both x ends: 0.1 becomes
    // 0.09. y is unchanged.
    EXPECT_EQ(Step(kMoveArea, {110, 100}).kind, DragStepOutcome::kRedrawArea);
    EXPECT_NEAR(Area().xMin, 0.09, 1e-12);
    EXPECT_NEAR(Area().xMax, 0.49, 1e-12);
    EXPECT_NEAR(Area().yMin, 0.2, 1e-12);
    for (int i = 0; i < 4; ++i) {
        // Every step is measured from the same start, so five steps of 10 pixels take 0.05 off in
        // all: xMin becomes 0.05.
        Step(kMoveArea, {110, 100});
    }
    EXPECT_NEAR(Area().xMin, 0.05, 1e-12);
    EXPECT_EQ(document_.UndoRing().CurrentIndex(), slot + 1) << "five steps, one undo step";
    EXPECT_EQ(document_.UndoRing().Current().label, LoadResString(kUndoGraphAreaMove));
    EXPECT_EQ(view_.begun, 5) << "each step inside the busy state";

    view_.busy = true;
    // While the view is busy, a step changes nothing and answers kNothing.
    EXPECT_EQ(Step(kMoveArea, {110, 100}).kind, DragStepOutcome::kNothing);
    EXPECT_NEAR(Area().xMin, 0.05, 1e-12) << "refused while busy";
}

TEST_F(DragStepTest, CutAndExtendMoveOneEndAndRefuseInvertedRanges)
{
    struct Case {
        int status;
        MonitorPoint to;
        double xMax;
        double yMin;
        bool changed;
    };
    // X: +10 pixels makes xMax 0.5 + 0.01 = 0.51. X by -500 pixels would make it 0.0, below xMin,
    // so the step is refused. Y: -10 pixels times -0.001 adds 0.01 to yMin, and the 30-pixel x
    // move is ignored. The corner moves both ends.
    for (const Case& c : {Case{kCutExtendX, {110, 100}, 0.51, 0.2, true},
                          Case{kCutExtendX, {100 - 500, 100}, 0.5, 0.2, false},
                          Case{kCutExtendY, {130, 90}, 0.5, 0.21, true},
                          Case{kCutExtendCorner, {110, 90}, 0.51, 0.21, true}}) {
        // Each case starts from the same xMax and yMin; xMin is never moved by any case.
        Area().xMax = 0.5;
        Area().yMin = 0.2;
        const DragStepOutcome outcome = Step(c.status, c.to);
        EXPECT_EQ(outcome.kind == DragStepOutcome::kRedrawArea, c.changed) << c.status;
        EXPECT_NEAR(Area().xMax, c.xMax, 1e-12) << c.status;
        EXPECT_NEAR(Area().yMin, c.yMin, 1e-12) << c.status;
        EXPECT_NEAR(Area().xMin, 0.1, 1e-12);
    }
    // The steps share one step label, the one for cutting.
    EXPECT_EQ(document_.UndoRing().Current().label, LoadResString(kUndoGraphAreaCut));
}

TEST_F(DragStepTest, DividerAndLegendSteps)
{
    // The graph's top is 50: the divider moves by y - 50 + 5 when that exceeds 2 pixels.
    EXPECT_EQ(Step(kMoveDivider, {0, 47}).kind, DragStepOutcome::kNothing);
    // At y = 47 the shift is 2, and at 43 it is -2; neither exceeds 2 pixels. At 60 it is 60 - 50
    // + 5 = 15.
    EXPECT_EQ(Step(kMoveDivider, {0, 43}).kind, DragStepOutcome::kNothing);
    const DragStepOutcome down = Step(kMoveDivider, {0, 60});
    EXPECT_EQ(down.kind, DragStepOutcome::kMoveDivider);
    EXPECT_EQ(down.dividerShift, 15);
    EXPECT_EQ(Step(kPlaceLegend, {0, 0}).kind, DragStepOutcome::kPlaceLegend);
    EXPECT_EQ(Step(kNoTransform, {200, 200}).kind, DragStepOutcome::kNothing);
}

// --- Button images -------------------------------------------------------------------------------

TEST(ButtonImages, BandsByScalePercent)
{
    struct Case {
        int percent;
        int band;
        bool large;
    };
    // Up to 114 % is band 0, then 125, 150 and 175 % start bands 1 to 3, and 200 % and above is
    // band 4. Only 250 % counts as large, not 229 %.
    for (const Case& c : {Case{100, 0, false}, Case{114, 0, false}, Case{125, 1, false}, Case{150, 2, false},
                          Case{175, 3, false}, Case{200, 4, false}, Case{229, 4, false}, Case{250, 4, true}}) {
        EXPECT_EQ(ButtonImageBand(c.percent), c.band) << c.percent;
        EXPECT_EQ(LargeScaleButtons(c.percent), c.large) << c.percent;
    }
    // These expectations pin the image numbers for each set and band. The third argument of
    // ButtonImageIds picks the other pair of numbers for the mouse set.
    EXPECT_EQ(ButtonImageBase(ButtonImageSet::kFace, 1), 1698);
    EXPECT_EQ(ButtonImageBase(ButtonImageSet::kMouse, 4), 1759);
    EXPECT_EQ(ButtonImageIds(ButtonImageSet::kFace, 0), (std::array<int, 5>{1693, 1697, 1695, 1694, 1696}));
    EXPECT_EQ(ButtonImageIds(ButtonImageSet::kPaint, 4), (std::array<int, 5>{1783, 1787, 1784, 1785, 1786}));
    EXPECT_EQ(ButtonImageIds(ButtonImageSet::kMouse, 0), (std::array<int, 5>{1745, 1746, 1745, 1746, 1745}));
    EXPECT_EQ(ButtonImageIds(ButtonImageSet::kMouse, 0, true), (std::array<int, 5>{1743, 1744, 1743, 1744, 1743}));
    EXPECT_EQ(DrawPendingImageIds(2), (std::array<int, 5>{1680, 1680, 1677, 1680, 1678}));
}

// --- Form layout ---------------------------------------------------------------------------------

TEST(FormLayout, PanelsStandAtTheirAnchorsAndNothingCoversAnother)
{
    struct Case {
        int mode;
        int width;
        int height;
    };
    for (const Case& c : {Case{1, 1280, 900}, Case{2, 1280, 900}, Case{1, 600, 400}, Case{2, 600, 400},
                          Case{1, 1905, 1005}, Case{2, 1905, 1005}}) {
        SCOPED_TRACE(testing::Message() << "layout " << c.mode << " at " << c.width << " x " << c.height);
        ACGraphScreenSize screen;
        screen.layoutMode = c.mode;
        // LocationUpdate must succeed before location holds values for PlaceFormControls.
        ASSERT_TRUE(screen.LocationUpdate({0, 0, c.width, c.height}, 0.05, 1.0, 1.0));
        const ViewScreenLocation location = screen.location.Get();
        const std::vector<ControlRect> rects = PlaceFormControls(location, 0, 0);
        ASSERT_EQ(rects.size(), static_cast<std::size_t>(kFormControlCount));
        const std::array<int, 15>& v = location.values;
        const auto at = [&rects](int id) { return rects[static_cast<std::size_t>(FormControlIndex(id))]; };
        // v[2] to v[5] give the list's left, top, width and height, and the first control fills
        // exactly that.
        EXPECT_EQ(rects[0], (ControlRect{v[2], v[3], v[2] + v[4], v[3] + v[5]})) << "the list fills its rectangle";
        EXPECT_EQ(std::pair(at(1009).left, at(1009).top), std::pair(v[7], v[8]));
        EXPECT_EQ(std::pair(at(1259).left, at(1259).top), std::pair(v[9], v[10]));
        // The control 1258 stands 5 pixels above its anchor.
        EXPECT_EQ(std::pair(at(1258).left, at(1258).top), std::pair(v[11], v[12] - 5));
        // Every control but the list keeps the size of its base rectangle, and none lies above or
        // left of the form.
        for (std::size_t i = 1; i < rects.size(); ++i) {
            const ControlRect& base = kFormControls[i].base;
            EXPECT_EQ(rects[i].right - rects[i].left, base.right - base.left) << kFormControls[i].id;
            EXPECT_EQ(rects[i].bottom - rects[i].top, base.bottom - base.top) << kFormControls[i].id;
            EXPECT_GE(std::min(rects[i].left, rects[i].top), 0) << kFormControls[i].id;
        }
        const ControlRect frame = GraphFrameBox(screen);
        const std::vector<std::string> coverings =
            velkora_test::FormCoverings(rects, frame, FormSeparatorLines(c.mode, frame, std::max(v[13], 480)));
        EXPECT_TRUE(coverings.empty()) << velkora_test::Joined(coverings);
        // Scrolling shifts everything.
        const std::vector<ControlRect> scrolled = PlaceFormControls(location, 10, 20);
        // A scroll of (10, 20) moves each control 10 pixels left and 20 pixels up.
        EXPECT_EQ(scrolled[5].left, rects[5].left - 10);
        EXPECT_EQ(scrolled[5].top, rects[5].top - 20);
    }
    const ListScrollBand band = ListAutoScrollBand({0, 100, 50, 300}, 1.0);
    // At scale 1.0 the band lies 17 pixels inside the list's top, 100, and its bottom, 300.
    EXPECT_EQ(band.upper, 117);
    EXPECT_EQ(band.lower, 283);
}

TEST(FormLayout, SeparatorsRunBesideTheGraphBox)
{
    // Layout 1: up from the box's left edge, between the left panels and the list above the box.
    EXPECT_EQ(FormSeparatorLines(1, {176, 150, 1300, 800}, 1400), (std::vector<FormLine>{{{176, 145}, {176, 3}}}));
    // Layout 2: level, on the left between the action and area panels, on the right between the
    // insert panel and the list.
    EXPECT_EQ(FormSeparatorLines(2, {172, 8, 900, 700}, 1200),
              (std::vector<FormLine>{{{167, 128}, {3, 128}}, {{905, 128}, {1200, 128}}}));
}

TEST(FormLayout, EveryControlLiesOnTheForm)
{
    for (int mode : {1, 2}) {
        // The three client sizes are checked in both layouts; no control may have a negative left
        // or top.
        for (const CanvasRect client : {CanvasRect{0, 0, 1280, 900}, CanvasRect{0, 0, 1510, 863},
                                        CanvasRect{0, 0, 1600, 1000}}) {
            ACGraphScreenSize screen;
            screen.layoutMode = mode;
            ASSERT_TRUE(screen.LocationUpdate(client, 0.05, 1.0, 1.0));
            const std::vector<ControlRect> rects = PlaceFormControls(screen.location.Get(), 0, 0);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                EXPECT_GE(rects[i].left, 0) << mode << " " << client.right << " " << kFormControls[i].id;
                EXPECT_GE(rects[i].top, 0) << mode << " " << client.right << " " << kFormControls[i].id;
            }
        }
    }
}

// --- Area box ------------------------------------------------------------------------------------

TEST(AreaBox, KeywordsAndTheDefaultAreaRule)
{
    ChromaticityFigure diagram;
    // A new figure has three areas, and the default area is current. After an insert, making area
    // 0 current makes the default one no longer current.
    ASSERT_EQ(diagram.AreaCount(), 3);
    EXPECT_TRUE(IsDefaultAreaCurrent(diagram));
    diagram.InsertGraphArea();
    diagram.currentArea = 0;
    EXPECT_FALSE(IsDefaultAreaCurrent(diagram));

    PlotScaleAndArea area;
    struct Case {
        ScaleType type;
        bool polar;
        int field;
        std::string keyword;
    };
    // A polar Lab area shows the Lch keyword, and an xy area with field 10 shows the 1964 keyword.
    // A uv area with field 10 keeps its own keyword.
    for (const Case& c : {Case{kScaleLab, true, 2, GetScaleTypeKeyword(kScaleLch)},
                          Case{kScaleLab, false, 2, GetScaleTypeKeyword(kScaleLab)},
                          Case{kScaleXy, false, 10, GetScaleTypeKeyword(kScaleXy1964)},
                          Case{kScaleXy, false, 2, GetScaleTypeKeyword(kScaleXy)},
                          Case{kScaleUv, false, 10, GetScaleTypeKeyword(kScaleUv)}}) {
        area.scaleType = c.type;
        area.polarPlot = c.polar;
        area.background.observerField = c.field;
        EXPECT_EQ(DisplayedScaleKeyword(area), c.keyword) << c.type;
    }
    const std::vector<AreaComboRow> rows = AreaComboRows(diagram);
    // After the insert the box has four rows, and the first is named as the first area.
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].name, diagram.areas[0].name);
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

// --- The view's render -----------------------------------------------------------------------------

TEST(ViewRenderTest, FullRenderReducesTheOverSampledPictureAndFillsTheList)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd", true));
    ViewRender render(QtCanvasFactory());
    ViewRenderRequest request;
    // The same size fields are read later as the bitmap width and the graph box; the full render's
    // picture must fit within 560 by 500 pixels.
    request.size = {700, 560, 500, 0, 2};
    std::vector<int> percents;
    RenderProgressThrottle progress([&percents](int percent) { percents.push_back(percent); });

    const std::unique_ptr<ViewPicture> full = render.Render(diagram, request, &progress);
    ASSERT_TRUE(full->initialized);
    EXPECT_TRUE(full->rendered);
    EXPECT_EQ(full->memoryErrors, 0);
    EXPECT_LE(full->graph.Width(), 560);
    EXPECT_LE(full->graph.Height(), 500);
    EXPECT_GT(full->graph.Width(), 300);
    EXPECT_TRUE(full->plotLeft < full->plotRight && full->plotTop < full->plotBottom);
    EXPECT_LT(full->plotRight, full->graph.Width());
    EXPECT_GT(full->unitsPerPixelX, 0.0);
    // The y units per pixel are negative, since y values grow upward as pixel rows grow downward.
    EXPECT_LT(full->unitsPerPixelY, 0.0);
    ASSERT_TRUE(full->listFilled);
    // The list gets one row per item of the loaded file, in item order.
    ASSERT_EQ(full->rows.size(), 3U);
    EXPECT_EQ(full->rows[0].staticId, diagram.items[0]->staticId);
    EXPECT_FALSE(percents.empty()) << "a full render reports progress";

    // The quick redraw: the same size without over-sampling, no list, no progress.
    percents.clear();
    // The quick redraw reuses the request with regionOnly set: it fills no list and reports no
    // progress. Its width may differ from the full render's by 2 pixels, and its units by 2 %.
    request.regionOnly = true;
    const std::unique_ptr<ViewPicture> quick = render.Render(diagram, request, &progress);
    ASSERT_TRUE(quick->rendered);
    EXPECT_FALSE(quick->listFilled);
    EXPECT_TRUE(percents.empty());
    EXPECT_NEAR(quick->graph.Width(), full->graph.Width(), 2);
    EXPECT_NEAR(quick->unitsPerPixelX, full->unitsPerPixelX, std::abs(full->unitsPerPixelX) * 0.02);

    // Preparing for a summary from the same request succeeds without any message.
    EXPECT_TRUE(render.PrepareForSummary(diagram, request));
    EXPECT_TRUE(ports.MessageTexts().empty());
}

// The legend stands beside the picture within the request's bitmap width: drawn at the picture's
// text size where there is room (a wide, low graph box), smaller where there is not (a narrow,
// tall one).
TEST(ViewRenderTest, TheLegendFitsItsRoomBesideThePicture)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd", true));
    const auto legendOf = [&diagram](const tag_GScreenSize& size) {
        ViewRender render(QtCanvasFactory());
        ViewRenderRequest request;
        request.size = size;
        std::unique_ptr<ViewPicture> picture = render.Render(diagram, request, nullptr);
        EXPECT_TRUE(picture->rendered);
        // The legend fits the room the bitmap width leaves after the graph and kLegendGap.
        EXPECT_LE(picture->legend.Width(), size.bitmapWidth - kLegendGap - picture->graph.Width());
        return picture;
    };
    const std::unique_ptr<ViewPicture> roomy = legendOf({1323, 1058, 633, 0, 2});
    const std::unique_ptr<ViewPicture> narrow = legendOf({937, 750, 797, 0, 2});
    EXPECT_GT(narrow->graph.Width(), roomy->graph.Width()) << "the narrow box's picture fills its width";
    EXPECT_LT(narrow->legend.Height(), roomy->legend.Height()) << "its legend is drawn smaller";
    EXPECT_GT(narrow->legend.Width(), 100) << "yet not smaller than it needs to be";
    EXPECT_TRUE(ports.MessageTexts().empty());
}

// A legend whose row is wider than its room is drawn smaller only down to the request's smallest
// text (the form's captions); what is wider still is cut by its room. Without a bound it would
// shrink to fit and come out unreadable.
TEST(ViewRenderTest, TheLegendShrinksNoSmallerThanItsSmallestText)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd", true));
    ColorPlotData& item = *diagram.items.back();
    // The long name makes one legend row wider than the room beside the picture.
    item.name = "Measured patches of the reference display after its calibration to D65 at 120 cd/m2 (ICC v4)";
    item.legendText = item.name;
    constexpr int kCaptionCell = 16;
    const tag_GScreenSize size{937, 750, 797, 0, 2};
    const auto legendOf = [&diagram, &size](int smallestText, int overSampling) {
        ViewRender render(QtCanvasFactory());
        ViewRenderRequest request;
        request.size = size;
        request.overSampling = overSampling;
        request.smallestLegendText = smallestText;
        std::unique_ptr<ViewPicture> picture = render.Render(diagram, request, nullptr);
        EXPECT_TRUE(picture->rendered);
        return picture;
    };
    const std::unique_ptr<ViewPicture> unbounded = legendOf(0, 3);
    // The room is measured from the unbounded picture's graph width.
    const int room = size.bitmapWidth - kLegendGap - unbounded->graph.Width();
    EXPECT_LE(unbounded->legend.Width(), room);
    EXPECT_LT(unbounded->legendTextHeight, kCaptionCell) << "the case needs the bound";
    // The bound holds at each over-sampling, so it applies to the text in the final picture. 16 *
    // 6 / 5 is 19 in integer division, which caps it.
    for (const int overSampling : {1, 2, 3}) {
        const std::unique_ptr<ViewPicture> bounded = legendOf(kCaptionCell, overSampling);
        EXPECT_GE(bounded->legendTextHeight, kCaptionCell) << "over-sampling " << overSampling;
        EXPECT_LE(bounded->legendTextHeight, kCaptionCell * 6 / 5) << "no larger than it must be";
        EXPECT_GT(bounded->legend.Width(), room) << "the rest is cut by the room";
    }
    EXPECT_TRUE(ports.MessageTexts().empty());
}

bool SamePixels(const Bitmap24& a, const Bitmap24& b)
{
    // Pictures of different sizes never match.
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        // Each row is compared by its first 3 * Width() bytes, three bytes per pixel, through
        // Row(y).
        if (!std::equal(a.Row(y), a.Row(y) + 3 * a.Width(), b.Row(y))) {
            return false;
        }
    }
    return true;
}

// The view's renderers keep their layers from one render to the next (the over-sampled one
// across quick redraws and item list fills): whatever ran before, each render gives the picture
// and rows of a render by a fresh view render, and the main renderer is left at the view's size.
TEST(ViewRenderTest, EachRenderGivesWhatAFreshRenderGivesWhateverRanBefore)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd", true));
    ViewRenderRequest full;
    full.size = {400, 320, 280, 0, 2};
    // The quick and plain requests copy the full one and change one field each, so only that field
    // tells them apart.
    ViewRenderRequest quick = full;
    quick.regionOnly = true;
    ViewRenderRequest plain = full;
    plain.antiAlias = false;

    const auto fresh = [&diagram](const ViewRenderRequest& request) {
        ViewRender render(QtCanvasFactory());
        return render.Render(diagram, request, nullptr);
    };
    const std::unique_ptr<ViewPicture> freshFull = fresh(full);
    const std::unique_ptr<ViewPicture> freshQuick = fresh(quick);
    const std::unique_ptr<ViewPicture> freshPlain = fresh(plain);
    ASSERT_TRUE(freshFull->rendered && freshQuick->rendered && freshPlain->rendered);

    // One renderer is kept through full, quick, full, plain and full, so each render follows a
    // different one. Every result must match the fresh render of its own request.
    ViewRender kept(QtCanvasFactory());
    const std::vector<std::pair<const char*, const ViewRenderRequest*>> sequence = {
        {"full", &full}, {"quick", &quick}, {"full", &full}, {"plain", &plain}, {"full", &full}};
    for (std::size_t step = 0; step < sequence.size(); ++step) {
        const auto& [name, request] = sequence[step];
        // The expected picture is chosen by which request object the step points to.
        const ViewPicture& expected =
            request == &full ? *freshFull : request == &quick ? *freshQuick : *freshPlain;
        const std::unique_ptr<ViewPicture> picture = kept.Render(diagram, *request, nullptr);
        SCOPED_TRACE(testing::Message() << "step " << step << ": " << name);
        EXPECT_TRUE(SamePixels(picture->graph, expected.graph));
        EXPECT_TRUE(SamePixels(picture->legend, expected.legend));
        ASSERT_EQ(picture->rows.size(), expected.rows.size());
        for (std::size_t i = 0; i < picture->rows.size(); ++i) {
            EXPECT_EQ(picture->rows[i].cells, expected.rows[i].cells);
        }
        // After every step, even a full or plain render, the main renderer's bitmap width equals
        // the quick render's graph width.
        EXPECT_EQ(kept.Main().BitmapWidth(), freshQuick->graph.Width()) << "summaries see the view's size";
    }
    EXPECT_TRUE(ports.MessageTexts().empty());
}

}  // namespace
}  // namespace Brisol
