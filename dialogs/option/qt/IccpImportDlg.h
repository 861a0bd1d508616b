#pragma once
// The ICC import dialog over its logic: the profile header, the values read from the profile and
// the choices of the items to make. OK runs on a worker: every control is disabled, the cursor
// waits while the logic is busy, a progress bar follows the gamut search, and Esc, Cancel and the
// close box do nothing until the worker is done; then its messages are shown in order and the
// dialog ends with OK. The worker is always joined before the dialog goes.
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "controls/qt/BGColorFixDlg.h"
#include "icc/IccpImportDlgLogic.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace Brisol {

class IccpImportDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    // `logic` has been initialised.
    explicit IccpImportDlg(IccpImportDlgLogic& logic, QWidget* parent = nullptr);
    ~IccpImportDlg() override;

    // The control of `id` (objectName "c<id>"); null when the dialog has none.
    QWidget* Control(int id) const;
    // True from OK until the worker's messages have been shown.
    bool Running() const { return running_; }

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();
    // A luminance box edited since it was last shown goes to the logic.
    void CommitBox(QLineEdit* box, int id);
    void Poll();
    void SetWaitCursor(bool on);

    IccpImportDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    QTreeWidget* header_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* poll_ = nullptr;
    bool running_ = false;
    bool waitCursor_ = false;
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::vector<std::string> messages_;
};

}  // namespace Brisol
