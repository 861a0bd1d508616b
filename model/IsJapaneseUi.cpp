/*
 * Compares string-table entry 137 with "ENG"; any other text selects Japanese.
 */
#include "model/IsJapaneseUi.h"

#include "core/StringTable.h"

namespace Brisol {

bool IsJapaneseUi()
{
    constexpr unsigned kLanguageMarker = 137;
    return LoadResString(kLanguageMarker) != "ENG";
}

}  // namespace Brisol
