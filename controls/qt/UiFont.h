#pragma once
// The fonts of windows that build their own, and the display scale of a window.
#include <QFont>
#include <QStringList>
#include <string>

class QWidget;

namespace Brisol {

// A font of `face` (mapped onto the installed faces; longer names cut to 31 characters) whose
// cell height is |height| pixels, with `weight` (400 normal, 700 bold) and anti-aliased text. False
// when the face cannot be used.
bool CreateUiFont(QFont& font, const std::string& face, int height, int weight);

// The smallest text a control shows, in pixels of em: a smaller cell height asked of a control's
// font gives this.
inline constexpr int kSmallestControlPixels = 9;

// CreateUiFont for the text of a control (a caption, a number box), never below
// kSmallestControlPixels.
bool CreateControlFont(QFont& font, const std::string& face, int height, int weight);

// The window's display scale: (1, 1), since the toolkit scales logical pixels itself.
void GetWindowDpiScale(double& x, double& y, const QWidget* window);

}  // namespace Brisol
