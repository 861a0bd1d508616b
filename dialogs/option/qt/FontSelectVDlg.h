#pragma once
// The font page of the graph style sheet: "Font change", the face, the size ratio and the live
// sample beside them, over FontSelectVDlgLogic.
#include <QImage>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/option/FontSelectVDlgLogic.h"

class QLabel;

namespace Brisol {

class FontSelectVDlg : public CResizePage {
    Q_OBJECT
public:
    explicit FontSelectVDlg(FontSelectVDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Repaints the sample as last rendered.
    void ShowSample();

    FontSelectVDlgLogic& logic_;
    QLabel* face_ = nullptr;
    // The sample as the page paints it, and where.
    QImage sample_;
    QPoint sampleAt_;
};

}  // namespace Brisol
