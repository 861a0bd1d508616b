/*
 * Holds the choices of the dialog that generates several RGBW items in a copy of the request's
 * record: random or fixed marks, random or fixed lines, and whether fill is allowed. Answer
 * returns that record.
 */
#include "dialogs/item/MultiRGBWgenLogic.h"

#include "model/IsJapaneseUi.h"

namespace Brisol {

std::string MultiRGBWgenLogic::ControlText(int id)
{
    // Only the explanation, the two group captions and the fill text are translated; the radio
    // labels are the same in both languages.
    const bool japanese = IsJapaneseUi();
    switch (id) {
    case kExplanation:
        return japanese ? "生成するRGBWアイテムのマークとラインについて" : "For line and mark of RGBW items to generate";
    case kLineGroup:
        return japanese ? "ライン形式" : "Line form";
    case kMarkGroup:
        return japanese ? "マーク書式" : "Mark form";
    case kFill:
        return japanese ? "塗潰しを許容" : "Fill";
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

bool MultiRGBWgenLogic::Checked(int id) const
{
    switch (id) {
    case kMarksRandom:
        // Each radio pair reads one flag, so exactly one radio of each pair is checked.
        return record_.randomMarks;
    case kMarksFixed:
        return !record_.randomMarks;
    case kLinesRandom:
        return record_.randomLines;
    case kLinesFixed:
        return !record_.randomLines;
    case kFill:
        return record_.fillAllowed;
    default:
        return false;
    }
}

void MultiRGBWgenLogic::OnRadio(int id)
{
    switch (id) {
    case kMarksRandom:
    case kMarksFixed:
        // A pair's two radios write the same flag, so picking one clears the other.
        record_.randomMarks = id == kMarksRandom;
        break;
    case kLinesRandom:
    case kLinesFixed:
        record_.randomLines = id == kLinesRandom;
        break;
    default:
        break;
    }
}

}  // namespace Brisol
