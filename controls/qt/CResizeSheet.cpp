#include "controls/qt/CResizeSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ScreenFit.h"
#include "controls/qt/UiFont.h"

namespace Brisol {
namespace {

// Pixels per point at 96 dpi.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// The room a page keeps beyond the controls placed on it by hand.
constexpr int kPageMargin = 8;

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

QSize CResizePage::sizeHint() const
{
    if (layout() != nullptr) {
        return QWidget::sizeHint();
    }
    // The controls' extent and a margin beyond it.
    const QRect controls = childrenRect();
    return controls.isValid() ? QSize(controls.right() + 1 + kPageMargin, controls.bottom() + 1 + kPageMargin)
                              : QWidget::sizeHint();
}

void CResizePage::paintEvent(QPaintEvent* event)
{
    PaintSheetColour(*this, colouring, recolour, wantedColour, currentColour_);
    QWidget::paintEvent(event);
}

CResizeSheet::CResizeSheet(const std::string& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(caption));
    tabs_ = new QTabWidget(this);
    // Every tab stays in view: the sheet is as wide as its tabs.
    tabs_->setUsesScrollButtons(false);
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
    // The points give the em of the original face: a face whose cell is known takes the cell that
    // the original has at that size, so that the captions keep the height the pages were made for.
    const double cellPerEm = MapUiFontFace(face, QFont::Normal).originalCellPerEm;
    const int cell = static_cast<int>(std::lround(points * kPixelsPerPoint * cellPerEm));
    QFont font;
    if (CreateUiFont(font, face, cell, QFont::Normal)) {
        if (cell == 0) {
            font.setPointSize(points);
        }
        setFont(font);
    }
}

void CResizeSheet::setVisible(bool visible)
{
    const bool opening = visible && !prepared_;
    if (opening) {
        Prepare();
    }
    QDialog::setVisible(visible);
    if (opening) {
        FitOnScreen(*this, size());
    }
}

void CResizeSheet::Prepare()
{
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

void CResizeSheet::Activate(int index)
{
    if (index < 0 || index >= static_cast<int>(pageWidgets_.size())) {
        return;
    }
    CResizePage* page = pageWidgets_[static_cast<std::size_t>(index)];
    if (pages_.Activate(index)) {
        page->InitPage();
        // Controls made on a page that is on screen show at once (unless the page hid them), so that
        // they count in the sheet's size now rather than when the toolkit shows them later; the
        // page's own windows (its menus) wait to be opened.
        for (QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                control->show();
            }
        }
        FitPages(*page);
    }
    if (page->activePageOut != nullptr) {
        *page->activePageOut = page->pageIndex;
    }
}

void CResizeSheet::FitPages(QWidget& page)
{
    // Where the sheet stands before its layout grows it from its top-left corner.
    const QPoint centre = frameGeometry().center();
    // The page's new controls count at once, not when their layouts' requests come round.
    for (QWidget* widget = &page; widget != nullptr && widget != this; widget = widget->parentWidget()) {
        if (widget->layout() != nullptr) {
            widget->layout()->invalidate();
        }
        widget->updateGeometry();
    }
    layout()->invalidate();
    layout()->activate();
    // Without a size asked for by its pages, the sheet is only as big as they need.
    const QSize asked = testAttribute(Qt::WA_Resized) ? size() : QSize(0, 0);
    const QSize needed = asked.expandedTo(sizeHint());
    if (isVisible()) {
        FitOnScreen(*this, needed, centre);
    } else if (needed != size()) {
        resize(needed.boundedTo(ScreenRoom(*this)));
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
