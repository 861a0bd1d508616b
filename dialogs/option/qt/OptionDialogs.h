/*
 * Gives each option dialog logic its own dialog type name. Every alias is the same OptionDialog
 * widget, so the rows, groups and behaviour all come from the logic object passed in. Only the C++
 * type differs between them.
 */
#pragma once
// The option dialogs by name, each the option dialog widget over its own logic.
#include "dialogs/option/BitmapRenderingColorDlgLogic.h"
#include "dialogs/option/DataSaveOptionDlgLogic.h"
#include "dialogs/option/EditNewdataDlgLogic.h"
#include "dialogs/option/InitialSetSelectLogic.h"
#include "dialogs/option/InputOptionDlgLogic.h"
#include "dialogs/option/ProcessOptionDlgLogic.h"
#include "dialogs/option/ReduceSizeBmpDlgLogic.h"
#include "dialogs/option/TheOthersOptionLogic.h"
#include "dialogs/option/UpdateTimingOptionLogic.h"
#include "dialogs/option/ViewOptionEditLogic.h"
#include "dialogs/option/qt/OptionDialog.h"

namespace Brisol {

// One named dialog class per logic class.
template <class Logic>
class NamedOptionDialog final : public OptionDialog {
public:
    // Logic must derive from OptionForm, because the base binds the logic as its form. The base
    // keeps only a reference, so the logic has to outlive the dialog.
    NamedOptionDialog(Logic& logic, QWidget* parent = nullptr) : OptionDialog(logic, parent) {}
};

using ViewOptionEdit = NamedOptionDialog<ViewOptionEditLogic>;
using ProcessOptionDlg = NamedOptionDialog<ProcessOptionDlgLogic>;
using InputOptionDlg = NamedOptionDialog<InputOptionDlgLogic>;
using UpdateTimingOption = NamedOptionDialog<UpdateTimingOptionLogic>;
using TheOthersOption = NamedOptionDialog<TheOthersOptionLogic>;
using DataSaveOptionDlg = NamedOptionDialog<DataSaveOptionDlgLogic>;
using InitialSetSelect = NamedOptionDialog<InitialSetSelectLogic>;
using EditNewdataDlg = NamedOptionDialog<EditNewdataDlgLogic>;
using BitmapRenderingColorDlg = NamedOptionDialog<BitmapRenderingColorDlgLogic>;
using ReduceSizeBmpDlg = NamedOptionDialog<ReduceSizeBmpDlgLogic>;

}  // namespace Brisol
