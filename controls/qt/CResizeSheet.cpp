#include "controls/qt/CResizeSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/UiFont.h"

namespace Brisol {
namespace {

// The text of one of the toolkit's standard buttons, in the interface language when its
// translations are installed.
QString StandardButtonText(const char* text) { return QCoreApplication::translate("QPlatformTheme", text); }

// Paints `widget` in `current`, first taking the wanted colour when recolouring.
void PaintSheetColour(QWidget& widget, bool colouring, bool recolour, const QColor& wanted, QColor& current)
{
    if (!colouring) {
        return;
    }
    if (recolour && wanted != current) {
        current = wanted;
    }
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), current);
}

}  // namespace

CResizePage::CResizePage(QWidget* parent) : QWidget(parent) {}

void CResizePage::paintEvent(QPaintEvent* event)
{
    PaintSheetColour(*this, colouring, recolour, wantedColour, currentColour_);
    QWidget::paintEvent(event);
}

CResizeSheet::CResizeSheet(const std::string& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(caption));
    tabs_ = new QTabWidget(this);
    ok_ = new QPushButton(StandardButtonText("OK"), this);
    cancel_ = new QPushButton(StandardButtonText("Cancel"), this);
    ok_->setObjectName(QStringLiteral("c1"));
    cancel_->setObjectName(QStringLiteral("c2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &CResizeSheet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CResizeSheet::reject);
    cancel_->setFocusPolicy(Qt::TabFocus);  // a click leaves the typing uncommitted
    connect(tabs_, &QTabWidget::currentChanged, this, &CResizeSheet::Activate);
}

void CResizeSheet::AddPage(CResizePage* page)
{
    page->pageIndex = static_cast<int>(pageWidgets_.size());
    pageWidgets_.push_back(page);
    pages_.Add();
    const QSignalBlocker blocker(tabs_);  // pages are created when shown, not when added
    // A title is plain text ("Line & Mark"), never a mnemonic.
    tabs_->addTab(page, QString::fromStdString(page->PageTitle()).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void CResizeSheet::SetSheetSize(int width, int height)
{
    if (width != this->width() || height != this->height()) {
        resize(width, height);
    }
}

void CResizeSheet::SetSheetFont(const std::string& face, int points)
{
    if (face.empty() || points <= 0) {
        return;
    }
    QFont font;
    if (CreateUiFont(font, face, 0, QFont::Normal)) {
        font.setPointSize(points);
        setFont(font);
    }
}

void CResizeSheet::showEvent(QShowEvent* event)
{
    if (!prepared_) {
        prepared_ = true;
        cancel_->setText(customCancel && !cancelText.empty() ? QString::fromStdString(cancelText)
                                                             : StandardButtonText("Cancel"));
        if (customCancel) {
            cancel_->setMinimumWidth(300);
        }
        if (hideOk) {
            ok_->setEnabled(false);
            ok_->hide();
        }
        for (QPushButton* button : {ok_, cancel_}) {
            button->setAutoDefault(false);
        }
        ok_->setDefault(okDefault);
        const int start = startPage_ >= 0 && startPage_ < tabs_->count() ? startPage_ : 0;
        {
            const QSignalBlocker blocker(tabs_);
            tabs_->setCurrentIndex(start);
        }
        Activate(start);
    }
    QDialog::showEvent(event);
}

void CResizeSheet::Activate(int index)
{
    if (index < 0 || index >= static_cast<int>(pageWidgets_.size())) {
        return;
    }
    CResizePage* page = pageWidgets_[static_cast<std::size_t>(index)];
    if (pages_.Activate(index)) {
        page->InitPage();
    }
    if (page->activePageOut != nullptr) {
        *page->activePageOut = page->pageIndex;
    }
}

void CResizeSheet::paintEvent(QPaintEvent* event)
{
    PaintSheetColour(*this, colouring, recolour, wantedColour, currentColour_);
    QDialog::paintEvent(event);
}

void CResizeSheet::accept()
{
    CommitAllBoxes(this);
    for (const int index : pages_.CreatedPages()) {
        pageWidgets_[static_cast<std::size_t>(index)]->OkStep();
    }
    QDialog::accept();
}

}  // namespace Brisol
