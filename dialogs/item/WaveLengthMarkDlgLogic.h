#pragma once
// The marking page of both locus sheets, on a working copy of the locus: the main line (shown,
// width on a logarithmic bar, colour), the graduation form and direction, the numbers (shown, font
// size on a logarithmic bar, font and graduation colours or the line's, bordering) and, on a
// blackbody locus, which numbers its isotemperature lines carry. OK copies the form settings back.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "controls/BoundScrollBars.h"
#include "controls/GSizeControl.h"
#include "dialogs/item/ItemPageLogic.h"
#include "items/NumericLabelForm.h"

namespace Brisol {

class WaveLengthMarkDlgLogic final : public ItemPageLogic {
public:
    static constexpr int kSameColour = 1075;
    static constexpr int kDirectionInverse = 1076;
    static constexpr int kBordering = 1077;
    static constexpr int kGraduationForm = 1022;
    static constexpr int kLinePlot = 1214;
    static constexpr int kWidthBar = 1191;
    static constexpr int kWidthEdit = 1192;
    static constexpr int kLabelPlot = 1213;
    static constexpr int kFontBar = 1190;
    static constexpr int kFontEdit = 1189;
    static constexpr int kLineColourButton = 1180;
    static constexpr int kGraduationButton = 1181;
    static constexpr int kFontColourButton = 1185;
    static constexpr int kFormRadio = 1439;  // 1439 duv, 1440 temp., 1441 temp. & duv
    static constexpr int kBarEnd = 80;
    static constexpr int kBorderWidth = 20;

    // The three colours and the ids of their button and R, G, B boxes.
    enum class Colour { Line, Graduation, Font };
    struct ColourIds {
        int button;
        std::array<int, 3> channels;
    };
    static ColourIds IdsOf(Colour colour);

    // One size on its bar: the logarithmic scale, the bar position and the ratio text.
    struct SizeBar {
        GSizeControl scale;
        int position = 0;
        std::string text;  // "%6.3f" of the size over the scale's base
    };

    explicit WaveLengthMarkDlgLogic(const NumericLabelForm& locus);

    const NumericLabelForm& Working() const { return *working_; }
    bool Blackbody() const { return blackbody_; }
    // The blackbody locus's number labels: 0 duv, 1 temp., 2 temp. & duv.
    int LabelForm() const { return labelForm_; }
    // The graduation list's lines and its selection.
    static std::array<std::string, 3> GraduationLines();
    int GraduationSelection() const;
    int ColourOf(Colour colour) const;
    // "%3d" of each channel, red first.
    std::array<std::string, 3> ChannelTexts(Colour colour) const;
    // The graduation and font colours can be chosen unless they follow the line's.
    bool OwnColoursEnabled() const { return !working_->label.sameColour; }
    const SizeBar& Width() const { return width_; }
    const SizeBar& FontSize() const { return font_; }

    int OnWidthScroll(ScrollCode code, int thumb) { return Scroll(width_, working_->mainLineWidth, code, thumb); }
    int OnFontScroll(ScrollCode code, int thumb) { return Scroll(font_, working_->label.fontSize, code, thumb); }
    // A typed ratio, taken only when it differs from the shown text: a number times the base, else
    // a beep and the value stays.
    void OnWidthEdited(std::string_view text) { Commit(width_, working_->mainLineWidth, text); }
    void OnFontEdited(std::string_view text) { Commit(font_, working_->label.fontSize, text); }
    void OnColourChosen(Colour colour, int value);
    void OnSameColour(bool on) { working_->label.sameColour = on; }
    void OnGraduationForm(int selection);
    void OnLinePlot(bool on) { working_->mainLineOn = on; }
    void OnLabelPlot(bool on) { working_->label.plot = on; }
    void OnDirectionInverse(bool on) { working_->fontInversion = on; }
    void OnBordering(bool on) { working_->label.borderWidth = on ? kBorderWidth : 0; }
    void OnLabelForm(int form) { labelForm_ = form; }

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    static void Bind(SizeBar& bar, double base, int centre, double ratio, double value);
    // The bar of `value`: a size of 0 or below stands at the smallest-size end.
    static int PositionOf(const SizeBar& bar, double value);
    static std::string RatioText(const SizeBar& bar, double value);
    int Scroll(SizeBar& bar, double& value, ScrollCode code, int thumb);
    void Commit(SizeBar& bar, double& value, std::string_view text);

    std::unique_ptr<NumericLabelForm> working_;
    bool blackbody_ = false;
    int labelForm_ = 2;
    SizeBar width_;
    SizeBar font_;
};

}  // namespace Brisol
