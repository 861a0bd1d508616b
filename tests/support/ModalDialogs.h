#pragma once
// Driving modal dialogs in widget tests: an action run on the next modal window once its event
// loop turns, and a dialog's children found by control id ("c<id>") or by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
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
