#pragma once
// Driving modal dialogs in widget tests: an action run on the next modal window once its event
// loop turns, a watch that fails a test on a modal window it does not answer, and a dialog's
// children found by control id ("c<id>") or by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace velkora_test {

// Runs `action` on the next modal window once it is open.
inline void OnNextModal(std::function<void(QWidget&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(*modal);
    });
}

// Fails the running test at once when a modal window stands that no step of the test answers
// (it would otherwise wait for a user until ctest's timeout), naming the window: its class, title
// and, for a message box, its text. A modal window seen at two checks in a row is such a window;
// it is then closed, so that the test goes on to its end.
class UnexpectedModalWatch {
public:
    explicit UnexpectedModalWatch(std::chrono::milliseconds interval = std::chrono::milliseconds(500))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
        timer_.start(interval);
    }

    // How the window is named in the failure.
    static std::string Describe(const QWidget& window)
    {
        std::string text = std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + "\"";
        if (const auto* box = qobject_cast<const QMessageBox*>(&window)) {
            text += ": " + box->text().toStdString();
        }
        return text;
    }

private:
    void Check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal != seen_) {
            seen_ = modal;
            return;
        }
        seen_ = nullptr;
        ADD_FAILURE() << "a modal window that the test does not answer: " << Describe(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    QPointer<QWidget> seen_;
};

template <typename Widget>
Widget& Named(QWidget& window, const QString& name)
{
    auto* child = window.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return *child;
}

// The control `id` of a dialog, named "c<id>".
template <typename Widget>
Widget& Child(QWidget& window, int id)
{
    return Named<Widget>(window, QStringLiteral("c%1").arg(id));
}

}  // namespace velkora_test
