#pragma once
// What the dialog before several Multipoint items from the clipboard decides: whether the text's
// lines (or columns, transposed) start with the item names, and how the new items' marks and lines
// are chosen. It explains the text's form with an example of four items built from the letters of
// the edited item's components.
#include <string>

#include "controls/ViewControlPositionGroup.h"
#include "core/StringTable.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class Multipoint_PlotData;

// One letter per number of a point of `item`, in the order its data form reads them ("x", "y" for
// a chromaticity pair; "X", "Y", "Z", "v" for XYZ with a value; blanks where the input system names
// none).
std::string MultipointComponentLetters(const Multipoint_PlotData& item);

class Multipoint_MultiPasteLogic {
public:
    static constexpr int kNames = 1077;
    static constexpr int kFill = 1078;
    static constexpr int kTranspose = 1079;
    static constexpr int kExplanation = 1406;
    static constexpr int kExampleCaption = 1407;
    static constexpr int kDataGroup = 1408;
    static constexpr int kMarkGroup = 1409;
    static constexpr int kMarksRandom = 1410;
    static constexpr int kMarksFixed = 1411;
    static constexpr int kLineGroup = 1412;
    static constexpr int kLinesRandom = 1413;
    static constexpr int kLinesFixed = 1414;
    static constexpr int kPlotCaption = 1415;
    static constexpr int kTransposeGroup = 1416;
    explicit Multipoint_MultiPasteLogic(const MultipointMultiPasteRequest& request);

    static std::string Caption() { return LoadResString(14730); }
    // The control's text in the interface's language.
    std::string ControlText(int id) const;
    static ControlRect Rect(int id);
    bool Checked(int id) const;
    // "Fill" is shown and enabled only while the marks are random.
    bool FillShown() const { return choice_.randomMarks; }
    // The example and its heading are shown only when the opener gave component letters.
    bool ExampleShown() const { return !letters_.empty(); }
    // How many points one example line shows.
    int ExamplePoints() const;
    // The example: four items, one a line, with their names while names are on.
    DialogPicture Pictures() const;

    void OnNames(bool on) { choice_.names = on; }
    void OnTranspose(bool on) { choice_.transpose = on; }
    void OnFill(bool on) { choice_.fillAllowed = on; }
    void OnRadio(int id);
    const MultipointMultiPasteChoice& Answer() const { return choice_; }

private:
    std::string letters_;
    MultipointMultiPasteChoice choice_;
};

}  // namespace Brisol
