#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/BMPfileNameFix.h"
#include "app/BitmapMakingCondition.h"
#include "app/BmpSetSave.h"
#include "app/ViewSettings.h"
#include "platform/MemorySettingsStore.h"

namespace Brisol {
namespace {

using Settings = std::map<std::string, int>;

// A store holding `values` ("SECTION/KEY" -> value).
std::unique_ptr<MemorySettingsStore> StoreOf(const Settings& values)
{
    auto store = std::make_unique<MemorySettingsStore>();
    for (const auto& [name, value] : values) {
        const std::size_t slash = name.find('/');
        store->SetInt(name.substr(0, slash), name.substr(slash + 1), value);
    }
    return store;
}

TEST(BMPfileNameFix, NamesByStyleAndFormat)
{
    const struct {
        std::string path;
        int style;
        int format;
        std::string main;
        std::string legend;
    } cases[] = {
        {"/out/chart_M.png", 0, 2, "/out/chart.jpg", "/out/chart_L.jpg"},
        {"/out/chart.jpeg", 1, 0, "/out/chart_M.bmp", "/out/chart_C.bmp"},
        {"/out/chart_L.jpeg", 1, 0, "/out/chart_M.bmp", "/out/chart_C.bmp"},
        {"/out/chart.PnG", 0, 1, "/out/chart.PnG.png", "/out/chart.PnG_L.png"},
        {"map_x.bmp", 0, 0, "map_x.bmp", "map_x_L.bmp"},
        {"out.png", 0, 0, "out.bmp", "out_L.bmp"},
        {"out.png", 2, 1, "out.png", ""},
        {"out_s.Jpg", 2, 2, "out.jpg", ""},
        {"out", 0, 1, "out.png", "out_L.png"},
        {"out.png", 3, 1, "", ""},
        {"out.png", 0, 3, "", ""},
    };
    for (const auto& c : cases) {
        BMPfileNameFix names;
        names.nameStyle = c.style;
        EXPECT_EQ(names.MainName(c.path, c.format), c.main) << c.path << " " << c.style << " " << c.format;
        EXPECT_EQ(names.LegendName(c.path, c.format), c.legend) << c.path << " " << c.style << " " << c.format;
    }
}

TEST(BitmapMakingCondition, PixelSizeByPreset)
{
    const struct {
        int preset;
        int first, second, mode;
    } cases[] = {{0, 320, 240, 2}, {1, 640, 480, 2}, {2, 1280, 960, 2}, {3, 2400, 1800, 2}, {4, 4800, 3600, 2},
                 {5, 9600, 7200, 2}, {-1, 777, 777, 0}, {-2, 777, 777, 1}, {6, -5, -6, -7}, {-3, -5, -6, -7}};
    for (const auto& c : cases) {
        BitmapMakingCondition condition;
        condition.sizePreset = c.preset;
        condition.pixelCount = 777;
        int first = -5;
        int second = -6;
        int mode = -7;
        condition.GetPixelSize(first, second, mode);
        EXPECT_EQ(std::tie(first, second, mode), std::tie(c.first, c.second, c.mode)) << c.preset;
    }
}

TEST(BitmapConditionSettings, NoSettingsGiveMiddleAt3x3InPng)
{
    const Settings none;
    BitmapConditionSettings settings;
    settings.Read(*StoreOf(none));
    const BitmapMakingCondition& c = settings.current;
    EXPECT_EQ(c.sizePreset, 2);
    EXPECT_TRUE(c.antiAlias);
    EXPECT_EQ(c.overSampling, 3);
    EXPECT_EQ(c.reductionFilter, 0);
    EXPECT_EQ(c.fileFormat, 1);
    EXPECT_EQ(c.jpegQuality, 97);
    EXPECT_EQ(c.nameStyle, 0);
    EXPECT_EQ(c.pixelCount, 1000);
    EXPECT_EQ(c.gridLineRule, 0);
    EXPECT_EQ(c.lineMagnification, 1);
    EXPECT_EQ(c.attachPosition, 0);
}

TEST(BitmapConditionSettings, GridRuleIsStoredOneHigher)
{
    for (const auto& [stored, rule] : std::map<int, int>{{1, 0}, {2, 1}, {3, 2}, {0, 0}, {9, 0}}) {
        BitmapConditionSettings settings;
        const Settings values{{"GRID_BITMAPDEFILE/APPLY", stored}};
        settings.Read(*StoreOf(values));
        EXPECT_EQ(settings.current.gridLineRule, rule) << stored;
    }
    EXPECT_EQ(GridLineRuleToSetting(0), 1);
    EXPECT_EQ(GridLineRuleToSetting(1), 2);
    EXPECT_EQ(GridLineRuleToSetting(2), 3);
}

TEST(BitmapConditionSettings, ProgramDefaultAtStartAndWrittenBack)
{
    const Settings values{{"BITMAPDEFAULT/APPLY", 1}, {"BITMAPDEFAULT/FORM", 2}, {"BITMAPDEFAULT/EDGE_ENHANCE", 1},
                          {"GRID_BITMAPDEFILE/MAG", 4}};
    BitmapConditionSettings settings;
    settings.Read(*StoreOf(values));
    EXPECT_EQ(settings.current.overSampling, 2) << "the program default";
    EXPECT_EQ(settings.current.fileFormat, 1);
    EXPECT_EQ(settings.current.lineMagnification, 4);
    EXPECT_EQ(settings.savedDefault.fileFormat, 2);
    EXPECT_EQ(settings.savedDefault.reductionFilter, 0) << "the stored edge enhancement is not used";

    MemorySettingsStore written;
    settings.Write(written);
    BitmapConditionSettings again;
    again.Read(written);
    EXPECT_EQ(again.savedDefault.fileFormat, 2);
    EXPECT_TRUE(again.startFromProgramDefault);
    EXPECT_EQ(again.current.lineMagnification, 4);
    EXPECT_EQ(written.GetInt("BITMAPDEFAULT", "EDGE_ENHANCE", -1), 0);
    EXPECT_EQ(written.GetInt("GRID_BITMAPDEFILE", "APPLY", -1), 1);
}

TEST(BmpSetSave, OpensWithSnappedValues)
{
    const struct {
        int stored;
        int snapped;
    } qualities[] = {{97, 95}, {99, 100}, {80, 95}, {79, 40}, {100, 100}, {0, 40}};
    for (const auto& q : qualities) {
        EXPECT_EQ(BmpSetSave::SnapJpegQuality(q.stored), q.snapped) << q.stored;
    }
    BitmapMakingCondition stored;
    stored.overSampling = 5;
    stored.lineMagnification = 9;
    stored.attachPosition = 4;
    stored.sizePreset = -2;
    const BmpSetSave dialog(stored, true, false);
    EXPECT_EQ(dialog.Working().overSampling, 2);
    EXPECT_EQ(dialog.Working().lineMagnification, 5);
    EXPECT_EQ(dialog.Working().attachPosition, 0);
    EXPECT_EQ(dialog.Direct(), BmpSetSave::DirectChoice::Height);
    EXPECT_TRUE(dialog.PixelBoxEnabled());
    EXPECT_FALSE(dialog.UsedNextTime()) << "INDLG on";
}

TEST(BmpSetSave, ControlsAndClosing)
{
    BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
    dialog.SelectDirectPixelNumber();
    EXPECT_EQ(dialog.Working().sizePreset, -1);
    dialog.SelectHeight();
    dialog.SelectPreset(3);
    EXPECT_FALSE(dialog.PixelBoxEnabled());
    EXPECT_TRUE(dialog.SetPixelCount(60000));
    EXPECT_EQ(dialog.Working().pixelCount, 50000);
    EXPECT_FALSE(dialog.SetPixelCount(640));
    dialog.SetFormat(2);
    EXPECT_TRUE(dialog.QualityEnabled());
    dialog.SetJpegQuality(97);
    EXPECT_EQ(dialog.Working().jpegQuality, 95);
    dialog.SetGridLineRule(2);
    dialog.StepMagnification(-2);
    EXPECT_EQ(dialog.Working().lineMagnification, 1);
    dialog.StepMagnification(+2);
    EXPECT_EQ(dialog.Working().lineMagnification, 3);

    EXPECT_FALSE(dialog.CloseMainAndLegend(0)) << "the attach-position dialog was cancelled";
    EXPECT_EQ(dialog.Closed(), BmpSetSave::Close::None);
    dialog.CloseWith(BmpSetSave::Close::MainAndLegend);
    EXPECT_EQ(dialog.Closed(), BmpSetSave::Close::None) << "no legend frame: the position dialog must answer";
    EXPECT_TRUE(dialog.CloseMainAndLegend(7));
    EXPECT_EQ(dialog.Working().attachPosition, 7);

    BitmapConditionSettings settings;
    dialog.ApplyTo(settings);
    EXPECT_EQ(settings.current.sizePreset, 3);
    EXPECT_EQ(settings.savedDefault.fileFormat, 2);
    EXPECT_FALSE(settings.dialogFromProgramDefault);

    BmpSetSave framed(BitmapMakingCondition::ProgramDefault(), false, true);
    framed.SetUsedNextTime(false);
    framed.CloseWith(BmpSetSave::Close::MainAndLegend);
    EXPECT_EQ(framed.Working().attachPosition, 13);
    BitmapConditionSettings other;
    framed.ApplyTo(other);
    EXPECT_TRUE(other.dialogFromProgramDefault);
    EXPECT_EQ(other.savedDefault.sizePreset, 0) << "the saved default is kept";
}

TEST(ViewSettings, CodesRulesAndLuminance)
{
    const Settings none;
    ViewSettings view;
    view.Read(*StoreOf(none));
    EXPECT_EQ(view.LinePatternBaseSize(), 2.0);
    EXPECT_EQ(view.defaultLuminance, 100.0);
    EXPECT_EQ(view.screenBitmapWidth, 800);
    EXPECT_EQ(view.screenHeight, 500);
    const Settings odd{{"RENDERFORM/LINE_PATTERN_BASESIZE", 7}, {"MULTI_THREAD/CALC_THREAD_LIMIT", 0},
                       {"COLORSPACE/DEFAULT_LUMINANCE", 4}};
    view.Read(*StoreOf(odd));
    EXPECT_EQ(view.linePatternCode, 1);
    EXPECT_EQ(view.calcThreadLimit, 1);
    EXPECT_EQ(view.defaultLuminance, 1.0);
    for (const auto& [code, size] : std::map<int, double>{{-1, 0.5}, {0, 1.0}, {1, 2.0}, {2, 4.0}, {3, 8.0}}) {
        view.linePatternCode = code;
        EXPECT_EQ(view.LinePatternBaseSize(), size) << code;
    }
    EXPECT_EQ(ViewSettings::WorkerCountFor(4, 8), 8);
    EXPECT_EQ(ViewSettings::WorkerCountFor(2, 8), 7);
    EXPECT_EQ(ViewSettings::WorkerCountFor(3, 1), 1);
    EXPECT_EQ(ViewSettings::WorkerCountFor(2, 1), 1);
    EXPECT_EQ(ViewSettings::WorkerCountFor(1, 300), 1);
    EXPECT_EQ(ViewSettings::WorkerCountFor(4, 300), 256);
    EXPECT_EQ(ViewSettings::WorkerCountFor(9, 8), 0);
    EXPECT_EQ(SnapDefaultLuminance(4.99), 1.0);
    EXPECT_EQ(SnapDefaultLuminance(5.0), 100.0);
    EXPECT_EQ(SnapDefaultLuminance(50.0), 100.0);
}

}  // namespace
}  // namespace Brisol
