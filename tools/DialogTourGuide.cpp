/*
 * Carries each window of the tour to the visit. Show puts Visit between a show and a hide,
 * VisitPages makes each tab current in turn with one Visit per page, and InsideModal reaches a
 * modal window from inside its own event loop through a zero-delay timer. Every Visit first runs
 * Settle, so the events already waiting have been handled before the window is looked at.
 */
#include "tools/DialogTourGuide.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace Brisol {

void Settle()
{
    // A fixed number of passes, since events handled in one pass can post more for the next.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
}

bool TourGuide::Visit(QWidget& window, const QString& name)
{
    Settle();
    return visit_(window, name);
}

bool TourGuide::Show(QWidget& window, const QString& name)
{
    window.show();
    const bool visited = Visit(window, name);
    window.hide();
    return visited;
}

bool TourGuide::VisitPages(QWidget& sheet, QTabWidget& tabs, const QString& name)
{
    bool visited = true;
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        // Visit runs before the &&, so one failed page does not skip the rest.
        visited = Visit(sheet, QStringLiteral("%1-%2").arg(name).arg(i + 1)) && visited;
    }
    return visited;
}

bool TourGuide::InsideModal(const std::function<void()>& open, const std::function<bool(QWidget& modal)>& inside)
{
    bool opened = false;
    bool visited = false;
    // Runs once the modal window's own event loop turns; never after this call, when `open` opened
    // nothing.
    const QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        opened = true;
        visited = inside(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // reject ends the dialog's exec loop so that `open` can return.
            dialog->reject();
        } else {
            modal->close();
        }
    });
    open();
    return opened && visited;
}

}  // namespace Brisol
