/*
 * Supplies the texts, the 96-dpi layout rectangles, the check states and the example picture of
 * the dialog that comes before building several Multipoint items from clipboard text, and also the
 * string of letters that names each number of a point. The constructor takes the opener's letters
 * and preset choice, then the check and radio handlers change only that choice, which Answer hands
 * back. Rect and Pictures place everything by the same fixed 96-dpi positions through the process
 * scale, so the example lines sit under the example caption. With no letters, neither the example
 * nor its picture is produced.
 */
#include "dialogs/item/Multipoint_MultiPasteLogic.h"

#include <algorithm>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "items/Multipoint_PlotData.h"
#include "model/IsJapaneseUi.h"

namespace Brisol {

namespace {

constexpr unsigned kTransposeGroupText = 516;
constexpr unsigned kTransposeText = 517;
constexpr const char* kFace = "Arial";
constexpr int kExampleHeight = 14;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kExampleItems = 4;

// Each caller gets its own scaling object, already loaded with the process scale.
WinDPI_Scaling Scale()
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return scale;
}

// The letters of the input system `type`, before the data form has its say.
std::string SystemLetters(int type, bool wavelengthPairs)
{
    // Type 7 and any value not listed give an empty string, which leaves the point's letters all
    // blank before the data form adds its own.
    switch (type) {
    case 0:
        return "xy";
    case 1:
    case 2:
        return "uv";
    case 3:
    case 4:
        return "XYZ";
    case 5:
        return "Lab";
    case 6:
        return "LCh";
    case 8:
    case 9:
        return "HSV";
    case 12:
        return "RGB";
    case 13:
        // Type 13 gives two letters while wavelength pairs are on, and one letter otherwise.
        return wavelengthPairs ? "nI" : "I";
    case 14:
        return "wp";
    case 10:
    case 11:
    case 15:
    case 16:
        return "CM";
    default:
        return {};
    }
}

}  // namespace

std::string MultipointComponentLetters(const Multipoint_PlotData& item)
{
    // The string starts with one blank per number of a point, so the result always has
    // NumbersPerPoint letters. The system letters fill it from the front and are cut off where the
    // point has fewer numbers: for example, "XYZ" in a two-number point gives "XY".
    std::string letters(static_cast<std::size_t>(item.NumbersPerPoint()), ' ');
    const std::string system = SystemLetters(item.scaleType, item.relativeBase.wavelengthPairs);
    std::copy_n(system.begin(), std::min(system.size(), letters.size()), letters.begin());
    // The data form overwrites slots after the coordinate. A value after a pair takes slot 2 (for
    // example, "xy " becomes "xyv"), a value after a triple takes slot 3, and an ellipse's three
    // numbers take slots 2 to 4.
    switch (item.dataForm) {
    case MultipointDataForm::Point2DValue:
        letters[2] = 'v';
        break;
    case MultipointDataForm::Point3DValue:
        letters[3] = 'v';
        break;
    case MultipointDataForm::Point2DEllipse:
        letters.replace(2, 3, "abt");
        break;
    default:
        break;
    }
    return letters;
}

// The letters decide whether an example is shown and how long its lines are; the preset's fill and
// random choices are kept as given.
Multipoint_MultiPasteLogic::Multipoint_MultiPasteLogic(const MultipointMultiPasteRequest& request)
    : letters_(request.letters), choice_(request.preset)
{
    // Every opening starts with names on and the text not transposed.
    choice_.names = true;
    choice_.transpose = false;
}

std::string Multipoint_MultiPasteLogic::ControlText(int id) const
{
    // The language is read on each call, so the texts follow the interface language at the moment
    // a control is filled.
    const bool japanese = IsJapaneseUi();
    switch (id) {
    case kExplanation:
        return japanese ? "クリップボードの複数の色度データから対応する、複数の多点アイテムを生成します。\n\n"
                          "データは、ひとつの多点アイテムとするデータごと　に、改行で区切った形式です。\n"
                          "先頭にデータの名称があり（省略可）、その後に任意個数の座標が続きます。\n"
                          "　（全アイテムのデータ数が同じならば、データの行列を入れ替える事が可能）\n"
                          "データの座標系を選択していない場合は、一旦Cancelし、選んでから実行してください。"
                        : "To generate a multiple Multipoint-items from text data of clipboard.\n"
                          " If you have not selected the coordinate system of the data, go back to Cancel once, "
                          "please do it after selecting.";
    case kExampleCaption:
        // The caption's counts come from the fixed item count and from ExamplePoints, so they
        // match the picture that Pictures draws.
        return CFormat(japanese ? "データ例 　%dアイテム × %d個の色度データ" : "Exp. :　%d-Items x  %d-th chromaticity data",
                       kExampleItems, ExamplePoints());
    case kPlotCaption:
        return japanese ? "生成するMultipointアイテムのプロット内容" : "Plot setting of generated Multipoint items";
    case kDataGroup:
        return japanese ? "データ有無" : "data form";
    case kMarkGroup:
        return japanese ? "マーク形状" : "Mark form";
    case kFill:
        return japanese ? "塗潰しを許容" : "Fill";
    case kLineGroup:
        return japanese ? "線の形式" : "style of line";
    case kTransposeGroup:
        return LoadResString(kTransposeGroupText);
    case kTranspose:
        return LoadResString(kTransposeText);
    // These four texts are the same in both languages; an unknown id gets an empty text.
    case kNames:
        return "name";
    case kMarksRandom:
    case kLinesRandom:
        return "Random";
    case kMarksFixed:
    case kLinesFixed:
        return "Fix";
    default:
        return {};
    }
}

ControlRect Multipoint_MultiPasteLogic::Rect(int id)
{
    const WinDPI_Scaling scale = Scale();
    // Left, top, width and height at 96 dpi.
    const auto at = [&](int left, int top, int width, int height) {
        const int x = scale.ScaleX(left);
        const int y = scale.ScaleY(top);
        // Right and bottom come from scaling the width and height separately and adding them to
        // the scaled corner.
        return ControlRect{x, y, x + scale.ScaleX(width), y + scale.ScaleY(height)};
    };
    switch (id) {
    // Six lines of the Japanese explanation need a little more than 100.
    case kExplanation:
        return at(10, 10, 600, 112);
    case kDataGroup:
        return at(20, 124, 200, 60);
    case kNames:
        return at(35, 149, 150, 24);
    case kTransposeGroup:
        return at(240, 124, 320, 60);
    case kTranspose:
        return at(255, 149, 200, 24);
    // The example caption at 200 heads the picture, whose four lines start at 220 and are 25 apart
    // (220, 245, 270, 295), which leaves room above the plot caption at 350.
    case kExampleCaption:
        return at(20, 200, 400, 20);
    case kPlotCaption:
        return at(20, 350, 400, 20);
    case kMarkGroup:
        return at(20, 375, 240, 95);
    case kMarksRandom:
        return at(35, 400, 100, 24);
    case kMarksFixed:
        return at(35, 430, 100, 24);
    case kFill:
        return at(140, 400, 110, 24);
    case kLineGroup:
        return at(280, 375, 200, 95);
    case kLinesRandom:
        return at(295, 400, 100, 24);
    case kLinesFixed:
        return at(295, 430, 100, 24);
    default:
        return {};
    }
}

bool Multipoint_MultiPasteLogic::Checked(int id) const
{
    switch (id) {
    case kNames:
        return choice_.names;
    case kTranspose:
        return choice_.transpose;
    case kFill:
        return choice_.fillAllowed;
    case kMarksRandom:
        return choice_.randomMarks;
    // The fixed radio is the negation of the random flag, so exactly one radio of the pair is
    // checked.
    case kMarksFixed:
        return !choice_.randomMarks;
    case kLinesRandom:
        return choice_.randomLines;
    case kLinesFixed:
        return !choice_.randomLines;
    default:
        return false;
    }
}

int Multipoint_MultiPasteLogic::ExamplePoints() const
{
    const auto n = letters_.size();
    // Longer points give fewer points per line: one letter gives 5, two or three give 3, and four
    // or more give 2. For example, "XYZv" shows 2 points.
    return n <= 1 ? 5 : n <= 3 ? 3 : 2;
}

DialogPicture Multipoint_MultiPasteLogic::Pictures() const
{
    DialogPicture picture;
    // With no letters the picture stays empty, in step with the hidden example caption.
    if (!ExampleShown()) {
        return picture;
    }
    const WinDPI_Scaling scale = Scale();
    const auto text = [&](const std::string& label, int x, int y) {
        picture.texts.push_back({label, kFace, kExampleHeight, 400, kBlack, x, y});
    };
    for (int item = 1; item <= kExampleItems; ++item) {
        const int y = scale.ScaleY(200) + scale.ScaleY(20) + (item - 1) * scale.ScaleY(25);
        // Each line starts at 100. A name takes 70, each letter 40, and each point ends with a gap
        // of 10. For example, with names on and "xy", the name is at 100, P1x at 170, P1y at 210
        // and P2x at 260.
        int x = scale.ScaleX(100);
        if (choice_.names) {
            text(CFormat("name%d", item), x, y);
            x += scale.ScaleX(70);
        }
        for (int point = 1; point <= ExamplePoints(); ++point) {
            for (const char letter : letters_) {
                // Each cell is the point number followed by the letter, as in P1x or P1y.
                text(CFormat("P%d%c ", point, letter), x, y);
                x += scale.ScaleX(40);
            }
            x += scale.ScaleX(10);
        }
    }
    return picture;
}

void Multipoint_MultiPasteLogic::OnRadio(int id)
{
    switch (id) {
    case kMarksRandom:
    case kMarksFixed:
        // One handler serves both radios of a group: the clicked id sets the flag, and any other
        // id changes nothing.
        choice_.randomMarks = id == kMarksRandom;
        break;
    case kLinesRandom:
    case kLinesFixed:
        choice_.randomLines = id == kLinesRandom;
        break;
    default:
        break;
    }
}

}  // namespace Brisol
