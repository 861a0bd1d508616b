/*
 * Joins the major number, one dot, then minor, patch and tweak with nothing between them.
 */
#include "core/ProgramVersion.h"

#include <string>

#include "core/Version.h"

namespace Brisol {

std::string ProgramVersionText()
{
    return "Velkora Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           std::to_string(kVersionPatch) + std::to_string(kVersionTweak);
}

}  // namespace Brisol
