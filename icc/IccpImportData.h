#pragma once
// The working record of the ICC import: what was read from the profile, which of it can serve as
// primaries, white and black, and the building of the items (an RGBW item, optionally a Data
// Transformation item carrying the display's black, and a Multipoint gamut item).
//
// Setup runs on the user-interface thread and may ask (through the prompt port). The two build
// routes never prompt: they may run on a worker and return their messages in order.
#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "core/ColorTriple.h"
#include "core/MMatrixUt.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccBlackPointScalingSelect.h"
#include "icc/IccImportOptions.h"

namespace Brisol {

class ChromaticityFigure;

class IccpImportData {
public:
    // Setup's refusal of a profile from which no adaptation to D50 can be built.
    static constexpr const char* kNoAdaptationText =
        "No media white point and no chromatic adaptation: the profile cannot be imported.";
    static constexpr const char* kBlackNotScaledText =
        "Black-point scaling was not applied: the black point is not below the white point.";

    // Reads everything from the profile. False (the dialog ends as Cancel) without a reader, for a
    // profile without a usable adaptation (after telling so), or when the user does not go on
    // after string 158 (no media white, or no loop-back).
    bool Setup();
    // The reading part of Setup: true when the loop-back was built and a media white exists.
    bool ReadProfileData();
    // Sets the search and output systems to 5; answers whether the class is accepted.
    bool CheckDeviceClass();
    // The device class name (or, for a data colour space other than RGB, that space's name);
    // answers whether the profile is accepted.
    bool GetDeviceClassName(std::string& name) const;
    void SetLuminanceFlags();

    // The RGBW route of OK: the RGBW item, with the Data Transformation item for the black model.
    std::vector<std::string> BuildRgbwItems();
    // The gamut route of OK: the Multipoint item of the device gamut.
    std::vector<std::string> BuildGamutItems();

    void BuildRgbwItem(bool blackScaling, const std::string& suffix, std::vector<std::string>& messages);
    void BuildDataTransformationItem(const std::string& suffix);
    void BuildGamutMultipointItem(const std::string& suffix, std::vector<std::string>& messages);

    // --- Fields -----------------------------------------------------------------------------------
    IccImportOptions* options = nullptr;
    ChromaticityFigure* figure = nullptr;
    GetGamutDataOfIccProfile* reader = nullptr;
    bool hasMediaWhite = false;
    bool hasActualWhite = false;
    bool hasPrimaries = false;
    bool rgbwAllowed = false;
    bool hasColorantTags = false;
    bool lutUsable = false;
    bool useLutColorants = false;
    bool hasBlackData = false;
    ColorTriple illuminant{};
    ColorTriple profileWhite{};
    ColorTriple pcsWhite{};
    IccBlackPointScalingSelect blackSelect;
    std::atomic<bool> busy{false};
    bool scaleRgbwBlack = false;
    bool scaleGamutBlack = false;
    bool makeTransformationItem = false;
    std::array<ColorTriple, 3> colorants{};
    ColorTriple mediaWhite{};
    ColorTriple actualWhite{};
    ColorTriple blackPoint{};
    ColorTriple loopBackWhite{};
    ColorTriple loopBackBlack{};
    std::array<ColorTriple, kCornerCount> corners{};
    std::array<bool, kCornerCount> cornerClipped{};
    double luminanceFactor = 1.0;
    MMatrixUt adaptation;

private:
    // Candidate pairs 1 and 2 (the tags' white and black, the white and black corners).
    void FillFallbackPairs();
    // The luminance factor of every XYZ written into an item, and the name suffix.
    std::string ComputeLuminanceFactor();
    std::string ItemName(const std::string& prefix, const std::string& suffix) const;
    // Chooses the black; a refusal adds its message.
    bool ChooseBlack(std::vector<std::string>& messages);
};

// "Black-point-scaling was applied BK= x y z" with 17 significant digits.
std::string BlackScalingLegend(const ColorTriple& black);

}  // namespace Brisol
