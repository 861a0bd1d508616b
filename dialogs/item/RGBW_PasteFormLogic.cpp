/*
 * This file decides the RGBW paste form's layout and the answer it returns. The constructor takes
 * the input system and the initial white presence from the request. OnRadio toggles white presence
 * and, for Lxy, the order of L. FormButtons reads white presence to enable Forms 2 and 4. Pictures
 * reads both white presence and the L order, through Layout, which picks the row of kNames whose
 * coordinate names appear as subscripts. OnForm should come last: it turns the pressed button into
 * orderByColour and whiteMode, using the white presence at that moment.
 */
#include "dialogs/item/RGBW_PasteFormLogic.h"

#include <array>
#include <cmath>

#include "controls/DpiScaling.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kCaptionText = 357;
constexpr const char* kFace = "Arial";
constexpr int kLetterHeight = 22;
constexpr int kNameHeight = 14;

// Coordinate names by layout.
const std::array<std::vector<std::string>, 9> kNames{{
    {"x", "y"},
    {"u", "v"},
    {"u'", "v'"},
    {"X", "Y", "Z"},
    {"L", "x", "y"},
    {"x", "y", "L"},
    {"L", "a", "b"},
    {"L", "C", "h"},
    {"H", "S", "V"},
}};

struct Letter {
    char letter;
    std::uint32_t colour;
};

// Each letter carries the colour its text and subscripts are drawn in.
constexpr Letter kRed{'R', 0x0000FF};
constexpr Letter kGreen{'G', 0x00B400};
constexpr Letter kBlue{'B', 0xFF0000};
constexpr Letter kWhite{'W', 0x000000};

// whiteMode 1 puts W first, 2 puts W last, and any other value leaves W out. OnForm stores the
// same codes in the answer.
std::vector<Letter> LetterOrder(int whiteMode)
{
    switch (whiteMode) {
    case 1:
        return {kWhite, kRed, kGreen, kBlue};
    case 2:
        return {kRed, kGreen, kBlue, kWhite};
    default:
        return {kRed, kGreen, kBlue};
    }
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

RGBW_PasteFormLogic::RGBW_PasteFormLogic(const RgbwPasteFormRequest& request) : scaleType_(request.scaleType)
{
    answer_.whitePresent = request.whitePresent;
    answer_.lFirst = true;
}

std::string RGBW_PasteFormLogic::Caption() { return LoadResString(kCaptionText); }

std::string RGBW_PasteFormLogic::ControlText(int id)
{
    switch (id) {
    case kGroup:
        return LoadResString(14704);
    case kWhitePresent:
        return LoadResString(14705);
    case kNoWhite:
        return LoadResString(14706);
    case kLxy:
        return "Lxy";
    case kXyL:
        return "xyL";
    case kCancel:
        return LoadResString(13230);
    default:
        return {};
    }
}

int RGBW_PasteFormLogic::Layout() const
{
    switch (scaleType_) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        // For the Lxy system, the pictures follow the chosen order: row 4 is L, x, y and row 5 is
        // x, y, L.
        return answer_.lFirst ? 4 : 5;
    case 5:
        return 6;
    case 6:
        return 7;
    case 8:
    case 9:
        // Input systems 8 and 9 share the names H, S, V.
        return 8;
    default:
        // x, y (and every system the form has no names of).
        return 0;
    }
}

std::vector<RGBW_PasteFormLogic::FormButton> RGBW_PasteFormLogic::FormButtons() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    const int x0 = scale.ScaleX(70);
    const int y1 = scale.ScaleY(140);
    const int y2 = y1 + scale.ScaleY(170);
    const int dx = scale.ScaleX(200);
    const int width = scale.ScaleX(55);
    const int height = scale.ScaleY(25);
    const int gap = scale.ScaleX(2);
    const auto button = [&](int id, int x, int y, bool enabled) {
        // The button sits just above its picture and is shifted left by a third of its width. At
        // scale 1, Form 1 is (52, 113) to (107, 138).
        return FormButton{id, {x - width / 3, y - gap - height, x - width / 3 + width, y - gap}, enabled};
    };
    const bool white = answer_.whitePresent;
    // Forms 2 and 4 are enabled only with a white point. The others always are.
    return {button(kForm1, x0, y1, true), button(kForm2, x0, y2, white), button(kForm3, x0 + dx, y1, true),
            button(kForm4, x0 + dx, y2, white)};
}

DialogPicture RGBW_PasteFormLogic::Pictures() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    const int x0 = scale.ScaleX(70);
    const int y1 = scale.ScaleY(140);
    const int y2 = y1 + scale.ScaleY(170);
    const int dx = scale.ScaleX(200);
    const int cellWidth = scale.ScaleX(40);
    const int cellHeight = scale.ScaleY(30);
    // Both font heights follow the horizontal scale only.
    const int letterHeight = Round(kLetterHeight * scale.xScale);
    const int nameHeight = Round(kNameHeight * scale.xScale);
    const std::vector<std::string>& names = kNames[static_cast<std::size_t>(Layout())];

    DialogPicture picture;
    const auto draw = [&](bool byColour, int whiteMode, int originX, int originY) {
        const std::vector<Letter> letters = LetterOrder(whiteMode);
        for (std::size_t l = 0; l < letters.size(); ++l) {
            for (std::size_t n = 0; n < names.size(); ++n) {
                // In order by colour, each letter is a row and each coordinate a column. Otherwise
                // the grid is transposed.
                const std::size_t row = byColour ? l : n;
                const std::size_t column = byColour ? n : l;
                const int x = originX + static_cast<int>(column) * cellWidth;
                const int y = originY + static_cast<int>(row) * cellHeight;
                // Two-character names such as u' are set 16.5 units from the letter instead of 15.
                const double shift = names[n].size() == 2 ? 15 * 1.1 : 15;
                picture.texts.push_back({std::string(1, letters[l].letter), kFace, letterHeight, 400,
                                         letters[l].colour, x, y});
                // The name is drawn as a subscript, to the right of the letter and 10 units lower,
                // in the letter's colour.
                picture.texts.push_back({names[n], kFace, nameHeight, 400, letters[l].colour,
                                         x + Round(shift * scale.xScale), y + scale.ScaleY(10)});
            }
        }
    };
    // With white there are four pictures at the four button places. Without white only the top two
    // are drawn, reading R, G, B.
    if (answer_.whitePresent) {
        draw(true, 1, x0, y1);
        draw(false, 1, x0 + dx, y1);
        draw(true, 2, x0, y2);
        draw(false, 2, x0 + dx, y2);
    } else {
        draw(true, 0, x0, y1);
        draw(false, 0, x0 + dx, y1);
    }
    return picture;
}

// Ids other than the four radios are ignored.
void RGBW_PasteFormLogic::OnRadio(int id)
{
    switch (id) {
    case kWhitePresent:
        answer_.whitePresent = true;
        break;
    case kNoWhite:
        answer_.whitePresent = false;
        break;
    case kLxy:
        answer_.lFirst = true;
        break;
    case kXyL:
        answer_.lFirst = false;
        break;
    default:
        break;
    }
}

void RGBW_PasteFormLogic::OnForm(int id)
{
    // Forms 1 and 2 read colour by colour. Forms 3 and 4 read coordinate by coordinate.
    answer_.orderByColour = id == kForm1 || id == kForm2;
    const bool last = id == kForm2 || id == kForm4;
    // whiteMode is 0 without white. Otherwise it is 2 for Forms 2 and 4 and 1 for Forms 1 and 3.
    // So Form 4 with white gives orderByColour false and whiteMode 2.
    answer_.whiteMode = !answer_.whitePresent ? 0 : last ? 2 : 1;
}

}  // namespace Brisol
