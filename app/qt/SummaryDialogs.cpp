/*
 * Opens a save-file dialog and two modal dialogs over parent_, turning each into a chosen path or
 * an accepted flag.
 */
#include "app/qt/SummaryDialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "app/qt/SelectSumOutput.h"
#include "app/qt/SummOptionDlg.h"

namespace Brisol {

QString FileDialogFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in pairs of description and pattern. For example, "Text|*.txt;*.csv|All|*.*|"
    // gives "Text (*.txt *.csv);;All (*.*)", and the trailing empty part has no pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // A pair with an empty description is skipped.
        if (!parts[i].isEmpty()) {
            filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
        }
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> SummaryDialogs::AskSavePath(const SaveFileQuestion& question)
{
    QFileDialog dialog(parent_, QString::fromStdString(question.title), QString::fromStdString(question.initialPath),
                       FileDialogFilter(question.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Drops the first character, so ".csv" becomes "csv".
    dialog.setDefaultSuffix(QString::fromStdString(question.defaultExtension).remove(0, 1));
    // Overwrite confirmation is turned off when the question does not ask for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.askBeforeOverwrite);
    // A cancelled dialog, or one with no selection, answers no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

bool SummaryDialogs::RunSelectSumOutput(SelectSumOutputLogic& dialog)
{
    SelectSumOutput window(dialog, parent_);
    return window.exec() == QDialog::Accepted;
}

bool SummaryDialogs::RunSummOptionDlg(SummOptionDlgLogic& dialog)
{
    SummOptionDlg window(dialog, parent_);
    return window.exec() == QDialog::Accepted;
}

}  // namespace Brisol
