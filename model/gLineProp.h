#pragma once
// A line style record: whether a line is drawn, its width, colour and pattern. Items that draw
// several lines hold one per line; its data-file line has no keyword of its own.
#include <string>

#include "model/LineStyle.h"

namespace Brisol {

class QoTextFile;

class gLineProp {
public:
    gLineProp() = default;
    gLineProp(const gLineProp&) = default;
    gLineProp& operator=(const gLineProp&) = default;
    virtual ~gLineProp() = default;

    // Appends "  visible  width  colour  style  spare\n" (width and spare with "%g").
    void WriteText(std::string& out) const;
    // Reads the values of one line; files before version 13 have no visible flag and leave it as it
    // was. On failure the fields read so far keep their new values.
    bool ReadText(QoTextFile& file);

    bool visible = true;
    double width = 1.0;  // in the item's width units
    int colour = 0;      // 0x00BBGGRR
    LineStyleCode style = kLineSolid;
    double spare = 0.0;  // kept, written and read; no drawing reads it
};

}  // namespace Brisol
