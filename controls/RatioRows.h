#pragma once
// Rows of ratio values, each a caption, a number box and a logarithmic vertical bar: the bar moves
// the value by whole steps of a ratio, the box takes a typed value and moves the bar.
#include <deque>
#include <string>
#include <vector>

#include "controls/BoundScrollBars.h"
#include "controls/EditBoxLogic.h"
#include "controls/GSizeControl.h"

namespace Brisol {

// The range and ratio of one row.
struct RatioRowSetting {
    int minimum = 0;
    int maximum = 100;
    int centre = 50;
    double ratio = 1.05;
};

struct RatioRow {
    double* bound = nullptr;
    double base = 1.0;
    std::string caption;
    GSizeControl size;
    VBindScrollBar bar;
    FloatEditBoxLogic box;
};

class RatioEditRows {
public:
    // One row per bound value (kept alive by the owner), bound to its base and setting (or 0..100,
    // centre 50, ratio 1.05). The boxes show bound / base in the value format.
    void Create(const std::vector<std::string>& captions, const std::vector<double*>& bound,
                const std::vector<double>& bases, const std::vector<RatioRowSetting>& settings);
    // The user moved row i's bar: the bound value becomes base x the stepped value; answers the
    // box's new text.
    const std::string& OnScroll(int row, ScrollCode code, int thumb);

    std::deque<RatioRow> rows;  // stable addresses: the boxes point into their rows
    std::string valueFormat = "%6.3f";
    int pageStep = 10;
};

}  // namespace Brisol
