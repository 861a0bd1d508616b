#pragma once
// Captions kept whole in small places: a font made smaller a pixel at a time, down to the smallest
// size a control's text may have, until the caption fits; or a caption broken into lines where its
// button is high enough for them.
#include <QString>
#include <functional>

class QAbstractButton;
class QFont;
class QFontMetrics;
class QLabel;
class QWidget;

namespace Brisol {

// Gives `widget` `font`, made smaller a pixel at a time (down to kSmallestControlPixels) while
// `fits` says no.
void ShrinkFontUntil(QWidget& widget, const QFont& font, const std::function<bool()>& fits);

// The same until `caption` fits `room` pixels across.
void FitCaptionFont(QWidget& widget, const QFont& font, const QString& caption, int room);

// `text` with line breaks in place of the blanks where a line would grow wider than `room` pixels
// (its own line breaks kept); a word wider than the room stands on a line of its own.
QString WrapCaption(const QString& text, const QFontMetrics& metrics, int room);

// Gives a push button, check box or radio button `text`, broken into lines that fit beside its
// indicator and within its frame.
void SetWrappedCaption(QAbstractButton& button, const QString& text);

// Gives a label that breaks its caption into lines `font`, made smaller the same way until the
// lines fit its height.
void FitWrappedCaption(QLabel& label, const QFont& font);

// Makes a control placed by hand at least a line of its font high, growing it evenly above and
// below: rows that a compact layout pressed together keep their captions whole.
void FitCaptionHeight(QWidget& control);

}  // namespace Brisol
