#pragma once
// Helpers of the widget tests: showing a window with the focus, and letting queued work run.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <functional>

namespace Brisol {

// Runs the event loop until `done` holds (at most about a second); answers `done`.
inline bool WaitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Shows `window` and makes it the active window, so that focus and keys reach its widgets.
inline void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    WaitUntil([&window] { return window.isActiveWindow(); });
}

// Types `text` into the focused widget after selecting what it holds.
inline void TypeInto(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

}  // namespace Brisol
