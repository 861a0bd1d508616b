/*
 * Copies the request's line record, exposes its colour as an unsigned field for the colour editor,
 * and merges that field back into the copy in Answer.
 */
#include "dialogs/option/GLineStyleEditLogic.h"

namespace Brisol {

GLineStyleEditLogic::GLineStyleEditLogic(const LineStyleRequest& request)
    : colour(static_cast<std::uint32_t>(request.line.colour)),
      line_(request.line),
      caption_(request.caption.empty() ? ListCaption() : request.caption)
{
}

gLineProp GLineStyleEditLogic::Answer() const
{
    gLineProp line = line_;
    line.colour = static_cast<int>(colour);
    return line;
}

}  // namespace Brisol
