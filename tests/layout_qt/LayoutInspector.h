#pragma once
// What the layout check finds wrong in a shown window, one line per fault, each naming the control:
// a caption, button text, group title, tab or header wider or taller than its control, text too
// small to read, a control outside its parent, the window outside its screen, captions and controls
// that overlap or lie on a group's frame, a table cell whose text wraps, a combo box entry cut in
// the closed box without an ellipsis or in the opened list, text painted into a control's picture
// (properties of controls/qt/PaintedTextHeight.h) smaller than the control's captions, and, in the
// English interface, Japanese characters in a text.
#include <string>
#include <vector>

class QWidget;

namespace velkora_test {

struct LayoutRules {
    // The interface is English: a text with Japanese characters is a fault.
    bool english = true;
    // Texts shown as they stand in both interfaces.
    std::vector<std::string> fixedTexts;
};

// The smallest text height that counts as readable, in pixels.
inline constexpr int kSmallestTextPixels = 9;

std::vector<std::string> InspectLayout(QWidget& window, const LayoutRules& rules);

// Whether `text` holds Japanese characters (kana, kanji or their punctuation).
bool HoldsJapanese(const std::string& text);

}  // namespace velkora_test
