// The road to several Multipoint items from clipboard text: the letters of the edited item's
// components, the paste button of the "etc." page, and the dialog with its painted example.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ScaleType.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using M = Multipoint_MultiPasteLogic;
using O = ItemOptionDlgLogic;

// Builds a bare item with just the fields that MultipointComponentLetters reads.
std::unique_ptr<Multipoint_PlotData> Item(int scaleType, MultipointDataForm form, bool wavelengthPairs = false)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = scaleType;
    item->dataForm = form;
    item->relativeBase.wavelengthPairs = wavelengthPairs;
    return item;
}

// Matches by text alone and returns the first entry, or nullptr when no entry matches.
const PictureText* Find(const DialogPicture& picture, const std::string& text)
{
    for (const PictureText& entry : picture.texts) {
        if (entry.text == text) {
            return &entry;
        }
    }
    return nullptr;
}

TEST(MultipointComponentLetters, BySystemThenByDataForm)
{
    using F = MultipointDataForm;
    // The scale type gives the base letters. Point2DValue and Point3DValue add v, and
    // Point2DEllipse adds abt. Spectrum type 13 with wavelength pairs prefixes n. Types 7 and 17
    // give one space per component.
    const struct {
        int scaleType;
        F form;
        bool pairs;
        std::string letters;
    } cases[] = {
        {0, F::Point2D, false, "xy"},       {1, F::Point2D, false, "uv"},      {2, F::Point2DValue, false, "uvv"},
        {3, F::Point3D, false, "XYZ"},      {4, F::Point3DValue, false, "XYZv"}, {5, F::Point3D, false, "Lab"},
        {6, F::Point3D, false, "LCh"},      {7, F::Point3D, false, "   "},    {8, F::Point3D, false, "HSV"},
        {12, F::Point3D, false, "RGB"},     {13, F::Point2D, false, "I"},      {13, F::Point2D, true, "nI"},
        {14, F::Point2D, false, "wp"},      {10, F::Point2DValue, false, "CMv"}, {16, F::Point2D, false, "CM"},
        {17, F::Point2D, false, "  "},      {0, F::Point2DEllipse, false, "xyabt"},
        {10, F::Point2DEllipse, false, "CMabt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultipointComponentLetters(*Item(c.scaleType, c.form, c.pairs)), c.letters)
            << c.scaleType << " form " << static_cast<int>(c.form);
    }
}

// The sheet's first page as the "etc." page sees it: a working copy of the item.
class DataPage final : public ItemPageLogic {
public:
    // Owns the item it exposes through WorkingItem; WriteBack does nothing, so the sheet's item is
    // never touched.
    explicit DataPage(std::unique_ptr<ColorPlotData> item)
        : ItemPageLogic(ItemPageKind::MultipointData), item_(std::move(item))
    {
    }
    void WriteBack(ColorPlotData&, ItemSheetShared&) const override {}
    const ColorPlotData* WorkingItem() const override { return item_.get(); }

private:
    std::unique_ptr<ColorPlotData> item_;
};

TEST(ItemOptionPage, MultipointPasteAsksWithTheWorkingItemsLetters)
{
    FakeNestedDialogs nested;
    ItemSheetShared shared;
    // The letters must come from this XYZ Point3DValue working item, "XYZv", and not from the
    // option page's empty item.
    const DataPage data(Item(kScaleXyz, MultipointDataForm::Point3DValue));
    shared.dataPage = &data;
    O page(Multipoint_PlotData(), ItemKind::Multipoint, shared, nested);
    // The paste button is the last of the page's buttons.
    const O::Button paste = page.Buttons().back();
    EXPECT_EQ(paste.id, O::kPasteButton);
    EXPECT_EQ(paste.caption, "Create multiple Multipoint items from the data in the clipboard");
    EXPECT_TRUE(paste.enabled);

    // The fake dialog's answer (transpose on, random lines off) must land in
    // shared.multipointPaste. No RGBW paste request may appear.
    nested.multipointPaste.transpose = true;
    nested.multipointPaste.randomLines = false;
    EXPECT_TRUE(page.OnPasteButton());
    ASSERT_EQ(nested.multipointPastes.size(), 1U);
    EXPECT_EQ(nested.multipointPastes[0].letters, "XYZv");
    const MultipointMultiPasteChoice& preset = nested.multipointPastes[0].preset;
    EXPECT_TRUE(preset.fillAllowed && preset.names && preset.randomMarks && preset.randomLines);
    ASSERT_TRUE(shared.multipointPaste.has_value());
    EXPECT_TRUE(shared.multipointPaste->transpose);
    EXPECT_FALSE(shared.multipointPaste->randomLines);
    EXPECT_FALSE(shared.rgbwPaste.has_value());

    // Cancel: the sheet stays open and the request is withdrawn.
    nested.multipointPasteOk = false;
    // A Cancel returns false and clears a request left by the earlier OK.
    EXPECT_FALSE(page.OnPasteButton());
    EXPECT_FALSE(shared.multipointPaste.has_value());

    // Greyed while the dialog is missing.
    nested.missing = {NestedDialog::MultipointMultiPaste};
    // Marking the dialog missing disables the button.
    EXPECT_FALSE(page.Buttons().back().enabled);
}

TEST(ItemOptionPage, MultipointPasteNeedsAMultipointWorkingItem)
{
    FakeNestedDialogs nested;
    ItemSheetShared shared;
    // With no data page there is no working item, so the button does nothing.
    O noData(Multipoint_PlotData(), ItemKind::Multipoint, shared, nested);
    EXPECT_FALSE(noData.OnPasteButton());
    // An RGBW working item is refused as well, and no dialog is opened.
    const DataPage rgbw(std::make_unique<RGBW_PlotData>());
    shared.dataPage = &rgbw;
    O page(Multipoint_PlotData(), ItemKind::Multipoint, shared, nested);
    EXPECT_FALSE(page.OnPasteButton());
    EXPECT_TRUE(nested.multipointPastes.empty());
    EXPECT_FALSE(shared.multipointPaste.has_value());
}

TEST(MultipointMultiPaste, ExampleOfAnXyItemWithNames)
{
    M dialog({"xy", {}});
    // Two letters give three example points. The caption counts four items of three data each.
    EXPECT_EQ(dialog.ExamplePoints(), 3);
    EXPECT_EQ(dialog.ControlText(M::kExampleCaption), "Exp. :\u3000" "4-Items x  3-th chromaticity data");
    // Columns run from 100 for the name. Each point's x and y are 40 apart, and the next point
    // starts 50 later, so P1x is 170, P1y 210 and P2x 260. Every cell of the first line stands at
    // y 220.
    const DialogPicture picture = dialog.Pictures();
    const struct {
        const char* text;
        int x;
    } firstLine[] = {{"name1", 100}, {"P1x ", 170}, {"P1y ", 210}, {"P2x ", 260}, {"P2y ", 300}, {"P3x ", 350},
                     {"P3y ", 390}};
    for (const auto& expected : firstLine) {
        const PictureText* text = Find(picture, expected.text);
        ASSERT_NE(text, nullptr) << expected.text;
        EXPECT_EQ(text->x, expected.x) << expected.text;
        EXPECT_EQ(text->y, 220) << expected.text;
    }
    // Four lines of 1 + 6 texts, 25 apart.
    ASSERT_EQ(picture.texts.size(), 28U);
    EXPECT_EQ(picture.texts[7].text, "name2");
    EXPECT_EQ(picture.texts[7].y, 245);
    EXPECT_EQ(picture.texts[27].y, 295);

    // Without names each line loses one text, leaving 24, and P1x moves to the name column at 100.
    dialog.OnNames(false);
    const DialogPicture bare = dialog.Pictures();
    EXPECT_EQ(Find(bare, "name1"), nullptr);
    EXPECT_EQ(Find(bare, "P1x ")->x, 100);
    EXPECT_EQ(bare.texts.size(), 24U);
}

TEST(MultipointMultiPaste, ExamplePointsFollowTheComponentCount)
{
    // Four or five letters give 2 points, three or two letters give 3, and one letter gives 5.
    const struct {
        const char* letters;
        int points;
        const char* last;  // the last text of a line
    } cases[] = {{"XYZv", 2, "P2v "}, {"I", 5, "P5I "}, {"xyabt", 2, "P2t "}, {"XYZ", 3, "P3Z "}};
    for (const auto& c : cases) {
        const M dialog({c.letters, {}});
        EXPECT_EQ(dialog.ExamplePoints(), c.points) << c.letters;
        const DialogPicture picture = dialog.Pictures();
        // For XYZv that is 4 × (1 + 4 × 2) = 36 texts. No text is drawn for a point past the
        // count.
        EXPECT_EQ(picture.texts.size(), 4U * (1U + std::string(c.letters).size() * static_cast<unsigned>(c.points)));
        EXPECT_NE(Find(picture, c.last), nullptr) << c.letters;
        EXPECT_EQ(Find(picture, std::string("P") + std::to_string(c.points + 1) + c.letters[0] + " "), nullptr);
    }
    // Without letters there is no example (and no crash).
    EXPECT_TRUE(M({"", {}}).Pictures().texts.empty());
}

TEST(MultipointMultiPaste, NamesStartOnAndFixedMarksHideFill)
{
    // The preset's names off and transpose on are overridden at opening, while its fill off is
    // kept.
    MultipointMultiPasteChoice preset;
    preset.names = false;
    preset.transpose = true;
    preset.fillAllowed = false;
    M dialog({"xy", preset});
    // Every opening starts with names and without transposing; the rest comes from the opener.
    EXPECT_TRUE(dialog.Checked(M::kNames));
    EXPECT_FALSE(dialog.Checked(M::kTranspose));
    EXPECT_FALSE(dialog.Checked(M::kFill));
    EXPECT_TRUE(dialog.Checked(M::kMarksRandom));
    EXPECT_TRUE(dialog.FillShown());

    // Fill is shown only with random marks. Switching to fixed and back keeps the Fill check set
    // before.
    dialog.OnFill(true);
    dialog.OnRadio(M::kMarksFixed);
    EXPECT_FALSE(dialog.FillShown());
    EXPECT_TRUE(dialog.Checked(M::kMarksFixed));
    dialog.OnRadio(M::kMarksRandom);
    EXPECT_TRUE(dialog.FillShown());
    EXPECT_TRUE(dialog.Checked(M::kFill));

    // The answer carries every later change, including names off and transpose on.
    dialog.OnRadio(M::kLinesFixed);
    dialog.OnTranspose(true);
    dialog.OnNames(false);
    const MultipointMultiPasteChoice& answer = dialog.Answer();
    EXPECT_TRUE(answer.fillAllowed);
    EXPECT_TRUE(answer.randomMarks);
    EXPECT_FALSE(answer.randomLines);
    EXPECT_TRUE(answer.transpose);
    EXPECT_FALSE(answer.names);
    EXPECT_EQ(dialog.ControlText(M::kTranspose), "Transpose");
    EXPECT_EQ(dialog.ControlText(M::kTransposeGroup), "Transpose the rows and columns");
    EXPECT_EQ(dialog.ControlText(M::kFill), "Fill");
}

}  // namespace
}  // namespace Brisol
