#pragma once
// What the "Bitmap condition" dialog decides, without its widgets: the condition being edited,
// which controls are enabled, and what its closing buttons make of it. The widget only forwards
// input and shows what this class answers.
#include "app/BitmapMakingCondition.h"

namespace Brisol {

class BmpSetSave {
public:
    // How the dialog ended: Cancel, or the target its closing button chose.
    enum class Close { None, Cancel, MakeFiles, Main, Legend, MainAndLegend };
    // The remembered direct-size choice.
    enum class DirectChoice { None = 0, Width = 1, Height = 2 };
    static constexpr int kMinPixels = 10;
    static constexpr int kMaxPixels = 50000;

    // Opens on `initial` (the program default or the current condition, as the opener chose), as
    // the dialog's set-up does: attach position 0, over-sampling 2 or 3, magnification 1..5, the
    // JPEG quality snapped to 100, 95 or 40. `fromProgramDefault` is the stored "INDLG" flag;
    // `legendFrame` says whether a legend frame stands on the view.
    BmpSetSave(const BitmapMakingCondition& initial, bool fromProgramDefault, bool legendFrame);

    // The quality radio a stored quality selects: above 79 and below 99 "middle" (95), 99 and
    // above "high" (100), 79 and below "low" (40).
    static int SnapJpegQuality(int quality);

    const BitmapMakingCondition& Working() const { return working_; }
    bool UsedNextTime() const { return usedNextTime_; }
    DirectChoice Direct() const { return direct_; }
    Close Closed() const { return closed_; }

    // Enabled controls.
    bool PixelBoxEnabled() const { return direct_ != DirectChoice::None; }
    bool OverSamplingEnabled() const { return working_.antiAlias; }
    bool QualityEnabled() const { return working_.fileFormat == 2; }
    bool MagnificationEnabled() const { return working_.gridLineRule == 2; }

    // Input.
    void SelectPreset(int preset);  // 0 to 5
    void SelectDirectPixelNumber();
    void SelectWidth();
    void SelectHeight();
    // The pixel box: a value outside 10..50000 is clamped; answers whether it was (the widget beeps).
    bool SetPixelCount(int pixels);
    void SetAntiAlias(bool on) { working_.antiAlias = on; }
    void SetOverSampling(int factor) { working_.overSampling = factor == 3 ? 3 : 2; }
    void SetFormat(int format) { working_.fileFormat = format; }
    void SetJpegQuality(int quality) { working_.jpegQuality = SnapJpegQuality(quality); }
    void SetNameStyle(int style) { working_.nameStyle = style; }
    void SetGridLineRule(int rule) { working_.gridLineRule = rule; }
    // The magnification scroll bar: steps of -2 to +2, or a position; kept within 1..5.
    void StepMagnification(int step);
    void SetMagnification(int value);
    void SetUsedNextTime(bool on) { usedNextTime_ = on; }

    // Closing buttons. "Main+Legend" with a legend frame on the view attaches at 13 and closes;
    // otherwise the attach-position dialog answers: a position 1 to 12 closes, none (cancelled)
    // leaves attach position 0 and the dialog open (answers false).
    void CloseWith(Close close);
    bool CloseMainAndLegend(int attachPositionChosen);

    // What OK does to the view's conditions: the current one becomes the working condition; with
    // "used next time" the saved default too and the next dialog starts from the current one,
    // otherwise from the program default.
    void ApplyTo(BitmapConditionSettings& settings) const;

private:
    BitmapMakingCondition working_;
    bool usedNextTime_ = true;
    bool legendFrame_ = false;
    DirectChoice direct_ = DirectChoice::None;
    Close closed_ = Close::None;
};

}  // namespace Brisol
