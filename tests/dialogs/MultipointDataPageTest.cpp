// The Multipoint data page's decisions: the storage and display slots of each input system, the
// data form from "Option" and its radios, a change of the input system (with the spectrum
// question), the settings button, the scale information and the sheet title's warning.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using L = CMultipointDataDlgLogic;
using F = MultipointDataForm;
using A = MultipointAddOption;

// The diagram file that Open loads only when a test passes withDiagram, and only then is it linked
// into shared.diagram; the directory comes from the VELKORA_TEST_DATA_DIR build definition.
const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// Builds an item whose stored and working scale types are equal, so no test begins mid-change, and
// whose id is 3 to match the "No.3" caption that Open sets. ResetNullValues runs last, so it sees
// the type and form given here. The item is on the heap, so a test can alter it after one Open and
// then open it again.
std::unique_ptr<Multipoint_PlotData> MakeItem(int type, F form, const std::vector<MultipointPoint>& points = {})
{
    auto made = std::make_unique<Multipoint_PlotData>();
    Multipoint_PlotData& item = *made;
    item.staticId = 3;
    item.scaleType = type;
    item.workingScaleType = type;
    item.dataForm = form;
    item.points = points;
    item.ResetNullValues();
    return made;
}

// Sets only the listed slots and leaves every other slot at MultipointPoint's default. For
// example, Slots({{4, 20}}) gives slot 4 the value 20. The slot index is not checked here.
MultipointPoint Slots(std::initializer_list<std::pair<int, double>> values)
{
    MultipointPoint point;
    for (const auto& [slot, value] : values) {
        point.s[static_cast<std::size_t>(slot)] = value;
    }
    return point;
}

// Each Open replaces page, so the reference an earlier Open returned then points at a destroyed
// page. Every test uses each reference only before its next Open.
class MultipointPageTest : public testing::Test {
protected:
    L& Open(const Multipoint_PlotData& item, bool withDiagram = false)
    {
        if (withDiagram) {
            // The figure must load before the page is built, so that shared.diagram points at a
            // loaded figure when Initialize runs.
            EXPECT_TRUE(diagram.LoadText(kExample, true));
            shared.diagram = &diagram;
        }
        // The caption is set after construction and before Initialize, because the sheet title
        // checked in the Lab test starts with this caption.
        page = std::make_unique<L>(item, shared, nested);
        page->sheetCaption = "Multipoint Item Data No.3";
        page->Initialize();
        return *page;
    }

    // Reads the table the page shows. Column 0 is the row number, so the first value of a point is
    // in column 1.
    double Cell(int row, int column) const { return page->TableEditor().Table().Cell(row, column); }

    // Records the messages, status texts and clipboard that the tests check, and queues the
    // answers given to questions. The page is never handed this object, yet its output appears
    // here.
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ItemSheetShared shared;
    // Supplies what each nested dialog returns (stdXyz, whitePosition, pasteLayout, ok, missing)
    // and records how it was called.
    FakeNestedDialogs nested;
    std::unique_ptr<L> page;
};

TEST_F(MultipointPageTest, XyzValuesAreShownFromTheirSlotsAndGoBackOnOk)
{
    L& xyz = Open(*MakeItem(kScaleXyz, F::Point3D, {Slots({{4, 20}, {5, 30}, {6, 40}})}));
    EXPECT_EQ(Cell(0, 1), 20);
    EXPECT_EQ(Cell(0, 2), 30);
    EXPECT_EQ(Cell(0, 3), 40);
    // Reloads that read the table back (as every option or spacing change does) keep Y and Z.
    xyz.OnDoubleSpace(true);
    xyz.OnOption(true);
    xyz.OnOption(false);
    xyz.OkStep();
    const MultipointPoint& point = xyz.Item().points.at(0);
    EXPECT_EQ(point.s[4], 20);
    EXPECT_EQ(point.s[5], 30);
    EXPECT_EQ(point.s[6], 40);
    // Slots 4 to 6 are the storage of XYZ, and the table's columns 1 to 3 show them. OK must write
    // them back there and leave the system unchanged.
    EXPECT_EQ(xyz.Item().workingScaleType, kScaleXyz);
}

TEST_F(MultipointPageTest, SpectraWithTheirOwnWavelengthsShowThemAndKeepThemOnOk)
{
    // Wavelengths in slot 4 and intensities in slot 5; slots 0 and 1 hold an older display copy.
    auto item = MakeItem(kScaleSpectrum, F::Point2D,
                         {Slots({{0, 1}, {1, 0.9}, {4, 455}, {5, 0.25}}), Slots({{0, 2}, {1, 0.8}, {4, 612.5}, {5, 0.75}})});
    // With wavelengthPairs set, the table shows slots 4 and 5. That is why the cells below read
    // 455 and not the 1 held in slot 0.
    item->relativeBase.wavelengthPairs = true;
    L& spectrum = Open(*item);
    EXPECT_EQ(Cell(0, 1), 455);
    EXPECT_EQ(Cell(0, 2), 0.25);
    EXPECT_EQ(Cell(1, 1), 612.5);
    EXPECT_EQ(Cell(1, 2), 0.75);
    spectrum.OnDoubleSpace(true);
    spectrum.OkStep();
    // A default target shows that WriteBack fills the points from the page itself, not from what
    // the target already held.
    Multipoint_PlotData target;
    spectrum.WriteBack(target, shared);
    ASSERT_EQ(target.points.size(), 2U);
    EXPECT_EQ(target.points[0].s[4], 455);
    EXPECT_EQ(target.points[0].s[5], 0.25);
    EXPECT_EQ(target.points[1].s[4], 612.5);
    EXPECT_EQ(target.points[1].s[5], 0.75);
}

TEST_F(MultipointPageTest, CctPointsGetTheWhiteInTheirLastSlotsOnOk)
{
    // For this system, slot 2 is shown in column 1 and slot 4 in column 2. So Cell(1, 1) is the
    // second point's 6500 and Cell(0, 2) is the first point's 0.001.
    L& cct = Open(*MakeItem(kScaleCct1960, F::Point2D, {Slots({{2, 5000}, {4, 0.001}}), Slots({{2, 6500}, {4, 0}})}));
    EXPECT_EQ(Cell(1, 1), 6500);
    EXPECT_EQ(Cell(0, 2), 0.001);
    // OkStep writes 1/3 into slots 5 and 6 of every point and keeps slots 2 and 4 as entered.
    cct.OkStep();
    Multipoint_PlotData target;
    cct.WriteBack(target, shared);
    ASSERT_EQ(target.points.size(), 2U);
    for (const MultipointPoint& point : target.points) {
        EXPECT_DOUBLE_EQ(point.s[5], 1.0 / 3.0);
        EXPECT_DOUBLE_EQ(point.s[6], 1.0 / 3.0);
    }
    EXPECT_EQ(target.points[0].s[2], 5000);
    EXPECT_EQ(target.points[0].s[4], 0.001);
}

TEST_F(MultipointPageTest, DominantWavelengthTakesItsWhiteFromTheFirstPoint)
{
    L& dominant = Open(*MakeItem(kScaleDominantWavelength, F::Point2D, {Slots({{2, 520}, {4, 50}, {5, 0.31}, {6, 0.32}})}));
    // The white comes from slots 5 and 6 of the first point. ShowScaleInfo prints it with four
    // decimals, so 0.31 appears as 0.3100.
    EXPECT_DOUBLE_EQ(dominant.WhiteX(), 0.31);
    EXPECT_NE(dominant.ShowScaleInfo().find("wx=0.3100 ,\n wy=0.3200"), std::string::npos);
    // With no point to take a white from, the text shows wx=0.3333.
    L& empty = Open(*MakeItem(kScaleDominantWavelength, F::Point2D));
    EXPECT_NE(empty.ShowScaleInfo().find("wx=0.3333"), std::string::npos) << empty.ShowScaleInfo();
}

TEST_F(MultipointPageTest, APageNeverShownReturnsTheItemUnchanged)
{
    const auto item = MakeItem(kScaleXyz, F::Point3D, {Slots({{0, 1}, {4, 20}, {5, 30}, {6, 40}})});
    // The page is built directly and Initialize never runs. OkStep and WriteBack must then give
    // back the item's points and type untouched.
    L never(*item, shared, nested);
    never.OkStep();
    Multipoint_PlotData target;
    never.WriteBack(target, shared);
    EXPECT_EQ(target.points, item->points);
    EXPECT_EQ(target.scaleType, item->scaleType);
}

TEST_F(MultipointPageTest, OptionAndRadiosGiveTheDataForm)
{
    struct Case {
        int type;
        int radio;
        F form;
        A add;
        bool option;
    };
    // Each case turns Option on and then picks one radio. An ellipse asked for on XYZ yields
    // Point3D with Option unchecked, although addOption keeps Ellipse. The spectrum case keeps
    // Point2D and NoEffect while Option stays checked.
    const Case cases[] = {
        {kScaleXy, L::kEllipse, F::Point2DEllipse, A::Ellipse, true},
        {kScaleXy, L::kSize, F::Point2DValue, A::MarkSize, true},
        {kScaleCct1960, L::kEllipse, F::Point2DValue, A::NoEffect, true},
        {kScaleXyz, L::kEllipse, F::Point3D, A::Ellipse, false},
        {kScaleXyz, L::kSize, F::Point3DValue, A::MarkSize, true},
        {kScaleSpectrum, L::kSize, F::Point2D, A::NoEffect, true},
    };
    for (const Case& c : cases) {
        L& page = Open(*MakeItem(c.type, c.type == kScaleXyz ? F::Point3D : F::Point2D));
        page.OnOption(true);
        page.OnRadio(c.radio);
        EXPECT_EQ(page.Item().dataForm, c.form) << c.type << " " << c.radio;
        EXPECT_EQ(page.Item().addOption, c.add) << c.type << " " << c.radio;
        EXPECT_EQ(page.State(L::kOption).checked, c.option) << c.type << " " << c.radio;
    }
    // Once Option is on, Size is enabled for every listed type and Opacity for none. Ellipse is
    // enabled only for types up to 2 and for 10, 11, 15, 16 and 20.
    for (const int type : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 20}) {
        L& page = Open(*MakeItem(type, F::Point2D));
        page.OnOption(true);
        const bool allowed = type <= 2 || type == 10 || type == 11 || type == 15 || type == 16 || type == 20;
        EXPECT_EQ(page.State(L::kEllipse).enabled, allowed) << type;
        EXPECT_FALSE(page.State(L::kOpacity).enabled);
        EXPECT_TRUE(page.State(L::kSize).enabled);
    }
    // With Option left off, both Size and Ellipse stay disabled.
    L& off = Open(*MakeItem(kScaleXy, F::Point2D));
    EXPECT_FALSE(off.State(L::kSize).enabled);
    EXPECT_FALSE(off.State(L::kEllipse).enabled);
}

TEST_F(MultipointPageTest, AnEllipseItemChangedToXyzLosesItsOption)
{
    L& page = Open(*MakeItem(kScaleXy, F::Point2DEllipse, {Slots({{0, 0.3}, {1, 0.4}, {2, 0.01}})}));
    EXPECT_TRUE(page.State(L::kOption).checked);
    EXPECT_TRUE(page.State(L::kEllipse).checked);
    // List position 3 gives XYZ. The option is dropped and the form becomes Point3D, but addOption
    // keeps Ellipse and the first three slots of the default point become -1.
    page.OnScaleSelChange(3);
    EXPECT_EQ(page.Item().scaleType, kScaleXyz);
    EXPECT_FALSE(page.State(L::kOption).checked);
    EXPECT_EQ(page.Item().dataForm, F::Point3D);
    EXPECT_EQ(page.Item().addOption, A::Ellipse);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(page.Item().defaultPoint.s[static_cast<std::size_t>(k)], -1.0);
    }
    // The column titles follow the new system at once, while the points keep the form they were
    // read with.
    EXPECT_EQ(page.TableEditor().Columns()[3].title, "Z");
    // The read-back maps the columns by the form the table was filled with: the third value stays.
    EXPECT_EQ(page.Item().points.at(0).s[2], 0.01);
}

TEST_F(MultipointPageTest, CancelAtTheSpectrumQuestionKeepsTheSystem)
{
    L& page = Open(*MakeItem(kScaleUvPrime, F::Point2D, {Slots({{0, 0.2}, {1, 0.45}})}));
    const auto before = page.Item().points;
    // The answer is queued before the change, so the one question the change at list position 12
    // asks is answered Cancel.
    ports.QueueAnswer(MessageAnswer::Cancel);
    page.OnScaleSelChange(12);
    ASSERT_EQ(ports.Messages().size(), 1U);
    EXPECT_EQ(ports.Messages()[0].text, LoadResString(518));
    EXPECT_EQ(page.Item().scaleType, kScaleUvPrime);
    // Cancel restores everything: the list position 2 of the old system, the points, and the u'
    // title of column 1.
    EXPECT_EQ(page.SystemListPosition(), 2);
    EXPECT_EQ(page.Item().points, before);
    EXPECT_EQ(page.TableEditor().Columns()[1].title, "u'");
}

TEST_F(MultipointPageTest, TheXyzSettingsDialogExcludesTheLabBaseWhenItApplies)
{
    L& page = Open(*MakeItem(kScaleXyz, F::Point3D));
    EXPECT_EQ(page.State(L::kScaleEdit).text, "L*a*b* XYZ");
    // The dialog returns the white 95.047 100 108.883 with mode 2. After it the Lab base kind is
    // kLabExclude, the values apply as DValue, and the scale information lists the white.
    nested.stdXyz = {{95.047, 100, 108.883}, 2, false};
    page.OnScaleEdit();
    EXPECT_EQ(page.Item().relativeBase.labBaseKind, RelativeSystemBase::kLabExclude);
    EXPECT_EQ(page.Item().xyzStdValApply, XyzStdValApply::DValue);
    EXPECT_EQ(page.ShowScaleInfo(), "Tristimulus\n \nNormal=\n95.047 100 108.883\n");

    L& plain = Open(*MakeItem(kScaleXyz, F::Point3D));
    // Only the mode changes, to 0. The other stdXyz values stay from the first half, and the base
    // kind becomes kLabDval instead.
    nested.stdXyz.mode = 0;
    plain.OnScaleEdit();
    EXPECT_EQ(plain.Item().relativeBase.labBaseKind, RelativeSystemBase::kLabDval);
}

TEST_F(MultipointPageTest, TheSettingsButtonIsGreyedWithoutItsDialogAndHiddenWithoutSettings)
{
    struct Case {
        int type;
        NestedDialog dialog;
        const char* caption;
    };
    const Case cases[] = {{kScaleXyz, NestedDialog::MultiStdXyz, "L*a*b* XYZ"},
                          {kScaleLab, NestedDialog::ItemLabSet, "L*a*b* setting"},
                          {kScaleHsvCone, NestedDialog::ItemLabSet, "HSV setting"},
                          {kScaleRgbLevel, NestedDialog::RgbDataSet, "PrimaryColor"},
                          {kScaleSpectrum, NestedDialog::SpectrumProp, "SpectrumForm"},
                          {kScaleDominantWavelength, NestedDialog::DominantWlWhite, "White point"}};
    for (const Case& c : cases) {
        // The missing set is cleared at the start of each case, because the previous case inserted
        // its dialog into it.
        nested.missing.clear();
        EXPECT_TRUE(Open(*MakeItem(c.type, F::Point2D)).State(L::kScaleEdit).enabled) << c.type;
        // When the button's dialog is missing, the button stays visible with its caption and is
        // only greyed.
        nested.missing.insert(c.dialog);
        const PageControlState state = Open(*MakeItem(c.type, F::Point2D)).State(L::kScaleEdit);
        EXPECT_TRUE(state.visible) << c.type;
        EXPECT_FALSE(state.enabled) << c.type;
        EXPECT_EQ(state.text, c.caption);
    }
    // A system without settings hides the button altogether.
    EXPECT_FALSE(Open(*MakeItem(kScaleXy, F::Point2D)).State(L::kScaleEdit).visible);
}

TEST_F(MultipointPageTest, ScaleInformationTexts)
{
    // The default grid starts at 380 nm and takes 401 steps of 1. Its end is 380 + (401 − 1) × 1 =
    // 780.
    EXPECT_EQ(Open(*MakeItem(kScaleSpectrum, F::Point2D)).ShowScaleInfo(),
              "Spectrum[nm]\n start 380\n step= 1\n number= 401\n end= 780\n");
    EXPECT_EQ(Open(*MakeItem(kScaleRgbLevel, F::Point3D)).ShowScaleInfo(), "RGB Gray Level\n max=255 255 255\n\nNormal = Graph setting");
}

TEST_F(MultipointPageTest, LabPointsWithoutABaseWarnInTheSheetTitle)
{
    // A stored white of zeros is no base.
    const auto lab = MakeItem(kScaleLab, F::Point3D);
    // This white of zeros gives no base. The title flashes, and resource string 153 is appended to
    // the caption, followed by the name of the settings button.
    L& warned = Open(*lab, true);
    EXPECT_TRUE(warned.TitleFlashing());
    EXPECT_EQ(warned.SheetTitle(), "Multipoint Item Data No.3" + LoadResString(153) + " ---> L*a*b* setting");

    // The white is changed on the same item and the page opened again. A nonzero white clears both
    // the flashing and the suffix.
    lab->relativeBase.whiteX = 95.047;
    lab->relativeBase.whiteY = 100;
    lab->relativeBase.whiteZ = 108.883;
    L& valid = Open(*lab, true);
    EXPECT_FALSE(valid.TitleFlashing());
    EXPECT_EQ(valid.SheetTitle(), "Multipoint Item Data No.3");
}

TEST_F(MultipointPageTest, TheDelimiterDialogRewritesTheOldNullPoints)
{
    // The middle point, made from no slots, shows the old null point "0 ,  0".
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {Slots({{0, 0.3}, {1, 0.4}}), Slots({}), Slots({{0, 0.2}, {1, 0.5}})}));
    EXPECT_EQ(page.NullPointText(), "0 ,  0");
    // The dialog returns (-1, -2, 0) with OK. It is asked once, with the caption "Delimiter", two
    // values, and " x" as the first label.
    nested.whitePosition = {{-1, -2, 0}, true};
    page.OnDelimiterButton();
    ASSERT_EQ(nested.whitePositions.size(), 1U);
    EXPECT_EQ(nested.whitePositions[0].caption, "Delimiter");
    EXPECT_EQ(nested.whitePositions[0].count, 2);
    EXPECT_EQ(nested.whitePositions[0].captions[0], " x");
    // Only the row equal to the old null point takes the new values. The first point keeps its
    // 0.3, and the null point text follows the new values.
    EXPECT_EQ(page.Item().points.at(1).s[0], -1);
    EXPECT_EQ(page.Item().points.at(1).s[1], -2);
    EXPECT_EQ(page.Item().points.at(0).s[0], 0.3);
    EXPECT_EQ(page.NullPointText(), "-1 ,  -2");
}

TEST_F(MultipointPageTest, TheDelimiterRewriteFindsTheRowsThatShowTheNullPointInTheSystemShown)
{
    // The item is drawn in its old system until OK; the rows the user sees as delimiters are those
    // equal to the null point in the components of the system the page shows now.
    struct Case {
        int type;
        F form;
        std::vector<MultipointPoint> points;
        int position;  // the line chosen in the system list; -1 for none
        std::array<double, 3> delimiter;
        std::vector<std::vector<double>> expected;  // slots 0 to 2 afterwards
    };
    const Case cases[] = {
        // XYZ to x-y: (0, 0) with a Z left behind is a delimiter now.
        {kScaleXyz,
         F::Point3D,
         {Slots({{4, 0.3}, {5, 0.4}, {6, 0.3}}), Slots({{6, 7}})},
         0,
         {0.5, 0.6, 0},
         {{0.3, 0.4, 0.3}, {0.5, 0.6, 7}}},
        // x-y to XYZ: (-1, -1) with a third value of 5 is not.
        {kScaleXy,
         F::Point2D,
         {Slots({{0, 0.3}, {1, 0.4}}), Slots({{0, -1}, {1, -1}, {2, 5}})},
         3,
         {-2, -2, -2},
         {{0.3, 0.4, 0}, {-1, -1, 5}}},
        // XYZ kept: the delimiter (-1, -1, -1) becomes all three new values.
        {kScaleXyz,
         F::Point3D,
         {Slots({{4, 0.3}, {5, 0.4}, {6, 0.3}}), Slots({{4, -1}, {5, -1}, {6, -1}})},
         -1,
         {1, 2, 3},
         {{0.3, 0.4, 0.3}, {1, 2, 3}}},
    };
    for (const Case& c : cases) {
        L& page = Open(*MakeItem(c.type, c.form, c.points));
        // A position of -1 keeps the system the item was opened with.
        if (c.position >= 0) {
            page.OnScaleSelChange(c.position);
        }
        nested.whitePosition = {c.delimiter, true};
        page.OnDelimiterButton();
        std::vector<std::vector<double>> points;
        for (const MultipointPoint& point : page.Item().points) {
            // Only slots 0 to 2 are compared. In the first case the second point's 0 and 0 match
            // the null point of x-y, so they take 0.5 and 0.6 while its third slot shows 7.
            points.emplace_back(point.s.begin(), point.s.begin() + 3);
        }
        EXPECT_EQ(points, c.expected) << c.type;
    }
}

// Every caption that is a word reads in the interface's language; the English ones stay as the
// system words them ("Multipint paste" included).
TEST_F(MultipointPageTest, TheCaptionsAreWordedInTheInterfacesLanguage)
{
    struct Case {
        int id;
        const char* english;
        const char* japanese;
    };
    const std::vector<Case> cases = {
        {L::kPlot, "PLOT", "プロット"},
        {L::kClipboardGroup, "Whole-Data Paste/Copy", "全データの貼り付け/コピー"},
        {L::kClosed, "closed polylines", "閉じた折れ線"},
        {L::kNameCaption, "Name", "名前"},
        {L::kPaste, "Paste", "貼り付け"},
        {L::kCopy, "Copy", "コピー"},
        {L::kOption, "Option", "オプション"},
        {L::kSize, "Size", "サイズ"},
        {L::kEllipse, "Ellipse", "楕円"},
        {L::kNoEffect, "no effect", "変更しない"},
        {L::kOpacity, "Opacity", "不透明度"},
        {L::kLineGroup, "Inter line form", "点と点を結ぶ線の形"},
        {L::kSplit, "Split point to point", "点ごとに分割"},
        {L::kCaption2d, "2D Scale", "2D スケール"},
        {L::kCaption3d, "3D Scale", "3D スケール"},
        {L::kCurved, "line curved", "線を曲線に"},
        {L::kAdjust, "adjust graph Space", "グラフの空間に合わせる"},
        {L::kDelimiter, "delimiter", "区切り"},
    };
    const L& page = Open(*MakeItem(kScaleXyz, F::Point3D));
    // Each language comes with the caption the multipoint paste must show in it.
    for (const auto& [language, paste] : {std::pair{UiLanguage::English, "Multipint paste"},
                                          std::pair{UiLanguage::Japanese, "複数点の貼り付け"}}) {
        SetUiLanguageOverride(language);
        for (const Case& c : cases) {
            // The states are read again after each switch, so State must word each caption from
            // the language in effect at the time of the call.
            EXPECT_EQ(page.State(c.id).text, language == UiLanguage::English ? c.english : c.japanese) << c.id;
        }
        EXPECT_EQ(Multipoint_MultiPasteLogic::Caption(), paste);
    }
    // Resets the override, so later tests see the default language again.
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
