/*
 * Builds the About dialog from AboutBoxText. An icon spans three grid rows beside the version, the
 * notice and the library notice, and an OK button below accepts the dialog. Every widget is
 * parented to the dialog, which deletes them with itself.
 */
#include "app/window/qt/AboutDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Brisol {

namespace {

constexpr int kIconSize = 32;

}  // namespace

CAboutDlg::CAboutDlg(const AboutBoxText& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(text.caption));
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/about.svg")).pixmap(kIconSize, kIconSize));
    // A read-only line edit rather than a label lets the version text be selected and copied.
    version_ = new QLineEdit(QString::fromStdString(text.version), this);
    version_->setReadOnly(true);
    auto* notice = new QLabel(QString::fromStdString(text.notice), this);
    // The library notice is trimmed of leading and trailing whitespace and wrapped to the column
    // width.
    libraryNotice_ = new QLabel(QString::fromStdString(text.libraryNotice).trimmed(), this);
    libraryNotice_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(version_, 0, 1);
    grid->addWidget(notice, 1, 1);
    grid->addWidget(libraryNotice_, 2, 1);
    // Passing the dialog as parent installs this layout on it; the grid, created without a parent,
    // becomes owned by it once added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

}  // namespace Brisol
