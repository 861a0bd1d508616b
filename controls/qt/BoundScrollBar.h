#pragma once
// A vertical scroll bar whose moves its owner decides: each user action becomes a scroll code
// (line, page, top, bottom, thumb) handed to the owner, which answers the bar's new position.
#include <QScrollBar>
#include <functional>

#include "controls/BoundScrollBars.h"

namespace Brisol {

class BoundScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit BoundScrollBar(QWidget* parent = nullptr);

    // Shows a position without asking the owner.
    void ShowPosition(int position);

    // (code, thumb position) -> new bar position.
    std::function<int(ScrollCode, int)> onScroll;

private:
    void Act(int action);
};

}  // namespace Brisol
