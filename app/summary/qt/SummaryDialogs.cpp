#include "app/summary/qt/SummaryDialogs.h"

#include <QStringList>

#include "app/dialogports/qt/QtFileDialogs.h"
#include "app/summary/qt/SelectSumOutput.h"
#include "app/summary/qt/SummOptionDlg.h"

namespace Brisol {

QString FileDialogFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty()) {
            filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
        }
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> SummaryDialogs::AskSavePath(const SaveFileQuestion& question)
{
    FileDialogRequest request;
    request.save = true;
    request.title = question.title;
    request.initialFile = question.initialPath;
    request.defaultExtension = question.defaultExtension;
    request.filter = question.filter;
    request.askBeforeOverwrite = question.askBeforeOverwrite;
    return RunFileDialog(parent_, request);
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
