#pragma once
// A colour editor (caption button, swatch and R, G, B rows) as one widget that item pages place in
// their layouts: it paints its own swatch and can be bound to another colour while it is shown.
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/qt/ColorEditDlg.h"

namespace Brisol {

class ColorEditPanel : public QWidget {
    Q_OBJECT
public:
    // The caption button is named "c<buttonId>"; `verticalFactor` scales the rows' heights.
    ColorEditPanel(const std::string& caption, int buttonId, std::uint32_t* colour, double verticalFactor,
                   QWidget* parent = nullptr);

    // Shows `colour` (kept alive by the owner) and edits it from now on.
    void Bind(std::uint32_t* colour);
    void SetEditorEnabled(bool enabled);
    ColorEditDlg& Editor() { return editor_; }

signals:
    void colourChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorEditDlg editor_;
};

}  // namespace Brisol
