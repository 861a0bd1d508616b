#pragma once
// What the line style dialog decides: the width on its ratio row, the pattern from the style list
// and the colour of one line style record; the visible flag and the spare number pass unchanged.
#include <cstdint>
#include <string>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/LineStyleList.h"

namespace Brisol {

class GLineStyleEditLogic {
public:
    static constexpr int kStyleList = 146;
    static constexpr int kColourButton = 147;
    // Places (client pixels): the width row's origin, the list, its caption, the colour editor.
    static constexpr int kWidthRowX = 60;
    static constexpr int kWidthRowY = 20;
    static constexpr ControlRect kListRect{140, 50, 260, 250};
    static constexpr ControlRect kListCaptionRect{110, 28, 240, 48};
    static constexpr int kColourX = 340;
    static constexpr int kColourY = 50;

    explicit GLineStyleEditLogic(const LineStyleRequest& request);

    // The request's caption, else "Line Style".
    const std::string& Caption() const { return caption_; }
    static std::string WidthCaption() { return "Line Width"; }
    static std::string ListCaption() { return "Line Style"; }
    static std::string ColourCaption() { return "LineColor"; }

    // The width row's bound value and base (a new record's width, so that the row shows the width
    // itself).
    double* Width() { return &line_.width; }
    double WidthBase() const { return gLineProp().width; }
    LineStyleListContent StyleList() const { return LineStyleListOf(line_.style); }

    void OnStyleSelected(int position) { line_.style = ListIndexToLineStyle(position); }

    std::uint32_t colour;  // the colour editor is bound to it
    gLineProp Answer() const;

private:
    gLineProp line_;
    std::string caption_;
};

}  // namespace Brisol
