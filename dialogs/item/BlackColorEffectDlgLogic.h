#pragma once
// What the black-point dialog decides: the black that an RGBW Data Transformation adds, as X, Y, Z
// typed or pasted, and which of the three offered methods adds it. The signal form of the black
// and the fourth method are shown but cannot be chosen.
#include <array>
#include <string>

#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/PageControlState.h"

namespace Brisol {

class BlackColorEffectDlgLogic {
public:
    enum Control : int {
        kCaption = 1581,
        kSignalCaption = 1586,
        kXyzCopy = 1593,
        kXyzPaste = 1594,
        kX = 1595,
        kY = 1596,
        kZ = 1597,
        kXyzForm = 1598,
        kSignalForm = 1599,
        kR = 1600,
        kG = 1601,
        kB = 1602,
        kSignalCopy = 1603,
        kSignalPaste = 1604,
        kXyzCaption = 1605,
        kSimpleAdd = 1606,
        kKeepPrimaries = 1607,
        kKeepPrimariesAndWhite = 1608,
        kMethodGroup = 1609,
        kKeepWhite = 1610,
    };
    static constexpr const char* kBoxFormat = "%.15g";

    explicit BlackColorEffectDlgLogic(const BlackPointRecord& request) : answer_(request) {}

    static std::string Caption();
    PageControlState State(int id) const;
    // X, Y, Z by index.
    double& Value(int index);
    // The signal boxes' values: shown, never used.
    double& Signal(int index) { return signal_[static_cast<std::size_t>(index)]; }

    // A method radio: 0 to 3.
    void OnMode(int mode) { answer_.blackMode = mode; }
    void OnCopy() const;
    void OnPaste();
    const BlackPointRecord& Answer() const { return answer_; }

private:
    BlackPointRecord answer_;
    std::array<double, 3> signal_{};
};

}  // namespace Brisol
