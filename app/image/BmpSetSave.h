#pragma once
// What the "Bitmap condition" dialog decides, without its widgets: the condition being edited,
// the state and text of each control (keyed by its id in the dialog template), and what its
// closing buttons make of it. The widget only forwards input and shows what this class answers.
#include <string>

#include "app/image/BitmapMakingCondition.h"
#include "controls/BoundScrollBars.h"

namespace Brisol {

struct BmpControlState {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

class BmpSetSave {
public:
    // How the dialog ended: Cancel, or the target its closing button chose.
    enum class Close { None, Cancel, MakeFiles, Main, Legend, MainAndLegend };
    // The remembered direct-size choice.
    enum class DirectChoice { None = 0, Width = 1, Height = 2 };
    // What the widget does after a click: nothing more, end the dialog (Cancel or a target), or
    // ask the attach position and answer it through CloseMainAndLegend.
    enum class Next { Stay, End, AskAttachPosition };

    // Control ids of the dialog template.
    enum ControlId : int {
        kButtonCancel = 2,
        kButtonMain = 3,
        kButtonMakeFiles = 4,
        kButtonLegend = 5,
        kButtonMainAndLegend = 6,
        kRadioSmall = 1058,
        kRadioMiddle = 1059,
        kRadioLarge = 1060,
        kRadioStandard = 1061,
        kRadioBmp = 1062,
        kCheckAntiAlias = 1063,
        kRadioPng = 1064,
        kRadioLargePlus = 1065,
        kRadioNameStyle1 = 1066,
        kRadioNameStyle0 = 1067,
        kRadioLargePlusPlus = 1068,
        kRadioWidth = 1069,
        kRadioNameStyle2 = 1070,
        kRadio2x2 = 1071,
        kRadio3x3 = 1072,
        kCheckLanczos = 1073,
        kRadioJpeg = 1074,
        kCheckUsedNextTime = 1075,
        kRadioQualityHigh = 1076,
        kRadioQualityMiddle = 1077,
        kRadioQualityLow = 1078,
        kRadioHeight = 1079,
        kRadioDirect = 1080,
        kEditPixels = 1268,
        kScrollMagnification = 1352,
        kStaticMagnification = 1353,
        kRadioNoEffect = 1354,
        kRadioAutoAdjust = 1355,
        kRadioMagnification = 1356,
        kStaticQuality = 1447,
        kGroupClipboard = 1548,
        kGroupFile = 1549,
        kGroupFormat = 1550,
        kGroupNameStyle = 1551,
        kGroupSize = 1552,
        kGroupAntiAlias = 1669,
        kGroupGridLine = 1670,
    };
    // Every control of the template, in dialog order.
    static const int kControlIds[];
    static const int kControlCount;
    // The seven frames drawn as coloured group boxes.
    static bool IsGroupBox(int id);

    static constexpr int kMinPixels = 10;
    static constexpr int kMaxPixels = 50000;
    static constexpr int kMinMagnification = 1;
    static constexpr int kMaxMagnification = 5;

    // Opens on `initial` (the program default or the current condition, as the opener chose), as
    // the dialog's set-up does: attach position 0, over-sampling 2 or 3, magnification 1..5, the
    // JPEG quality snapped to 100, 95 or 40. A size preset, format or name style that selects no
    // radio takes the program default's value and is reported by StatusNote. `fromProgramDefault`
    // is the stored "INDLG" flag; `legendFrame` says whether a legend frame stands on the view.
    BmpSetSave(const BitmapMakingCondition& initial, bool fromProgramDefault, bool legendFrame);

    // The quality radio a stored quality selects: above 79 and below 99 "middle" (95), 99 and
    // above "high" (100), 79 and below "low" (40).
    static int SnapJpegQuality(int quality);

    const BitmapMakingCondition& Working() const { return working_; }
    bool UsedNextTime() const { return usedNextTime_; }
    DirectChoice Direct() const { return direct_; }
    Close Closed() const { return closed_; }
    // What the status bar says when the dialog opens: the stored values replaced because they
    // select no radio; empty when none was.
    const std::string& StatusNote() const { return statusNote_; }

    // Enabled controls.
    bool PixelBoxEnabled() const { return working_.sizePreset < 0; }
    bool OverSamplingEnabled() const { return working_.antiAlias; }
    bool QualityEnabled() const { return working_.fileFormat == 2; }
    bool MagnificationEnabled() const { return working_.gridLineRule == 2; }

    // The state of control `id`; a control the template does not have is a plain enabled one.
    BmpControlState Control(int id) const;
    // The window title and the text of control `id` in the interface language (empty for the
    // pixel box and the scroll bar).
    static std::string Title();
    std::string Text(int id) const;
    // The label beside the pixel box.
    static std::string PixelLimitText();

    // Input.
    void SelectPreset(int preset);  // 0 to 5
    void SelectDirectPixelNumber();
    void SelectWidth();
    void SelectHeight();
    // The pixel box: a value outside 10..50000 is clamped; answers whether it was (the widget beeps).
    bool SetPixelCount(int pixels);
    // The variable the pixel box is bound to.
    int* PixelCountVariable() { return &working_.pixelCount; }
    void SetAntiAlias(bool on) { working_.antiAlias = on; }
    void SetOverSampling(int factor) { working_.overSampling = factor == 3 ? 3 : 2; }
    void SetFormat(int format) { working_.fileFormat = format; }
    void SetJpegQuality(int quality) { working_.jpegQuality = SnapJpegQuality(quality); }
    void SetNameStyle(int style) { working_.nameStyle = style; }
    void SetGridLineRule(int rule) { working_.gridLineRule = rule; }
    // The magnification scroll bar: steps of -2 to +2, or a position; kept within 1..5.
    void StepMagnification(int step);
    void SetMagnification(int value);
    // A move of the horizontal scroll bar: line left -1, line right +1, page left -2, page right
    // +2, the ends 1 and 5, the thumb its position. Answers the bar's new position.
    int ScrollMagnification(ScrollCode code, int thumb);
    void SetUsedNextTime(bool on) { usedNextTime_ = on; }

    // A click on control `id` (a check box passes its new state). Radios select their value,
    // closing buttons end the dialog; "Main+Legend" without a legend frame asks the attach position.
    Next OnClicked(int id, bool checked = false);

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
    std::string statusNote_;
};

}  // namespace Brisol
