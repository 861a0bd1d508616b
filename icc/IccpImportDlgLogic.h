#pragma once
// What the ICC import dialog decides, without a widget: the state of each control (keyed by its
// id in the dialog template), the initialisation, the saturation warning, the enabling, luminance
// and black-model rules, the handlers, the copy text of the header list, and OK.
//
// Initialize runs on the user-interface thread and may show messages and ask (prompt port). OK
// builds the items and may run on a worker: it never prompts and returns its messages in order;
// IsBusy tells the widget to show the wait cursor meanwhile.
#include <map>
#include <string>
#include <vector>

#include "icc/IccImportOptions.h"
#include "icc/IccpImportData.h"

namespace Brisol {

class ChromaticityFigure;
class GetGamutDataOfIccProfile;

struct IccControlState {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::string text;
};

class IccpImportDlgLogic {
public:
    // Control ids of the dialog template.
    enum ControlId : int {
        kHeaderList = 1022,
        kFirstValueEdit = 1025,  // 1025 to 1033 primaries, 1034 to 1036 media white, 1037 to 1039 actual white
        kLastValueEdit = 1039,
        kEditLuminance = 1040,
        kEditIlluminance = 1041,
        kCheckCreateRgbw = 1075,
        kCheckCreateGamut = 1076,
        kCheckSetWhite = 1077,
        kCheckRgbwBlack = 1078,
        kCheckGamutBlack = 1079,
        kCheckSetRgb = 1080,
        kCheckReflectance = 1213,
        kButtonCopy = 1260,
        kStaticSampling = 1284,
        kStaticTrials = 1285,
        kStaticRowRed = 1451,
        kStaticRowGreen = 1452,
        kStaticRowBlue = 1453,
        kStaticMediaWhite = 1454,
        kRadioD50 = 1456,
        kStaticColumnX = 1459,
        kStaticColumnY = 1460,
        kStaticColumnZ = 1461,
        kRadioSearchLab = 1462,
        kStaticAdaptation = 1463,
        kRadioSearchXy = 1464,
        kStaticOutput = 1465,
        kRadioOutputLab = 1466,
        kRadioOutputLch = 1467,
        kRadioOutputXyz = 1468,
        kRadioSampling40 = 1469,
        kGroupFormat = 1470,
        kStaticLuminance = 1471,
        kStaticIlluminance = 1472,
        kRadioReal = 1473,
        kRadioSampling120 = 1474,
        kRadioSampling360 = 1475,
        kRadioTrialSmall = 1476,
        kRadioTrialUsual = 1477,
        kRadioTrialLarge = 1478,
        kGroupRgbw = 1479,
        kGroupBlack = 1480,
        kRadioSimpleModel = 1481,
        kRadioBlackModel = 1482,
        kGroupGamut = 1568,
        kStaticLabNote = 1569,
        kRadioColorantTags = 1570,
        kRadioLutColorants = 1571,
    };

    IccpImportDlgLogic(IccImportOptions* options, ChromaticityFigure* figure, GetGamutDataOfIccProfile* reader);

    // The dialog's initialisation; false: the dialog ends as Cancel (nothing created).
    bool Initialize();
    // Whether the RGBW controls may be enabled; warns once about saturated device corners.
    bool CheckLutClipping();
    void EnableRgbwControls(bool enable);
    void EnableGamutControls(bool enable);
    void UpdateLuminanceControls();
    void UpdateBlackModel();

    // A click on a check box (its state toggles), a radio (it becomes the checked one of its
    // group) or a button.
    void OnClicked(int id);
    // Values typed into the luminance and illuminance boxes.
    void OnLuminanceEdited(double value);
    void OnIlluminanceEdited(double value);
    // "item\tvalue\n" per header row; CopyHeaderList puts it on the clipboard (nothing for none).
    std::string CopyText() const;
    void CopyHeaderList() const;
    // OK: the RGBW route when 1075 is on, then the gamut route when 1076 is on.
    std::vector<std::string> OnOk();
    bool IsBusy() const { return data.busy; }

    const IccControlState& Control(int id) const;
    const std::vector<IccHeaderRow>& HeaderRows() const { return headerRows_; }
    const std::string& Title() const { return title_; }

    IccpImportData data;

private:
    IccControlState& State(int id) { return controls_[id]; }
    void SetChecked(int id, bool checked) { State(id).checked = checked; }
    void SetEnabled(int id, bool enabled) { State(id).enabled = enabled; }
    void SetVisible(int id, bool visible) { State(id).visible = visible; }
    void SetText(int id, const std::string& text) { State(id).text = text; }
    void SetEnabledRange(int first, int last, bool enabled);
    void ShowTriple(int firstEdit, const ColorTriple& value);
    void ShowLuminanceValues();
    // Checks `id` and clears the other radios of its group.
    void CheckRadio(int id);

    std::map<int, IccControlState> controls_;
    std::vector<IccHeaderRow> headerRows_;
    std::string title_;
    bool rgbwAllowed_ = false;
};

}  // namespace Brisol
