/*
 * Backs the one-row table dialog. SetCount sizes the values, types and titles together, and Size
 * derives the dialog's pixels from the column count. Copy and Paste move the values through the
 * clipboard: Copy writes them as TAB-separated text, and Paste reads numbers through
 * NumbersToPaste.
 */
#include "controls/TableEditOneLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

void TableEditOneLogic::SetCount(int n)
{
    const std::size_t count = n >= 1 ? static_cast<std::size_t>(n) : 0U;
    values.assign(count, 0.0);
    // Each column starts as type 3.
    types.assign(count, 3);
    titles.assign(count, std::string());
}

DialogSize TableEditOneLogic::Size(const WinDPI_Scaling& dpi) const
{
    // Zero columns are sized as one.
    const int n = std::max(Count(), 1);
    // For example, 3 columns at unit scaling give 100 + 340 + 80 + 160 + 10 = 690.
    const int width = dpi.ScaleX(100) + (n - 1) * dpi.ScaleX(170) + dpi.ScaleY(80) + dpi.ScaleX(160) + dpi.ScaleX(10);
    // One unscaled column gives 350, which is raised to 600.
    return {std::max(width, 600), dpi.ScaleX(10) + dpi.ScaleY(150) + dpi.ScaleY(50)};
}

std::string TableEditOneLogic::CopyText() const
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += CFormat(i == 0 ? "%.15g" : "\t%.15g", values[i]);
    }
    return text;
}

bool TableEditOneLogic::Copy() const
{
    return SetClipboardText(CopyText());
}

int TableEditOneLogic::Paste()
{
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return 0;
    }
    // Extra clipboard numbers are ignored, and values beyond the clipboard's count keep their
    // contents.
    const std::size_t count = std::min(values.size(), numbers->values.size());
    std::copy_n(numbers->values.begin(), count, values.begin());
    SayNumbersTaken(*numbers, values.size(), MissingValues::Kept);
    return static_cast<int>(count);
}

}  // namespace Brisol
