#pragma once
// A colour row built on an owner's window: a caption button that opens the colour dialog, a
// swatch, and R, G, B rows of a byte box (named "c<button id>_R" and so on) and a bar (255 at the
// top), bound to a colour (0x00BBGGRR) that the owner keeps alive.
#include <QObject>
#include <QRect>
#include <array>
#include <cstdint>
#include <string>

#include "controls/ColorRows.h"
#include "controls/DpiScaling.h"

class QLabel;
class QPainter;
class QPushButton;
class QWidget;

namespace Brisol {

class BoundScrollBar;
class ByteEditBox;

class ColorEditDlg : public QObject {
    Q_OBJECT
public:
    explicit ColorEditDlg(QObject* parent = nullptr);

    bool CreateControls(QWidget* parent, int x, int y, const std::string& caption, int buttonId);
    // Shows the bound colour in every control.
    void UpdateControls();
    void EnableControls(bool enable);
    // Paints the swatch; the owner calls it from its paint event.
    void PaintSwatch(QPainter& painter) const;
    // Opens the colour dialog on the bound colour; true when the user picked one.
    bool ChooseColor();

    ColorEditRows rows;
    QPushButton* captionButton = nullptr;
    std::array<ByteEditBox*, 3> boxes{};
    std::array<BoundScrollBar*, 3> bars{};
    QRect swatch;
    bool painted = true;
    double barLengthFactor = 1.0;
    double verticalFactor = 1.0;

signals:
    void colourChanged();

private:
    void Changed();

    QWidget* parent_ = nullptr;
    std::array<QLabel*, 3> labels_{};
    WinDPI_Scaling dpi_;
};

}  // namespace Brisol
