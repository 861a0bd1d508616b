#pragma once
// What the chromatic adaptation dialog decides: the source and destination whites of a Data
// Transformation, as x, y or as X, Y, Z by the form they came in, each set by typing, from a
// standard illuminant (X, Y, Z at the program's default luminance level) or from the clipboard;
// for RGBW items the source white may instead be the source item's own.
#include <string>
#include <vector>

#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/PageControlState.h"

namespace Brisol {

class AdaptationDlgLogic {
public:
    enum Control : int {
        kSourceFirst = 1284,
        kSourceSecond = 1069,
        kSourceThird = 1070,
        kTargetFirst = 1286,
        kTargetSecond = 1071,
        kTargetThird = 1072,
        kTargetCopy = 1264,
        kTargetPaste = 1265,
        kLevel100 = 1480,
        kLevel1 = 1481,
        kTargetListSet = 1503,
        kIlluminants = 1502,
        kFromSource = 1573,
        kByValue = 1574,
        kSourceCopy = 1575,
        kSourcePaste = 1576,
        kSourceListSet = 1577,
        kSourceHeading = 1578,
        kSourceZLabel = 1579,
        kTargetZLabel = 1580,
        kTargetHeading = 1581,
        kHeading = 1582,
        kListHeading = 1583,
        kSourceCaption = 1584,
        kTargetCaption = 1585,
        kSourceXLabel = 1586,
        kSourceYLabel = 1587,
    };

    explicit AdaptationDlgLogic(const AdaptationRecord& request);

    std::string Caption() const;
    PageControlState State(int id) const;
    static std::vector<std::string> IlluminantNames();
    bool XyForm() const { return xyForm_; }
    double Level() const { return level_; }
    // The value behind number box `id`: the source (`target` false) or destination white's `index`.
    double& Value(bool target, int index);

    void OnFromSource(bool fromSource) { answer_.whiteFromSource = fromSource && request_.rgbw; }
    // "<-- List Set" with the illuminant at `selected` (-1: none).
    void OnListSet(bool target, int selected);
    void OnLevel(double level) { level_ = level; }
    void OnCopy(bool target) const;
    void OnPaste(bool target);
    // OK: the form the whites are shown in.
    const AdaptationRecord& Answer();

private:
    AdaptationRecord request_;
    AdaptationRecord answer_;
    bool xyForm_;
    double level_ = 100.0;
};

}  // namespace Brisol
