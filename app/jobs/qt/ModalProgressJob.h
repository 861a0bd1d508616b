#pragma once
// Long work inside a command: the work runs on a worker while a modal progress window shows what it
// tells its progress port and the other windows stay painted; its questions, status texts and
// clipboard reads are made on the user-interface thread meanwhile. Its messages are shown once the
// window has closed (a question at once, after what was held). The call returns once the work has
// ended and the window has closed. The command keeps the busy state throughout, so no other
// command reads or changes the diagram while the worker does.
#include <functional>

class QWidget;

namespace Brisol {

class ProgressPort;

void RunModalProgressJob(QWidget* parent, const std::function<void(ProgressPort& progress)>& work);

}  // namespace Brisol
