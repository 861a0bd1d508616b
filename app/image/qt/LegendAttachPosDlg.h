#pragma once
// The legend attach-position dialog: twelve buttons on the edges of a white frame that stands for
// the main picture; a button chooses its place and closes the dialog, Cancel and Esc choose none.
// Each button is named "c" and its control id.
#include "controls/qt/BGColorFixDlg.h"

namespace Brisol {

class LegendAttachPosDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit LegendAttachPosDlg(QWidget* parent = nullptr);

    // The chosen attach position, 1 to 12; 0 until a button was clicked.
    int Position() const { return position_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int position_ = 0;
};

// Runs the dialog modally over `parent`: the chosen position, or 0 when cancelled.
int AskLegendAttachPosition(QWidget* parent);

}  // namespace Brisol
