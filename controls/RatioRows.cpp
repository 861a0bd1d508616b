/*
 * Builds the ratio rows and moves a row's value when its bar scrolls. Create wires each box to the
 * bar, size control and variable of its own row, so the rows must not move afterwards. OnScroll
 * turns a scroll into a position clamped to the size control's range. It then takes that
 * position's stepped value, writes base × value to the variable, and moves the bar and box to
 * match.
 */
#include "controls/RatioRows.h"

#include <algorithm>

namespace Brisol {

void RatioEditRows::Create(const std::vector<std::string>& captions, const std::vector<double*>& bound,
                           const std::vector<double>& bases, const std::vector<RatioRowSetting>& settings)
{
    // Earlier rows are dropped together with the boxes that point into them.
    rows.clear();
    for (std::size_t i = 0; i < bound.size(); ++i) {
        RatioRow& row = rows.emplace_back();
        row.bound = bound[i];
        row.base = i < bases.size() ? bases[i] : 1.0;
        row.caption = i < captions.size() ? captions[i] : std::string();
        const RatioRowSetting setting = i < settings.size() ? settings[i] : RatioRowSetting{};
        row.bar.Bind(setting.minimum, setting.maximum, setting.centre, row.base, setting.ratio,
                     row.bound != nullptr ? *row.bound : 0.0, row.size);
        row.box.format = valueFormat;
        row.box.scrollBar = &row.bar;
        row.box.sizeControl = &row.size;
        row.box.bound = row.bound;
        // A null or zero variable, or a base that is not positive, shows 0 without reading the
        // variable, so nothing is divided by that base.
        if (row.bound != nullptr && *row.bound != 0.0 && row.base > 0.0) {
            row.box.ShowBoundValue();
        } else {
            row.box.ShowValue(0.0);
        }
    }
}

const std::string& RatioEditRows::OnScroll(int index, ScrollCode code, int thumb)
{
    RatioRow& row = rows.at(static_cast<std::size_t>(index));
    GSizeControl& size = row.size;
    // The thumb is passed as the bar maximum minus the thumb, so it is counted from the other end
    // of the bar.
    const long long f = ScrollTarget(code, row.bar.LogicalPosition(),
                                     {1, pageStep, size.maximum, size.minimum, static_cast<long long>(row.bar.maximum) - thumb});
    // Whatever the target, the position stays within the size control's minimum..maximum.
    const int position = static_cast<int>(std::clamp<long long>(f, size.minimum, size.maximum));
    const double value = size.ValueAtPosition(size.StepsAtPosition(position));
    if (row.bound != nullptr) {
        *row.bound = row.base * value;
    }
    // The bar is moved only after the variable has been written.
    row.bar.SetLogicalPosition(position);
    return row.box.ShowValue(value);
}

}  // namespace Brisol
