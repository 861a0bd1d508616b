#pragma once
// A box of the installed scalable faces with Latin letters, each listed by its name in the box's
// own font, as a font dialog lists them (the caller shows a sample of the chosen face). Its opened
// list is as wide as the widest name; the closed box ends a name wider than itself in "…".
#include <QComboBox>
#include <QString>

namespace Brisol {

class FontFaceBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontFaceBox(QWidget* parent = nullptr);

    // Selects the face that `face` resolves to on this machine (a face that is not installed
    // resolves to its stand-in); the first face when the list holds none of them.
    void SelectFace(const QString& face);
    // The selected face's name ("Family [foundry]" where two foundries give the same family).
    QString Face() const { return currentText(); }

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace Brisol
