#pragma once
// A push button painted with images: normal, pressed, focused, hover and disabled, optionally
// stretched to the button. A disabled button shows its own disabled image, even while hovered.
#include <QAbstractButton>
#include <QPixmap>

#include "controls/ControlPainting.h"

namespace Brisol {

class CFoBitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CFoBitmapButton(QWidget* parent = nullptr);

    // False when the hover or the disabled image is missing.
    bool LoadBitmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& selected, const QPixmap& focused,
                     const QPixmap& disabled);
    ButtonImage CurrentImage() const;
    QSize sizeHint() const override;

    bool stretch = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap normal_;
    QPixmap hover_;
    QPixmap selected_;
    QPixmap focused_;
    QPixmap disabled_;
    bool hovering_ = false;
};

}  // namespace Brisol
