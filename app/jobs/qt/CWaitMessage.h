#pragma once
// The progress window of a long job (an image job, several items made from the clipboard): a
// title, two labels, the overall bar (eight stages for an image job) above the stage bar (hidden
// for a job of one stage), and a Cancel button that stays hidden. It has no close box, Esc does
// nothing, and only the job's end closes it. It lives on the user-interface thread and shows what
// the job's progress mailbox holds.
#include <QDialog>

#include "platform/WaitMessageState.h"

class QLabel;
class QProgressBar;

namespace Brisol {

class CWaitMessage : public QDialog {
    Q_OBJECT
public:
    // Control ids of the window's template.
    enum ControlId : int {
        kStageBar = 1092,
        kOverallBar = 1093,
        kFirstLabel = 1094,
        kSecondLabel = 1095,
        kCancel = 1260,
    };

    explicit CWaitMessage(QWidget* parent = nullptr);

    // Shows `state`; the title stays the template's until the job names one.
    void Show(const WaitMessageState& state);
    // The job has ended: the window closes.
    void Finish();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* overall_ = nullptr;
    QProgressBar* stage_ = nullptr;
    QLabel* first_ = nullptr;
    QLabel* second_ = nullptr;
    bool finished_ = false;
};

}  // namespace Brisol
