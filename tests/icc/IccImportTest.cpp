// The import record and the dialog's logic on installed and generated profiles: what the controls
// show, which items OK builds and what they hold, refusals and warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccpImportDlgLogic.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "tests/icc/IccTestProfiles.h"

namespace Brisol {
namespace {

using Id = IccpImportDlgLogic::ControlId;

void ExpectNear(const ColorTriple& actual, const ColorTriple& expected, double tolerance, const char* what = "")
{
    EXPECT_NEAR(actual.first, expected.first, tolerance) << what;
    EXPECT_NEAR(actual.second, expected.second, tolerance) << what;
    EXPECT_NEAR(actual.third, expected.third, tolerance) << what;
}

ColorTriple Chromaticity(const ColorTriple& v)
{
    const double sum = v.first + v.second + v.third;
    return {v.first / sum, v.second / sum, 0.0};
}

// One import as the command runs it: a reader on a profile, the default options and the dialog.
class Import {
public:
    explicit Import(const std::vector<std::uint8_t>& bytes, const std::string& name = "test.icc")
    {
        SetUiLanguageOverride(UiLanguage::English);
        std::string reason;
        opened = reader.OpenBytes(bytes, reason);
        options.name = name;
    }
    ~Import() { SetUiLanguageOverride(std::nullopt); }

    RecordingPorts ports;
    GetGamutDataOfIccProfile reader;
    IccImportOptions options;
    ChromaticityFigure figure;
    IccpImportDlgLogic logic{&options, &figure, &reader};
    bool opened = false;
};

std::vector<std::uint8_t> SystemSrgb()
{
    return test::ReadFileBytes(test::kSystemSrgbPath);
}

TEST(IccImport, SystemSrgbDefaults)
{
    Import import(SystemSrgb(), "sRGB.icc");
    ASSERT_TRUE(import.logic.Initialize());
    EXPECT_TRUE(import.ports.MessageTexts().empty());
    const IccpImportDlgLogic& logic = import.logic;
    EXPECT_TRUE(logic.Control(Id::kCheckRgbwBlack).checked);
    EXPECT_TRUE(logic.Control(Id::kCheckGamutBlack).checked);
    EXPECT_EQ(logic.Control(Id::kCheckRgbwBlack).text, LoadResString(399));
    EXPECT_TRUE(logic.Control(Id::kRadioSampling120).checked);
    EXPECT_TRUE(logic.Control(Id::kRadioTrialUsual).checked);
    EXPECT_FALSE(logic.Control(Id::kStaticLabNote).visible);
    EXPECT_EQ(logic.Control(Id::kFirstValueEdit).text, "0.435852");
    EXPECT_EQ(logic.Title(), "sRGB.icc");
    EXPECT_EQ(logic.Control(Id::kGroupRgbw).text, "white point and primary colors  (RGBW Item)");

    EXPECT_TRUE(import.logic.OnOk().empty());
    ASSERT_NE(import.options.rgbwItem, nullptr);
    ASSERT_NE(import.options.multipointItem, nullptr);
    EXPECT_EQ(import.options.transformationItem, nullptr);
    const RGBW_PlotData& rgbw = *import.options.rgbwItem;
    EXPECT_EQ(rgbw.name, "Real: sRGB.icc: luminance=1.000000");
    EXPECT_EQ(rgbw.scaleType, kScaleXyz);
    EXPECT_FALSE(rgbw.lineShown);
    EXPECT_EQ(rgbw.legendText,
              "Black-point-scaling was applied BK= 0.0033570000000000002 0.0034789999999999999 0.002869");
    ExpectNear(Chromaticity(rgbw.triples[RGBW_PlotData::kRed]), {0.64, 0.33, 0}, 1e-4, "red");
    ExpectNear(Chromaticity(rgbw.triples[RGBW_PlotData::kGreen]), {0.30, 0.60, 0}, 1e-4, "green");
    ExpectNear(Chromaticity(rgbw.triples[RGBW_PlotData::kBlue]), {0.15, 0.06, 0}, 1e-4, "blue");
    ExpectNear(rgbw.triples[RGBW_PlotData::kWhite], import.logic.data.mediaWhite, 0.0, "white");
    const Multipoint_PlotData& gamut = *import.options.multipointItem;
    EXPECT_TRUE(gamut.closed);
    EXPECT_EQ(gamut.dataForm, MultipointDataForm::Point3D);
    EXPECT_EQ(gamut.points.size(), 120u);
    EXPECT_EQ(gamut.scaleType, kScaleLab);
    EXPECT_EQ(gamut.relativeBase.labBaseKind, RelativeSystemBase::kLabDval);
    EXPECT_NEAR(gamut.relativeBase.whiteY, 1.0, 1e-6);
    EXPECT_EQ(gamut.name, "Real: sRGB.icc: luminance=1.000000");
    EXPECT_FALSE(import.logic.IsBusy());
}

TEST(IccImport, CopyPutsTheHeaderRowsOnTheClipboard)
{
    Import import(test::ReadFileBytes(test::kColordSrgbPath));
    ASSERT_TRUE(import.logic.Initialize());
    import.logic.OnClicked(Id::kButtonCopy);
    const std::string text = import.ports.Clipboard().value_or("");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    EXPECT_EQ(text, import.logic.CopyText());
}

// The header's size is an unsigned 32-bit number: a crafted one of 2^31 or more is listed as the
// header holds it, not as a negative number.
TEST(IccImport, TheDialogListsTheHeadersSizeUnsigned)
{
    const struct {
        std::uint32_t size;
        const char* shown;
    } cases[] = {{0x7FFFFFFFu, "2147483647"}, {0x80000000u, "2147483648"}, {0xFFFFFFFFu, "4294967295"}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = test::MakeIccProfile(test::MatrixDisplay());
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[i] = static_cast<std::uint8_t>(c.size >> (24 - 8 * i));
        }
        Import import(bytes);
        ASSERT_TRUE(import.opened) << c.shown;
        ASSERT_TRUE(import.logic.Initialize()) << c.shown;
        ASSERT_FALSE(import.logic.HeaderRows().empty());
        EXPECT_EQ(import.logic.HeaderRows()[0], (IccHeaderRow{"Profile Size", c.shown}));
        EXPECT_TRUE(import.logic.CopyText().starts_with("Profile Size\t" + std::string(c.shown) + "\n"));
    }
}

TEST(IccImport, BlackPointDisplayWithTheBlackModel)
{
    Import import(test::MakeIccProfile(test::MatrixDisplayWithBlackPoint()));
    ASSERT_TRUE(import.logic.Initialize());
    import.logic.OnClicked(Id::kRadioD50);  // the tags' values as they stand
    const IccpImportData& data = import.logic.data;
    ASSERT_TRUE(data.hasBlackData);
    EXPECT_TRUE(import.logic.Control(Id::kRadioBlackModel).checked);
    EXPECT_FALSE(import.logic.Control(Id::kCheckRgbwBlack).enabled);
    EXPECT_FALSE(import.options.simpleModel);
    EXPECT_EQ(import.logic.Control(Id::kGroupRgbw).text,
              "white point and primary colors (RGBW + Data Transformation Item)");
    EXPECT_TRUE(import.logic.OnOk().empty());
    ASSERT_NE(import.options.rgbwItem, nullptr);
    ASSERT_NE(import.options.transformationItem, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectNear(import.options.rgbwItem->triples[i], data.colorants[i], 1e-12, "primaries unchanged");
    }
    const RGBW_ExtendData& transformation = *import.options.transformationItem;
    EXPECT_FALSE(transformation.adaptationOn);
    EXPECT_TRUE(transformation.blackCorrectionOn);
    EXPECT_EQ(transformation.blackMode, static_cast<int>(BlackCorrectionMode::BLACK_CNT_WHITE));
    EXPECT_EQ(transformation.blackValueForm, BlackValueForm::BLACK_VAL_XYZ);
    ExpectNear(transformation.blackXyz, data.blackPoint, 1e-12, "black of the transformation");
    ExpectNear(data.blackPoint, {0.01, 0.0104, 0.0086}, 1e-4);
}

TEST(IccImport, RealBlackOfTheTransformationIsSeenUnderTheDisplaysOwnWhite)
{
    // A D65 display whose black point is neutral in PCS (D50) terms: with real chromaticity the
    // black is adapted back to D65 like the primaries, so it stays neutral under the display's white,
    // and takes the luminance like every real value.
    Import import(test::MakeIccProfile(test::MatrixDisplayD65WithGreyBlackPoint()));
    ASSERT_TRUE(import.logic.Initialize());
    EXPECT_TRUE(import.options.realChromaticity);
    EXPECT_NEAR(import.options.luminance, 80.0, 1e-3);
    import.logic.OnClicked(Id::kCheckCreateGamut);
    EXPECT_TRUE(import.logic.OnOk().empty());
    ASSERT_NE(import.options.rgbwItem, nullptr);
    ASSERT_NE(import.options.transformationItem, nullptr);
    const RGBW_PlotData& rgbw = *import.options.rgbwItem;
    ExpectNear(rgbw.triples[RGBW_PlotData::kWhite], {80 * 0.9505, 80 * 1.0, 80 * 1.089}, 2e-3, "white");
    ExpectNear(Chromaticity(rgbw.triples[RGBW_PlotData::kRed]), {0.64, 0.33, 0}, 1e-4, "red");
    const RGBW_ExtendData& transformation = *import.options.transformationItem;
    EXPECT_TRUE(transformation.blackCorrectionOn);
    ExpectNear(transformation.blackXyz, {80 * 0.05 * 0.9505, 80 * 0.05, 80 * 0.05 * 1.089}, 2e-3, "black");
}

TEST(IccImport, BlackPointDisplayWithTheSimpleModelAddsTheBlack)
{
    Import import(test::MakeIccProfile(test::MatrixDisplayWithBlackPoint()));
    ASSERT_TRUE(import.logic.Initialize());
    import.logic.OnClicked(Id::kRadioD50);
    import.logic.OnClicked(Id::kRadioSimpleModel);
    EXPECT_TRUE(import.options.simpleModel);
    EXPECT_TRUE(import.logic.Control(Id::kCheckRgbwBlack).enabled);
    EXPECT_FALSE(import.logic.Control(Id::kCheckRgbwBlack).checked);
    import.logic.OnClicked(Id::kCheckCreateGamut);
    EXPECT_TRUE(import.logic.OnOk().empty());
    EXPECT_EQ(import.options.transformationItem, nullptr);
    EXPECT_EQ(import.options.multipointItem, nullptr);
    const IccpImportData& data = import.logic.data;
    const ColorTriple& k = data.blackSelect.k;
    const ColorTriple& black = data.blackPoint;
    const ColorTriple& white = data.mediaWhite;
    EXPECT_NEAR(k.second, 1.0 - black.second / white.second, 1e-15);
    for (std::size_t i = 0; i < 3; ++i) {
        const ColorTriple& p = data.colorants[i];
        ExpectNear(import.options.rgbwItem->triples[i],
                   {k.first * p.first + black.first, k.second * p.second + black.second,
                    k.third * p.third + black.third},
                   1e-12, "k P + black");
    }
    EXPECT_EQ(import.options.rgbwItem->legendText, "-");
}

TEST(IccImport, LuminanceTagScalesXyzButNotRelativeOutput)
{
    for (int output : {kScaleXyz, kScaleLch}) {
        SCOPED_TRACE(output);
        Import import(test::MakeIccProfile(test::MatrixDisplayWithLuminance(80.0)));
        ASSERT_TRUE(import.logic.Initialize());
        EXPECT_NEAR(import.options.luminance, 80.0, 1e-3);
        import.logic.OnClicked(output == kScaleXyz ? Id::kRadioOutputXyz : Id::kRadioOutputLch);
        import.logic.OnClicked(Id::kRadioSampling40);
        import.logic.OnClicked(Id::kRadioTrialSmall);
        EXPECT_TRUE(import.logic.OnOk().empty());
        ASSERT_NE(import.options.multipointItem, nullptr);
        const Multipoint_PlotData& gamut = *import.options.multipointItem;
        const double factor = import.logic.data.luminanceFactor;
        EXPECT_NEAR(factor, 80.0, 1e-3);
        EXPECT_NEAR(gamut.relativeBase.whiteY, 80.0 * import.logic.data.profileWhite.second, 1e-9);
        EXPECT_NE(gamut.name.find(": luminance=80.0"), std::string::npos) << gamut.name;
        double largestFirst = 0.0;
        for (const MultipointPoint& p : gamut.points) {
            largestFirst = std::max(largestFirst, p.s[0]);
        }
        if (output == kScaleXyz) {
            EXPECT_GT(largestFirst, 10.0);  // XYZ times 80
        } else {
            EXPECT_LE(largestFirst, 100.01);  // L* unscaled
        }
    }
}

TEST(IccImport, PrinterPaperWhiteTakesTheEnteredLuminance)
{
    Import import(test::MakeIccProfile(test::MatrixPrinterPaperWhite()));
    ASSERT_TRUE(import.logic.Initialize());
    const IccpImportDlgLogic& logic = import.logic;
    EXPECT_FALSE(import.logic.data.hasBlackData);
    for (int id : {Id::kCheckRgbwBlack, Id::kGroupBlack, Id::kRadioSimpleModel, Id::kRadioBlackModel}) {
        EXPECT_FALSE(logic.Control(id).visible) << id;
    }
    EXPECT_TRUE(logic.Control(Id::kEditLuminance).visible);
    EXPECT_TRUE(logic.Control(Id::kEditIlluminance).visible);
    EXPECT_EQ(logic.Control(Id::kStaticLuminance).text, LoadResString(163));
    EXPECT_FALSE(logic.Control(Id::kCheckGamutBlack).enabled);
    EXPECT_EQ(logic.Control(Id::kGroupRgbw).text, LoadResString(165));
    import.logic.OnLuminanceEdited(100.0);
    EXPECT_NEAR(import.options.illuminance, 100.0 * std::numbers::pi, 1e-9);
    import.logic.OnIlluminanceEdited(314.0);
    EXPECT_NEAR(import.options.luminance, 314.0 / std::numbers::pi, 1e-9);
    import.logic.OnLuminanceEdited(100.0);
    import.logic.OnClicked(Id::kCheckCreateGamut);
    EXPECT_TRUE(import.logic.OnOk().empty());
    EXPECT_NEAR(import.logic.data.mediaWhite.second, 0.899993896, 1e-9);
    EXPECT_NEAR(import.logic.data.luminanceFactor, 111.1119, 1e-4);
    ASSERT_NE(import.options.rgbwItem, nullptr);
    EXPECT_NEAR(import.options.rgbwItem->triples[RGBW_PlotData::kWhite].second, 100.0, 1e-9);
    EXPECT_EQ(import.options.rgbwItem->name, "Real: test.icc: luminance=100.000000");
}

TEST(IccImport, BlackAboveWhiteIsNotScaled)
{
    Import import(test::MakeIccProfile(test::MatrixDisplayBlackAboveWhite()));
    ASSERT_TRUE(import.logic.Initialize());
    import.logic.OnClicked(Id::kRadioD50);
    import.logic.OnClicked(Id::kCheckCreateGamut);
    const std::vector<std::string> messages = import.logic.OnOk();
    EXPECT_EQ(messages, std::vector<std::string>{IccpImportData::kBlackNotScaledText});
    ASSERT_NE(import.options.rgbwItem, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectNear(import.options.rgbwItem->triples[i], import.logic.data.colorants[i], 1e-12, "unscaled");
    }
    EXPECT_EQ(import.options.rgbwItem->legendText, "-");
}

TEST(IccImport, RefusedProfilesCreateNothing)
{
    struct Case {
        const char* name;
        test::IccFixture fixture;
        std::string message;
    };
    const std::vector<Case> cases{
        {"scanner", test::MatrixScanner(), LoadResString(177) + "InputClass"},
        {"cmyk", test::CmykPrinter(), LoadResString(177) + "CmykData"},
        {"no white, no chad", test::MatrixDisplayWithoutWhiteOrChad(), IccpImportData::kNoAdaptationText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Import import(test::MakeIccProfile(c.fixture));
        ASSERT_TRUE(import.opened);
        EXPECT_FALSE(import.logic.Initialize());
        EXPECT_EQ(import.ports.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(import.options.rgbwItem, nullptr);
        EXPECT_EQ(import.options.multipointItem, nullptr);
    }
}

TEST(IccImport, MissingWhiteOrLoopBackAsksWhetherToGoOn)
{
    for (const test::IccFixture& fixture : {test::MatrixDisplayChadWithoutWhite(), test::LabLutInputOnly()}) {
        for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}) {
            Import import(test::MakeIccProfile(fixture));
            import.ports.QueueAnswer(answer);
            EXPECT_EQ(import.logic.Initialize(), answer == MessageAnswer::Yes);
            const auto messages = import.ports.Messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, LoadResString(158));
            EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
        }
    }
    Import inputOnly(test::MakeIccProfile(test::LabLutInputOnly()));
    inputOnly.ports.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(inputOnly.logic.Initialize());
    EXPECT_FALSE(inputOnly.options.transformReady);
    EXPECT_FALSE(inputOnly.logic.Control(Id::kCheckCreateGamut).checked);
    EXPECT_FALSE(inputOnly.logic.Control(Id::kCheckCreateGamut).enabled);
}

TEST(IccImport, LabLutWarnsAboutTheBlackAndShowsTheNote)
{
    for (const test::IccFixture& fixture : {test::LabLutDisplay(), test::LabLutPrinterWithGamutTag()}) {
        Import import(test::MakeIccProfile(fixture));
        ASSERT_TRUE(import.logic.Initialize());
        EXPECT_EQ(import.ports.MessageTexts(),
                  std::vector<std::string>{
                      "Note: The LUT  Black of this ICC Profile, the possibility of saturation is seen."});
        EXPECT_TRUE(import.logic.Control(Id::kStaticLabNote).visible);
        import.logic.OnClicked(Id::kRadioSampling40);
        import.logic.OnClicked(Id::kRadioTrialSmall);
        EXPECT_TRUE(import.logic.OnOk().empty());
        ASSERT_NE(import.options.multipointItem, nullptr);
        EXPECT_EQ(import.options.multipointItem->points.size(), 40u);
    }
}

TEST(IccImport, TheXyRadioSearchesTheGamutInCie1931xy)
{
    std::vector<std::vector<MultipointPoint>> gamuts;
    for (const Id search : {Id::kRadioSearchLab, Id::kRadioSearchXy}) {
        Import import(SystemSrgb());
        ASSERT_TRUE(import.logic.Initialize());
        import.logic.OnClicked(Id::kRadioSampling40);
        import.logic.OnClicked(Id::kRadioTrialSmall);
        import.logic.OnClicked(Id::kRadioOutputXyz);
        import.logic.OnClicked(search);
        const bool xy = search == Id::kRadioSearchXy;
        EXPECT_EQ(import.options.searchSystem, xy ? 0 : kScaleLab);
        EXPECT_EQ(import.logic.Control(Id::kRadioSearchXy).checked, xy);
        EXPECT_EQ(import.logic.Control(Id::kRadioSearchLab).checked, !xy);
        EXPECT_TRUE(import.logic.OnOk().empty());
        ASSERT_NE(import.options.multipointItem, nullptr);
        gamuts.push_back(import.options.multipointItem->points);
        EXPECT_EQ(gamuts.back().size(), 40u);
    }
    // The same draws scored by x,y distance keep other colours than by chroma.
    EXPECT_NE(gamuts[0], gamuts[1]);
}

TEST(IccImport, OkWithBothItemChecksOffBuildsNothing)
{
    Import import(SystemSrgb());
    ASSERT_TRUE(import.logic.Initialize());
    import.logic.OnClicked(Id::kCheckCreateRgbw);
    import.logic.OnClicked(Id::kCheckCreateGamut);
    EXPECT_FALSE(import.logic.Control(Id::kCheckSetRgb).enabled);
    EXPECT_FALSE(import.logic.Control(Id::kRadioSampling40).enabled);
    EXPECT_TRUE(import.logic.OnOk().empty());
    EXPECT_EQ(import.options.rgbwItem, nullptr);
    EXPECT_EQ(import.options.multipointItem, nullptr);
    EXPECT_EQ(import.options.transformationItem, nullptr);
}

TEST(IccImport, MissingPartsEndAsCancel)
{
    RecordingPorts ports;
    GetGamutDataOfIccProfile reader;
    IccImportOptions options;
    ChromaticityFigure figure;
    EXPECT_FALSE(IccpImportDlgLogic(nullptr, &figure, &reader).Initialize());
    EXPECT_FALSE(IccpImportDlgLogic(&options, nullptr, &reader).Initialize());
    EXPECT_FALSE(IccpImportDlgLogic(&options, &figure, nullptr).Initialize());
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST(IccImport, ItemsOfBothSrgbProfilesSaveAndLoadBackEqual)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velkora_icc_import_test";
    std::filesystem::create_directories(dir);
    for (const char* path : {test::kSystemSrgbPath, test::kColordSrgbPath}) {
        SCOPED_TRACE(path);
        Import import(test::ReadFileBytes(path), "sRGB.icc");
        ASSERT_TRUE(import.logic.Initialize());
        import.logic.OnClicked(Id::kRadioSampling40);
        import.logic.OnClicked(Id::kRadioTrialSmall);
        EXPECT_TRUE(import.logic.OnOk().empty());
        ChromaticityFigure saved;
        ASSERT_TRUE(saved.InsertItem(std::move(import.options.rgbwItem), 0));
        ASSERT_TRUE(saved.InsertItem(std::move(import.options.multipointItem), 0));
        const std::string file = (dir / "import.vkd").string();
        ASSERT_TRUE(saved.SaveText(file, nullptr, false));
        ChromaticityFigure loaded;
        ASSERT_TRUE(loaded.LoadText(file, true));
        std::string before;
        std::string after;
        saved.WriteText(before, nullptr);
        loaded.WriteText(after, nullptr);
        EXPECT_EQ(before, after);
        EXPECT_NE(after.find("Real: sRGB.icc: luminance="), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Brisol
