#pragma once
// "Font": a scalable Latin face, bold and italic for the diagram font (its size is the style
// page's ratio), over StyleFontDlgLogic.
#include <QDialog>

#include "dialogs/option/StyleFontDlgLogic.h"

class QCheckBox;

namespace Brisol {

class FontFaceBox;

class StyleFontDlg : public QDialog {
    Q_OBJECT
public:
    explicit StyleFontDlg(StyleFontDlgLogic& logic, QWidget* parent = nullptr);

    void accept() override;

private:
    StyleFontDlgLogic& logic_;
    FontFaceBox* face_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
};

}  // namespace Brisol
