#pragma once
// The form: the view's one widget inside its scroll area. It paints the diagram and the legend and
// hands mouse input to the view.
#include <QWidget>

namespace Brisol {

class CVelkoraView;

class ViewForm final : public QWidget {
public:
    explicit ViewForm(CVelkoraView& view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CVelkoraView& view_;
};

}  // namespace Brisol
