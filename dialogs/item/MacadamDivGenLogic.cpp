/*
 * Holds the four choices of the automatic MacAdam grid dialog; picking an id checks it and makes
 * that choice's divisions and step the answer, while an unknown id changes nothing.
 */
#include "dialogs/item/MacadamDivGenLogic.h"

namespace Brisol {

const std::vector<MacadamDivGenLogic::Choice>& MacadamDivGenLogic::Choices()
{
    static const std::vector<Choice> choices{
        {1366, 4, 4, " divition  4    STEP 4"},
        {1367, 5, 3, " divition  5    STEP 3"},
        {1368, 6, 3, " divition  6    STEP 3"},
        {1369, 8, 2, " divition  8    STEP 2"},
    };
    return choices;
}

void MacadamDivGenLogic::OnChoice(int id)
{
    for (const Choice& choice : Choices()) {
        if (choice.id == id) {
            checked_ = id;
            answer_ = {choice.divisions, choice.step};
        }
    }
}

}  // namespace Brisol
