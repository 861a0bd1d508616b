#pragma once
// The base of the program's modal dialogs: painted in the shared dialog colour when the shared flag
// is on (both taken once, at construction), its caption set before it opens, opening centred on its
// opener and wholly on the screen, and an accept that commits every box first, so that a value
// typed just before OK is never lost. Cancel commits nothing: give a Cancel button Qt::TabFocus,
// so that clicking it leaves a box's typing alone.
#include <QDialog>
#include <string>

#include "controls/DialogBackground.h"

namespace Brisol {

class BGColorFixDlg : public QDialog {
    Q_OBJECT
public:
    explicit BGColorFixDlg(QWidget* parent = nullptr);

    const DialogBackground& Background() const { return background_; }
    // Replaces the caption; takes effect at once.
    void SetCaption(const std::string& caption);

    void accept() override;
    // Opens over its opener and wholly on the screen.
    void setVisible(bool visible) override;

private:
    DialogBackground background_;
    bool opened_ = false;
};

// Paints `widget` (and its labels) in the background colour when it is fixed.
void ApplyDialogBackground(QWidget& widget, const DialogBackground& background);

}  // namespace Brisol
