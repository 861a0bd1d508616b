/*
 * Places the OK and Cancel pair that the option dialogs share, and paints several colour editors'
 * swatches through one painter.
 */
#include "dialogs/option/qt/OptionDialogParts.h"

#include <QDialog>
#include <QPainter>
#include <QPushButton>

#include "controls/qt/ColorEditDlg.h"
#include "core/StringTable.h"

namespace Brisol {

void AddOkCancel(QDialog& dialog, int x, int y, QWidget* host)
{
    // The buttons go on the host when one is given, but they always signal the dialog's own accept
    // and reject.
    QWidget* on = host != nullptr ? host : &dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), on);
    ok->setObjectName(ControlName(1));
    ok->setDefault(true);
    ok->setGeometry(x, y, 80, 26);
    auto* cancel = new QPushButton(QString::fromStdString(LoadResString(13230)), on);
    cancel->setObjectName(ControlName(2));
    cancel->setFocusPolicy(Qt::TabFocus);
    cancel->setAutoDefault(false);
    cancel->setGeometry(x + 90, y, 80, 26);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void PaintSwatches(QWidget& widget, std::initializer_list<const ColorEditDlg*> editors)
{
    // The painter is opened on the widget itself, so this must run inside that widget's paint
    // event.
    QPainter painter(&widget);
    for (const ColorEditDlg* editor : editors) {
        editor->PaintSwatch(painter);
    }
}

}  // namespace Brisol
