#pragma once
// A tour of the desktop program's windows, each built on fixtures of its own and shown in turn over
// the main window: the dialogs (each face that a dialog takes by how it is opened), every page of
// every sheet (the item sheets as their launcher opens them from the main window), the Multipoint
// table's menu and the main window in its two forms, each also with an area and an item whose
// names are wider than their room.
// The dialog shots save each window as a picture; the layout test looks into each.
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace Brisol {

// Looks at one window while it is shown; `name` names it ("rgbw-sheet-etc"). False counts as a
// failure of the tour.
using DialogVisit = std::function<bool(QWidget& window, const QString& name)>;

// Shows each window of the tour and hands it to `visit`. `sourceDir` holds examples/. False when a
// window could not be built or a visit failed; the tour goes on after either.
bool TourDialogs(const std::string& sourceDir, const DialogVisit& visit);

}  // namespace Brisol
