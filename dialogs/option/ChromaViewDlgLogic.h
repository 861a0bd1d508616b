#pragma once
// What the modeless "Chromatical Background Property" window decides: a working copy of the current
// graph area's visible-area paint, shown on bars, check boxes and radios, and every change handed to
// the view at once (through the shared background property) with its undo label. The view may
// refuse a change while it is busy; the window then keeps it and hands it over once the view is
// free, unless a reload from the view replaces the working copy first.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "controls/BoundScrollBars.h"
#include "dialogs/NestedDialogPort.h"
#include "model/ChromaDiagramProperty.h"

namespace Brisol {

class ChromaViewDlgLogic {
public:
    static constexpr int kPaint = 1049;
    static constexpr int kWhity = 1242;
    static constexpr int kGainText = 1244;
    static constexpr int kWhiteText = 1245;
    static constexpr int kEditWhite = 1246;
    static constexpr int kGainBar = 1247;
    static constexpr int kTransmittanceBar = 1248;
    static constexpr int kTransmittanceText = 1249;
    static constexpr int kGridTransparencyText = 1250;
    static constexpr int kCielabClip = 1251;
    static constexpr int kGridTransparencyBar = 1252;
    static constexpr int kRedraw = 1253;
    static constexpr int kGridVisibilityBar = 1254;
    static constexpr int kField2 = 1255;
    static constexpr int kHide = 1256;
    static constexpr int kGridVisibilityText = 1257;
    static constexpr int kDensityBar = 1258;
    static constexpr int kField10 = 1259;
    static constexpr int kDensityText = 1260;
    static constexpr int kGridTop = 1263;
    static constexpr int kGridMid = 1264;
    static constexpr int kGridBottom = 1265;
    static constexpr int kMixNone = 1271;
    static constexpr int kMix1 = 1272;
    static constexpr int kMix2 = 1273;
    static constexpr int kPreset1 = 1529;
    static constexpr int kPreset4 = 1532;
    static constexpr int kRecommended = 1537;
    static constexpr int kDensityLevels = 4;
    static constexpr int kHorizontalEnd = 100;

    // The view's side: `change` is told that the shared property holds a change labelled `label`
    // (`fromBar`: it came from a scroll bar) and answers false when it refused it; `redraw` asks
    // for a graph update.
    using ChangeNotice = std::function<bool(const std::string& label, bool fromBar)>;
    using RedrawRequest = std::function<void()>;

    explicit ChromaViewDlgLogic(NestedDialogPort& nested);
    void Connect(ChangeNotice change, RedrawRequest redraw);

    static std::string Caption() { return "Chromatical Background Property"; }
    static std::string ControlText(int id);

    // Replaces the working copy with the shared property and shows it (the opening and every
    // reload the view asks for); a change still waiting for the view is dropped.
    void Reload();
    const ChromaDiagramProperty& Working() const { return working_; }

    bool Checked(int id) const;
    bool Enabled(int id) const;
    // The value statics (1244, 1245, 1249, 1250, 1257, 1260), else the control's caption.
    std::string Text(int id) const;
    // The bar positions: the two vertical bars count from the top, the horizontal ones 0..100.
    const BdVScrollBar& GainBar() const { return gainBar_; }
    const BdVScrollBar& DensityBar() const { return densityBar_; }
    int HorizontalPosition(int id) const;

    // --- What the user does -------------------------------------------------------------------
    // A bar move that leaves the bar where it was publishes nothing.
    void OnHorizontalScroll(int id, ScrollCode code, int thumb);
    void OnGainScroll(ScrollCode code, int thumb);
    void OnDensityScroll(ScrollCode code, int thumb);
    void OnCheck(int id, bool on);
    // The mix-ratio buttons, the observer-field radios and the grid-position radios.
    void OnRadio(int id);
    // Opens the white position dialog on the paint white; OK publishes the new white.
    void OnEditWhite();
    // Preset 1..4 (buttons 1529..1532): published, then a redraw asked for.
    void OnPreset(int id);
    void OnRedraw();

    // --- What the view tells -------------------------------------------------------------------
    // The view's busy state was taken or given back. Notices that the window's own change causes
    // while it is being handed over are not the view's business with the user: they are ignored.
    void OnViewBusy(bool busy);
    bool HasPendingChange() const { return pending_.has_value(); }
    // Hands a kept change over once the view is free.
    void PublishPending();

private:
    struct Notice {
        std::string label;
        bool fromBar = false;
    };

    void ShowProperty();
    void Publish(unsigned labelId, bool fromBar);
    void Publish(const Notice& notice);

    NestedDialogPort& nested_;
    ChangeNotice change_;
    RedrawRequest redraw_;
    ChromaDiagramProperty working_;
    BdVScrollBar gainBar_;
    BdVScrollBar densityBar_;
    bool gainBound_ = false;
    int densityLevel_ = 0;
    std::array<int, 3> horizontal_{};  // transmittance, grid transparency, grid visibility
    // What the field and grid radios show: a value outside their choices leaves them as they were.
    int shownField_ = 2;
    int shownGrid_ = 0;
    bool busy_ = false;
    bool publishing_ = false;
    std::optional<Notice> pending_;
};

}  // namespace Brisol
