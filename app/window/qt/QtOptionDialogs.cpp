// Each option dialog run over its logic; OK copies the logic's values into the caller's record.
#include "app/window/qt/QtOptionDialogs.h"

#include "dialogs/option/qt/OptionDialogs.h"

namespace Brisol {

namespace {

// Runs the dialog over `logic`; on OK `values` takes what the logic answers.
template <class Logic, class Values, class Answer>
bool RunOver(Logic& logic, QWidget* parent, Values& values, Answer answer)
{
    // One modal runner serves every option dialog type; the dialog only borrows `logic`, which the
    // caller keeps alive until this returns.
    NamedOptionDialog<Logic> dialog(logic, parent);
    // Anything but OK returns false before `values` is written, so a cancelled dialog leaves the
    // caller's record as it was.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // `answer` chooses which accessor of the logic holds the result, for example Registry() for
    // the initial-set dialog rather than Values().
    values = answer(logic);
    return true;
}

}  // namespace

bool QtOptionDialogs::RunViewOption(ViewOptionValues& values)
{
    ViewOptionEditLogic logic(values);
    return RunOver(logic, parent_, values, [](const ViewOptionEditLogic& l) { return l.Values(); });
}

bool QtOptionDialogs::RunProcessOption(ProcessOptionValues& values)
{
    ProcessOptionDlgLogic logic(values);
    return RunOver(logic, parent_, values, [](const ProcessOptionDlgLogic& l) { return l.Values(); });
}

bool QtOptionDialogs::RunInputOption(InputOptionValues& values)
{
    InputOptionDlgLogic logic(values);
    return RunOver(logic, parent_, values, [](const InputOptionDlgLogic& l) { return l.Values(); });
}

bool QtOptionDialogs::RunUpdateTimingOption(UpdateTimingValues& values)
{
    UpdateTimingOptionLogic logic(values);
    return RunOver(logic, parent_, values, [](const UpdateTimingOptionLogic& l) { return l.Values(); });
}

bool QtOptionDialogs::RunTheOthersOption(TheOthersValues& values)
{
    // Only this logic also takes the nested dialog port, through which the "etc." page opens its
    // colour dialog.
    TheOthersOptionLogic logic(values, nested_);
    return RunOver(logic, parent_, values, [](const TheOthersOptionLogic& l) { return l.Values(); });
}

bool QtOptionDialogs::RunInitialSetSelect(bool& registry)
{
    InitialSetSelectLogic logic(registry);
    // Here the record is a single bool, so `Values` deduces to bool and the lambda answers with
    // Registry().
    return RunOver(logic, parent_, registry, [](const InitialSetSelectLogic& l) { return l.Registry(); });
}

bool QtOptionDialogs::RunEditNewdata(EditNewdataValues& values)
{
    EditNewdataDlgLogic logic(values);
    return RunOver(logic, parent_, values, [](const EditNewdataDlgLogic& l) { return l.Values(); });
}

bool QtOptionDialogs::RunDataSaveOption(DataSaveOptionValues& values)
{
    DataSaveOptionDlgLogic logic(values);
    return RunOver(logic, parent_, values, [](const DataSaveOptionDlgLogic& l) { return l.Values(); });
}

// The rendering colour dialog takes no values from the caller: its logic is default-built and
// nothing is copied back, so the result is only whether OK was pressed.
bool QtOptionDialogs::RunBitmapRenderingColor()
{
    BitmapRenderingColorDlgLogic logic;
    BitmapRenderingColorDlg dialog(logic, parent_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace Brisol
