#pragma once
// Vertical scroll bars bound to values. The bar position counts from the top (0 at the top, as a
// vertical bar's value runs), so that larger values stand higher when they map to smaller positions.
namespace Brisol {

class GSizeControl;

// What the user did to a bar.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, None };

// What each action does to a position: a line up adds `line`, a page up `page` (down subtracts
// them), top and bottom go to their ends, the thumb to `thumb`.
struct ScrollSteps {
    long long line = 1;
    long long page = 10;
    long long top = 0;
    long long bottom = 0;
    long long thumb = 0;
};

// The position that `code` takes `current` to, not yet limited to a range.
long long ScrollTarget(ScrollCode code, long long current, const ScrollSteps& steps);

// A bar bound to a position range and a logarithmic size control; a logical position p is shown
// at offset + minimum + maximum - p.
class VBindScrollBar {
public:
    // Switches the size control's reverse flag off, takes the range and the mapping and places the
    // bar at the start value. Needs minimum < maximum.
    bool Bind(int min, int max, int centre, double base, double ratio, double start, GSizeControl& sizeControl);
    // A plain linear range (the colour rows): minimum..maximum with offset 0.
    void SetLinearRange(int min, int max);

    int BarPosition(int logical) const { return offset + minimum + maximum - logical; }
    int LogicalPosition() const { return offset + minimum + maximum - position; }
    void SetLogicalPosition(int logical) { position = BarPosition(logical); }
    // The bar's own range: 0 to |maximum - minimum|.
    int RangeEnd() const { return maximum > minimum ? maximum - minimum : minimum - maximum; }

    int offset = 0;
    int origin = 0;
    int minimum = 0;
    int maximum = 0;
    int position = 0;  // the bar's own position
};

// A bar bound linearly to an integer value range: position 1 stands for the start value, position
// 1 + |end - start| for the end value.
class BdVScrollBar {
public:
    // False (nothing changes) when start and end are equal.
    bool SetValueRange(int start, int end);
    // Moves the bar as the user asked and answers the bound value of the new position.
    int OnScroll(ScrollCode code, int thumb);
    int ValueAt(int barPosition) const { return (barPosition - offset) / direction; }
    // Places the bar on `value`, or on the nearer end for a value outside the range.
    void PlaceOn(int value);

    int endValue = 0;
    int startValue = 0;
    int maximumPosition = 1;
    int minimumPosition = 1;
    int lineStep = 1;
    int pageStep = 10;
    int direction = 1;
    int offset = 0;
    int position = 1;
};

// The widest gain range a bar takes; a file may hold any pair of numbers.
inline constexpr long long kMaxGainRange = 10000;

// Binds a gain bar from `start` (top) to `end` (bottom), a line step of 1 and a page step of 2.
// Equal ends or a range wider than kMaxGainRange answer false and leave the bar as it was.
bool BindGainBar(BdVScrollBar& bar, int start, int end);

}  // namespace Brisol
