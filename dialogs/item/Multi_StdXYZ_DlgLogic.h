#pragma once
// What the reference-XYZ dialog decides: how the item's XYZ values meet L*a*b* (the graph's white,
// the display white, or the three values given here) and those three values, set from a standard
// illuminant, copied or pasted. Mode 1 (as the graph) has no radio and stays unless one is picked.
#include <string>

#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/ReferenceWhiteEdit.h"

namespace Brisol {

class Multi_StdXYZ_DlgLogic {
public:
    static constexpr int kGraphWhite = 1637;    // mode 0
    static constexpr int kDisplayWhite = 1635;  // mode 3
    static constexpr int kGivenValues = 1636;   // mode 2
    static constexpr int kXn = 1284;
    static constexpr int kYn = 1069;
    static constexpr int kZn = 1070;
    static constexpr int kValueCaption = 1638;
    static constexpr int kCopy = 1262;
    static constexpr int kPaste = 1263;
    static constexpr int kSet = 1501;
    static constexpr int kIlluminants = 1502;
    static constexpr int kScale100 = 1480;
    static constexpr int kScale1 = 1481;
    static constexpr int kIlluminantCaption = 1588;

    explicit Multi_StdXYZ_DlgLogic(const MultiStdXyzRecord& request);

    static std::string Caption();
    static std::string ControlText(int id);
    bool Checked(int id) const;
    // The value controls work only while the three values apply (mode 2); the display-white radio
    // needs the opener's leave.
    bool Enabled(int id) const;
    double& Value(int index) { return values_[static_cast<std::size_t>(index)]; }
    double IlluminantScale() const { return scale_; }

    // One of the three mode radios.
    void OnMode(int radio);
    // "100" or " 1".
    void OnScale(int radio);
    // "Set" with the illuminant at `line` (-1: none).
    void OnSet(int line) { SetIlluminantWhite(line, scale_, values_); }
    void OnCopy() const { CopyWhite(values_); }
    void OnPaste() { PasteWhite(values_); }

    MultiStdXyzRecord Answer() const;

private:
    WhiteXyz values_;
    int mode_;
    bool displayWhite_;
    double scale_ = 1.0;
    int scaleRadio_ = 0;  // none checked
};

// Opens the reference-XYZ dialog on `base`'s white and `mode`, the display-white radio allowed by
// `displayWhite`; on OK takes both back, and a mode other than 0 sets the L*a*b* lightness mode
// to `labKindWhenApplied`. False on Cancel, with nothing changed.
bool EditReferenceXyz(NestedDialogPort& nested, bool displayWhite, int labKindWhenApplied, RelativeSystemBase& base,
                      int& mode);

}  // namespace Brisol
