#pragma once
// The load of a data file for a batch job, as the program's load does it without a window: the
// reader's own messages shown, the default-luminance rule, and a graph area made current with its
// observer.
#include <string>

namespace Brisol {

class ChromaticityFigure;

// Reads `path` into `diagram` quietly: a batch job asks nothing and prints only its reason. The
// file's default luminance, when above 0, becomes the process-wide one (ProcessDefaultLuminance);
// otherwise the diagram takes the process-wide one; it is then snapped to 1 or 100. False when the
// file does not load, with `reason` (when given) in one line: the path, escaped, and the cause.
bool LoadDiagramForBatch(ChromaticityFigure& diagram, const std::string& path, std::string* reason = nullptr);

// The default-luminance rule of a load (the diagram's value was -1 before reading): a value above
// 0 read from the file becomes the process-wide one, otherwise the diagram takes the process-wide
// one.
void TakeDefaultLuminance(ChromaticityFigure& diagram);

// Makes area `index` current, loads the colour-matching tables of its observer, deselects every
// item and snaps the process-wide default luminance to 1 or 100 again.
void MakeAreaCurrent(ChromaticityFigure& diagram, int index);

// Makes graph area n, counted from the end of the area list (1 = the last), current as
// MakeAreaCurrent does; false, with the reason, when n is not between 1 and the area count.
bool MakeAreaCurrentFromEnd(ChromaticityFigure& diagram, int n, std::string& reason);

}  // namespace Brisol
