/*
 * This file drives the layout dialog for pasting several RGBW items. Static methods return its
 * texts and rectangles, scaled to the process DPI. Radios and Pictures are rebuilt from answer_ on
 * each call, and OnForm, OnNameColumn and OnWhite change answer_. Both the radios and the pictures
 * follow one rule: Forms 2 and 4 need a white point. OnForm refuses them without white, and
 * OnWhite moves a chosen Form 2 or 4 to Form 1 or 3 when white is switched off.
 */
#include "dialogs/item/RGBW_MultiPasteLogic.h"

#include <array>
#include <vector>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "model/IsJapaneseUi.h"

namespace Brisol {

namespace {

// Every label and picture text uses this face, pixel height and black, at weight 400.
constexpr const char* kFace = "Arial";
constexpr int kLabelHeight = 14;
constexpr std::uint32_t kBlack = 0x000000;

struct Origin {
    int x;
    int y;
};

// The scale is loaded again on each call, so every rectangle follows the process scale in force at
// that moment.
WinDPI_Scaling Scale()
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return scale;
}

// Where the picture of Form 1 to Form 4 starts.
Origin PictureOrigin(int form)
{
    // At scale 1 the origins are: Form 1 (70, 110), Form 2 (70, 240), Form 3 (50, 370), Form 4
    // (300, 370). So Forms 1 and 2 stack on the left, and Forms 3 and 4 sit side by side below.
    // Any value other than 1 to 3 takes the Form 4 place.
    const WinDPI_Scaling scale = Scale();
    const int c = scale.ScaleX(10);
    const int d = scale.ScaleY(80);
    switch (form) {
    case 1:
        return {c + scale.ScaleX(60), d + scale.ScaleY(30)};
    case 2:
        return {c + scale.ScaleX(60), d + scale.ScaleY(160)};
    case 3:
        return {c + scale.ScaleX(40), d + scale.ScaleY(290)};
    default:
        return {c + scale.ScaleX(290), d + scale.ScaleY(290)};
    }
}

}  // namespace

RGBW_MultiPasteLogic::RGBW_MultiPasteLogic(const RgbwMultiPasteRequest& request)
    : threeCoordinates_(request.threeCoordinates)
{
    // The dialog opens on Form 1 with a name column and a white point. Because white starts
    // present, all four forms are shown at first.
    answer_.form.form = 1;
    answer_.form.nameColumn = true;
    answer_.whitePresent = true;
}

std::string RGBW_MultiPasteLogic::Explanation()
{
    // The language is chosen on each call, not fixed at construction.
    return IsJapaneseUi() ? "クリップボードの複数の３原色データから対応するRGBWアイテムを生成します。\n"
                            "Form1〜Form4から　クリップボード中のデータ形式を選びます。\n"
                            "データの座標系を選択していない場合は、一旦Cancelし、選んでから実行してください。"
                          : "To generate a multiple RGBW items from text data of clipboard.\n"
                            " Select the data format in the clipboard from Form1,2,3,4.\n"
                            " If you have not selected the coordinate system of the data, go back to Cancel once, "
                            "please do it after selecting.";
}

std::string RGBW_MultiPasteLogic::GroupCaption() { return IsJapaneseUi() ? "データ有無" : "data form"; }

ControlRect RGBW_MultiPasteLogic::ExplanationRect()
{
    const WinDPI_Scaling scale = Scale();
    const int left = scale.ScaleX(5);
    const int top = scale.ScaleY(5);
    return {left, top, left + scale.ScaleX(370), top + scale.ScaleY(80)};
}

ControlRect RGBW_MultiPasteLogic::GroupRect()
{
    const WinDPI_Scaling scale = Scale();
    // At scale 1 the group starts at x = 400, to the right of the explanation, which ends at 375.
    const int left = scale.ScaleX(370) + scale.ScaleX(30);
    const int top = scale.ScaleY(5);
    return {left, top, left + scale.ScaleX(200), top + scale.ScaleY(50)};
}

ControlRect RGBW_MultiPasteLogic::CheckRect(int id)
{
    const WinDPI_Scaling scale = Scale();
    const ControlRect group = GroupRect();
    // Any id other than kWhite gets the name-column position. The white box sits 100 units further
    // right.
    const int left = group.left + scale.ScaleX(10) + (id == kWhite ? scale.ScaleX(100) : 0);
    const int top = group.top + scale.ScaleY(25);
    // Each box is a third of the group's width and height: for a 200 x 50 group that is 66 x 16.
    return {left, top, left + (group.right - group.left) / 3, top + (group.bottom - group.top) / 3};
}

std::vector<RGBW_MultiPasteLogic::Radio> RGBW_MultiPasteLogic::Radios() const
{
    const WinDPI_Scaling scale = Scale();
    std::vector<Radio> radios;
    for (int form = 1; form <= 4; ++form) {
        const Origin origin = PictureOrigin(form);
        Radio radio;
        // The form radios take the consecutive ids kForm1 to kForm1 + 3.
        radio.id = kForm1 + form - 1;
        // Just above the picture, at its left edge.
        radio.rect = {origin.x, origin.y - scale.ScaleX(30), origin.x + scale.ScaleX(100), origin.y};
        // This is the same condition OnForm uses to accept a form.
        radio.shown = answer_.whitePresent || form == 1 || form == 3;
        radio.checked = answer_.form.form == form;
        radios.push_back(radio);
    }
    return radios;
}

DialogPicture RGBW_MultiPasteLogic::Pictures() const
{
    const WinDPI_Scaling scale = Scale();
    const bool names = answer_.form.nameColumn;
    DialogPicture picture;
    // Each call appends one label at an absolute position in the picture.
    const auto text = [&](const std::string& label, int x, int y) {
        picture.texts.push_back({label, kFace, kLabelHeight, 400, kBlack, x, y});
    };
    // Each disc is a black dot of radius 3, scaled.
    const auto disc = [&](int x, int y) { picture.discs.push_back({x, y, scale.ScaleX(3), kBlack}); };
    // The labels of example item `item` in reading order.
    const auto labels = [&](bool whiteFirst, int item) {
        // For item 2 with white first and two coordinates, the labels are Wx2 Wy2 Rx2 Ry2 Gx2 Gy2
        // Bx2 By2. Without white, W is left out.
        std::vector<char> colours{'R', 'G', 'B'};
        if (answer_.whitePresent) {
            colours.insert(whiteFirst ? colours.begin() : colours.end(), 'W');
        }
        std::vector<std::string> out;
        for (const char colour : colours) {
            for (const char axis : threeCoordinates_ ? std::string("xyz") : std::string("xy")) {
                out.push_back(CFormat("%c%c%d", colour, axis, item));
            }
        }
        return out;
    };
    for (int form = 1; form <= 4; ++form) {
        // Without white, the pictures of Forms 2 and 4 are left out, as their radios are hidden.
        if (!answer_.whitePresent && (form == 2 || form == 4)) {
            continue;
        }
        const Origin origin = PictureOrigin(form);
        // Forms 2 and 4 show W first. Forms 1 and 3 show it last.
        const bool whiteFirst = form == 2 || form == 4;
        if (form <= 2) {
            // One line per item.
            int right = origin.x;
            for (int item = 1; item <= 3; ++item) {
                const int y = origin.y + (item - 1) * scale.ScaleY(20);
                int x = origin.x;
                if (names) {
                    text(CFormat("name%d", item), x, y);
                    // With names, the labels start after the name, which takes a fixed width.
                    x += scale.ScaleY(40) + scale.ScaleX(35);
                }
                for (const std::string& label : labels(whiteFirst, item)) {
                    text(label, x, y);
                    // right follows the end of the widest line. With names, white and two
                    // coordinates at scale 1, eight labels end at origin.x + 355.
                    right = std::max(right, x + scale.ScaleX(35));
                    x += scale.ScaleX(35);
                }
            }
            const int centre = (origin.x + right) / 2;
            for (int dot = 0; dot < 3; ++dot) {
                // Three dots stand for more items. They are centred under the widest line, start
                // 64 units below the origin at scale 1, and are 8 apart.
                disc(centre, origin.y + 3 * scale.ScaleY(20) + scale.ScaleY(4) + dot * scale.ScaleY(8));
            }
        } else {
            // One line per coordinate, a column per item.
            int bottom = origin.y;
            for (int item = 1; item <= 3; ++item) {
                // Each item is a column, 50 units wide.
                const int x = origin.x + (item - 1) * scale.ScaleX(50);
                int y = origin.y;
                int shift = 0;
                if (names) {
                    text(CFormat("name%d", item), x, y);
                    y += scale.ScaleY(20);
                    // With a name on top, the labels below it are indented 10 unscaled pixels.
                    shift = 10;
                }
                for (const std::string& label : labels(whiteFirst, item)) {
                    text(label, x + shift, y);
                    y += scale.ScaleY(20);
                }
                // bottom is the y just below the tallest column.
                bottom = std::max(bottom, y);
            }
            const int middle = (origin.y + bottom) / 2;
            const int first = origin.x + 3 * scale.ScaleX(50);
            for (int dot = 0; dot < 3; ++dot) {
                // Three dots, 12 unscaled pixels apart, sit right of the third column at its
                // vertical middle.
                disc(first + dot * 12, middle);
            }
        }
    }
    return picture;
}

void RGBW_MultiPasteLogic::OnForm(int form)
{
    // A form out of range, or one that needs white when white is off, leaves the choice unchanged.
    if (form >= 1 && form <= 4 && (answer_.whitePresent || form == 1 || form == 3)) {
        answer_.form.form = form;
    }
}

void RGBW_MultiPasteLogic::OnWhite(bool on)
{
    answer_.whitePresent = on;
    // Dropping white turns Form 2 into Form 1 and Form 4 into Form 3. Each keeps its arrangement,
    // one line per item or one line per coordinate.
    if (!on && (answer_.form.form == 2 || answer_.form.form == 4)) {
        answer_.form.form -= 1;
    }
}

}  // namespace Brisol
