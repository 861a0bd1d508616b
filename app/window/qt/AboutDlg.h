#pragma once
// The About box: the program's icon, its version line (read-only, so it can be copied), the
// program's notice and the PNG library's notice, and OK.
#include <QDialog>

#include "app/window/AboutBox.h"

class QLabel;
class QLineEdit;

namespace Brisol {

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(const AboutBoxText& text, QWidget* parent);

    QLineEdit* VersionEdit() const { return version_; }
    QLabel* LibraryNotice() const { return libraryNotice_; }

private:
    QLineEdit* version_ = nullptr;
    QLabel* libraryNotice_ = nullptr;
};

}  // namespace Brisol
