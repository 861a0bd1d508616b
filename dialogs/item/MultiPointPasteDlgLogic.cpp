/*
 * Decides the paste format dialog: it gives the controls their texts and checks, records the paste
 * mode and the form picked, and draws example pictures of forms A and B. The request carries one
 * or two layouts of component names, and the Lxy/xyL radios choose which of them the pictures use.
 * Button rectangles and pictures are computed at the process's DPI scale, with A's examples
 * starting at 50 scaled units and B's 220 units further right.
 */
#include "dialogs/item/MultiPointPasteDlgLogic.h"

#include <cmath>

#include "controls/DpiScaling.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr const char* kFace = "Arial";
constexpr int kLargeHeight = 20;
constexpr int kSmallHeight = 14;
constexpr std::uint32_t kBlack = 0x000000;

// Each call reads the process scale again, so the rectangles and pictures follow the current DPI.
WinDPI_Scaling Scale()
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return scale;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

MultiPointPasteDlgLogic::MultiPointPasteDlgLogic(const MultipointPasteFormRequest& request) : request_(request)
{
    // The mode starts from the opener's, so the previous paste mode shows as checked; the form
    // keeps the answer's default until A or B is pressed.
    answer_.mode = request.mode;
}

std::string MultiPointPasteDlgLogic::ControlText(int id)
{
    switch (id) {
    case kExplanation:
        return LoadResString(147);
    case kReplace:
        return LoadResString(145);
    case kAppend:
        return LoadResString(146);
    case kDelimiter:
        return LoadResString(144);
    case kGroup:
        return LoadResString(360);
    case kButtonA:
        return "A";
    case kButtonB:
        return "B";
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

bool MultiPointPasteDlgLogic::Checked(int id) const
{
    switch (id) {
    case kReplace:
    case kAppend:
    case kDelimiter:
        // The three mode radios have consecutive ids, so the mode is the offset from kReplace:
        // 1441 gives 0 (replace), 1442 gives 1 (append), 1443 gives 2 (after a delimiter).
        return answer_.mode == id - kReplace;
    case kLxy:
        return request_.firstLayout;
    case kXyL:
        return !request_.firstLayout;
    default:
        return false;
    }
}

void MultiPointPasteDlgLogic::OnRadio(int id)
{
    switch (id) {
    case kReplace:
    case kAppend:
    case kDelimiter:
        answer_.mode = id - kReplace;
        break;
    case kLxy:
    case kXyL:
        request_.firstLayout = id == kLxy;
        break;
    default:
        break;
    }
}

const PasteLayout* MultiPointPasteDlgLogic::LayoutInUse() const
{
    // The second layout is used only when it exists and xyL is chosen; otherwise the first, or
    // none at all.
    if (request_.layout2 && !request_.firstLayout) {
        return &*request_.layout2;
    }
    return request_.layout1 ? &*request_.layout1 : nullptr;
}

ControlRect MultiPointPasteDlgLogic::ButtonRect(int id) const
{
    const WinDPI_Scaling scale = Scale();
    const int x0 = scale.ScaleX(50) + (id == kButtonB ? scale.ScaleX(220) : 0);
    const int y0 = scale.ScaleY(250);
    const int width = scale.ScaleX(40);
    const int height = scale.ScaleY(25);
    // The button begins a third of its width left of the examples and ends 2 units above their
    // first line; at a scale of one, A is {37, 223, 77, 248}.
    const int left = x0 - width / 3;
    const int top = y0 - scale.ScaleX(2) - height;
    return {left, top, left + width, top + height};
}

DialogPicture MultiPointPasteDlgLogic::Pictures() const
{
    DialogPicture picture;
    const PasteLayout* layout = LayoutInUse();
    // No picture is drawn without a layout or when names holds fewer than components ×
    // charsPerName characters; this check keeps name()'s substr inside the string.
    if (layout == nullptr || layout->components <= 0 || layout->charsPerName < 1 ||
        static_cast<std::size_t>(layout->components * layout->charsPerName) > layout->names.size()) {
        return picture;
    }
    const WinDPI_Scaling scale = Scale();
    const int large = Round(kLargeHeight * scale.xScale);
    const int small = Round(kSmallHeight * scale.xScale);
    const double unit = 13 * scale.xScale;
    const int drop = scale.ScaleX(8);
    const int dot = scale.ScaleX(4);
    const auto name = [&](int component) {
        return layout->names.substr(static_cast<std::size_t>(component * layout->charsPerName),
                                    static_cast<std::size_t>(layout->charsPerName));
    };
    const auto subscriptShift = [&](const std::string& text) {
        if (text.size() < 2) {
            return Round(unit);
        }
        // The point number is shifted 1.6 units right of the name, or 1.3 when the name begins
        // with a blank (such as " x", a padded one-letter header) or its second character is ' or
        // *.
        return Round(unit * (text[0] == ' ' || text[1] == '\'' || text[1] == '*' ? 1.3 : 1.6));
    };
    // One label (name and point number) or, for the points after the third, a dot.
    const auto cell = [&](int x, int y, int component, int point) {
        // Points 0 to 2 get a name with the subscript 1 to 3; points 3 to 5 become dots, so each
        // example shows three labelled points followed by three dots.
        if (point < 3) {
            const std::string text = name(component);
            picture.texts.push_back({text, kFace, large, 400, kBlack, x, y});
            picture.texts.push_back(
                {std::to_string(point + 1), kFace, small, 400, kBlack, x + subscriptShift(text), y + drop});
        } else {
            picture.discs.push_back({x + Round(unit / 2), y + Round(unit / 2), dot / 2, kBlack});
        }
    };
    const int x0 = scale.ScaleX(50);
    const int y0 = scale.ScaleY(250);
    const int column = scale.ScaleX(35);
    const int line = scale.ScaleY(25);
    for (int component = 0; component < layout->components; ++component) {
        for (int point = 0; point < 6; ++point) {
            // A: a column per component, a line per point. B: a line per component.
            cell(x0 + component * column, y0 + point * line, component, point);
            // Each component and point is drawn twice: once in A's grid, and once transposed in
            // B's grid to the right.
            cell(x0 + scale.ScaleX(220) + point * column, y0 + component * line, component, point);
        }
    }
    return picture;
}

}  // namespace Brisol
