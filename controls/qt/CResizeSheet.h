#pragma once
// A modal property sheet of pages on tabs. A page is created when it is first shown and only
// created pages run their OK step, so a page never shown hands its copy back unchanged; each page
// writes its index through the opener's pointer when it becomes active. The sheet opens at the size
// its pages ask for, grown to what its first page needs (and later, about the centre it has, to
// what a bigger page needs), every tab in view, within its screen and centred on its opener; the
// buttons follow a layout, and accept commits every box before any OK step.
#include <QColor>
#include <QDialog>
#include <QPointer>
#include <string>
#include <vector>

#include "controls/SheetPages.h"

class QPushButton;
class QTabWidget;

namespace Brisol {

class CResizeSheet;

class CResizePage : public QWidget {
    Q_OBJECT
public:
    explicit CResizePage(QWidget* parent = nullptr);

    void SetPageTitle(const std::string& title) { title_ = title; }
    const std::string& PageTitle() const { return title_; }

    // Where the page writes its index when it becomes active (kept alive by the opener).
    int* activePageOut = nullptr;
    int pageIndex = 0;
    // Page colours: painted in the current colour when colouring is on; with recolouring a new
    // wanted colour is taken at the next repaint.
    bool colouring = false;
    bool recolour = false;
    QColor wantedColour{0xC0, 0xC0, 0xFF};  // 0xFFC0C0 as 0x00BBGGRR

    // What the page needs: its layout's hint, or for controls placed by hand the room they take.
    QSize sizeHint() const override;

protected:
    friend class CResizeSheet;
    // Builds the page's controls: called once, when the page is first shown.
    virtual void InitPage() {}
    // Copies the page's controls back into its data: runs on OK for created pages only.
    virtual void OkStep() {}
    void paintEvent(QPaintEvent* event) override;

private:
    std::string title_;
    QColor currentColour_{Qt::white};
};

class CResizeSheet : public QDialog {
    Q_OBJECT
public:
    explicit CResizeSheet(const std::string& caption, QWidget* parent = nullptr);

    // Pages in tab order; the sheet does not own them until they are added.
    void AddPage(CResizePage* page);
    void SetStartPage(int index) { startPage_ = index; }
    // Called by pages when they are created: the sheet takes that outer size unless it has it.
    void SetSheetSize(int width, int height);
    // The font of the sheet and all pages, used only when both face and points are set: the em of
    // `points`, or for the compact face its cell (MapUiFontFace).
    void SetSheetFont(const std::string& face, int points);

    int ActivePage() const { return pages_.Current(); }
    bool PageCreated(int index) const { return pages_.Created(index); }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QTabWidget* Tabs() const { return tabs_; }

    bool okDefault = true;
    bool hideOk = false;
    bool customCancel = false;
    std::string cancelText;
    bool colouring = false;
    bool recolour = false;
    QColor wantedColour{0xC0, 0xC0, 0xFF};

    void accept() override;
    // Before the sheet first shows: its buttons and its start page, and its size.
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Prepare();
    void Activate(int index);
    // Grows the sheet to what its created pages need, `page` just made among them, within the screen.
    void FitPages(QWidget& page);

    QTabWidget* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::vector<CResizePage*> pageWidgets_;
    SheetPages pages_;
    int startPage_ = 0;
    bool prepared_ = false;
    QColor currentColour_{Qt::white};
};

}  // namespace Brisol
