/*
 * Keeps a working copy of the bitmap-making condition that the constructor normalises and the
 * input setters edit. The direct-size choice is mirrored in sizePreset as -1 for width and -2 for
 * height, and any other preset clears it. The closing buttons record how the dialog ended in
 * closed_, and ApplyTo copies the working condition into the view's settings only after a closing
 * target other than Cancel was recorded.
 */
#include "app/BmpSetSave.h"

#include <algorithm>

namespace Brisol {

// usedNextTime_ starts as the opposite of the stored flag, so a dialog opened from the program
// default starts with "used next time" off.
BmpSetSave::BmpSetSave(const BitmapMakingCondition& initial, bool fromProgramDefault, bool legendFrame)
    : working_(initial), usedNextTime_(!fromProgramDefault), legendFrame_(legendFrame)
{
    working_.attachPosition = 0;
    if (working_.sizePreset == -1) {
        direct_ = DirectChoice::Width;
    } else if (working_.sizePreset == -2) {
        direct_ = DirectChoice::Height;
    }
    // Any other stored factor, such as 0 or 4, falls back to 2.
    if (working_.overSampling != 2 && working_.overSampling != 3) {
        working_.overSampling = 2;
    }
    working_.jpegQuality = SnapJpegQuality(working_.jpegQuality);
    working_.lineMagnification = std::clamp(working_.lineMagnification, 1, 5);
}

int BmpSetSave::SnapJpegQuality(int quality)
{
    if (quality >= 99) {
        return 100;
    }
    // For example, 99 gives 100, 80 gives 95 and 79 gives 40.
    return quality > 79 ? 95 : 40;
}

void BmpSetSave::SelectPreset(int preset)
{
    working_.sizePreset = preset;
    direct_ = DirectChoice::None;
}

void BmpSetSave::SelectDirectPixelNumber()
{
    if (direct_ == DirectChoice::Height) {
        SelectHeight();
    } else {
        SelectWidth();
    }
}

void BmpSetSave::SelectWidth()
{
    working_.sizePreset = -1;
    direct_ = DirectChoice::Width;
}

void BmpSetSave::SelectHeight()
{
    working_.sizePreset = -2;
    direct_ = DirectChoice::Height;
}

bool BmpSetSave::SetPixelCount(int pixels)
{
    working_.pixelCount = std::clamp(pixels, kMinPixels, kMaxPixels);
    // True when clamping changed the value; for example, 5 becomes 10 and 60000 becomes 50000.
    return working_.pixelCount != pixels;
}

void BmpSetSave::StepMagnification(int step)
{
    SetMagnification(working_.lineMagnification + step);
}

void BmpSetSave::SetMagnification(int value)
{
    working_.lineMagnification = std::clamp(value, 1, 5);
}

void BmpSetSave::CloseWith(Close close)
{
    // Without a legend frame this button records nothing, and closed_ stays as it was.
    if (close == Close::MainAndLegend) {
        if (legendFrame_) {
            CloseMainAndLegend(13);
        }
        return;
    }
    closed_ = close;
}

bool BmpSetSave::CloseMainAndLegend(int attachPositionChosen)
{
    // Position 13 closes only while a legend frame stands on the view, and any answer outside
    // 1..13 clears the attach position.
    const bool closes = attachPositionChosen == 13 ? legendFrame_ : attachPositionChosen >= 1 && attachPositionChosen <= 12;
    working_.attachPosition = closes ? attachPositionChosen : 0;
    if (closes) {
        closed_ = Close::MainAndLegend;
    }
    return closes;
}

void BmpSetSave::ApplyTo(BitmapConditionSettings& settings) const
{
    if (closed_ == Close::None || closed_ == Close::Cancel) {
        return;
    }
    settings.current = working_;
    if (usedNextTime_) {
        settings.savedDefault = settings.current;
        settings.dialogFromProgramDefault = false;
    } else {
        settings.dialogFromProgramDefault = true;
    }
}

}  // namespace Brisol
