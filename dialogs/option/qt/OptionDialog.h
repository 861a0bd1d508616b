#pragma once
// The widget of an option dialog, built from its form: the controls in rows, the group boxes in two
// columns, OK and Cancel below. It forwards every click, edit, scroll and selection to the form and
// shows the form's states again after each; a typed figure is taken at OK even while its box still
// has the focus.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/OptionForm.h"

class QBoxLayout;

namespace Brisol {

class OptionDialog : public BGColorFixDlg {
    Q_OBJECT
public:
    OptionDialog(OptionForm& form, QWidget* parent = nullptr);

    // The control of `id` (objectName "c<id>"); null when the dialog has none.
    QWidget* Control(int id) const;

    void accept() override;
    void reject() override;

private:
    QWidget* MakeControl(const OptionControl& control, QWidget* parent);
    void ConnectControl(const OptionControl& control, QWidget* widget);
    void CommitEdits();
    void Refresh();
    void ShowBackground();

    OptionForm& form_;
    std::map<int, QWidget*> controls_;
    bool refreshing_ = false;
};

}  // namespace Brisol
