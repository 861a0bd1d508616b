#pragma once
// A group box painted by itself: its own font, a caption aligned left, centred or right, a frame
// of a chosen width and colour (with a highlight line), and an optional filled background.
#include <QWidget>
#include <cstdint>

#include "controls/ControlPainting.h"

namespace Brisol {

class ColorGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit ColorGroupBox(const QString& caption, QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    // Where the caption is drawn, and the frame's outer rectangle.
    QRect CaptionRect() const;
    QRect FrameRect() const;

    std::uint32_t textColour = 0;
    std::uint32_t fillColour = 0xFFFFFF;
    std::uint32_t frameColour = 0x808080;
    bool compact = false;
    int frameStyle = 1;
    CaptionAlign alignment = CaptionAlign::Left;
    int indent = 8;
    int captionOffset = 0;
    int frameWidth = 1;
    bool filled = false;
    float scale = 1.0F;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace Brisol
