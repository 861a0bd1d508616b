#pragma once
// What the parts of the dialog tour share: the main window over which the dialogs open, and the
// showing of a window, of a sheet's pages and of a modal window to the tour's visit.
#include <QString>
#include <functional>

#include "tools/DialogTour.h"

class QTabWidget;
class QWidget;

namespace Brisol {

class TourGuide {
public:
    TourGuide(const DialogVisit& visit, QWidget* mainWindow) : visit_(visit), mainWindow_(mainWindow) {}

    // The main window, the parent of every dialog of the tour.
    QWidget* MainWindow() const { return mainWindow_; }
    // Shows `window`, lets it settle, hands it to the visit as `name` and hides it again.
    bool Show(QWidget& window, const QString& name);
    // Each page of a shown sheet in turn, as "name-1", "name-2", ...
    bool VisitPages(QWidget& sheet, QTabWidget& tabs, const QString& name);
    // Runs `open`, which opens a modal window, hands that window to `inside` while it is open and
    // then cancels it. False when no modal window opened or `inside` failed.
    bool InsideModal(const std::function<void()>& open, const std::function<bool(QWidget& modal)>& inside);
    // Hands a window that is shown already to the visit.
    bool Visit(QWidget& window, const QString& name);

private:
    const DialogVisit& visit_;
    QWidget* mainWindow_;
};

// Runs the pending events until the windows have settled.
void Settle();

// The parts of the tour: the dialogs of the item pages and item commands, those of the options,
// styles, graph areas and ICC import, and the other faces of the dialogs whose controls depend on
// how they are opened.
bool TourItemDialogs(TourGuide& guide);
bool TourOptionDialogs(TourGuide& guide);
bool TourDialogFaces(TourGuide& guide);

}  // namespace Brisol
