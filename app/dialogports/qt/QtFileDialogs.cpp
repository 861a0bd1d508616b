/*
 * Shows the file dialogs on screen with QFileDialog. It turns a FileDialogRequest's pipe-separated
 * filter and options into the dialog's settings, and its result into a path or nothing.
 */
#include "app/dialogports/qt/QtFileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace Brisol {

QString FileDialogFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Reads the parts two at a time as name and pattern; empty names make no filter. For example,
    // "Data(*.vkd)|*.vkd||" gives "Data (*.vkd)", and the trailing empty pair is skipped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // A name that shows its own patterns ("Text(*.txt)") shows them once, as the dialog writes them.
        if (name.endsWith(QLatin1Char(')')) && name.lastIndexOf(QLatin1Char('(')) > 0) {
            name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
        }
        if (!name.isEmpty()) {
            // Semicolons become spaces and doubled spaces collapse, so "*.icc; *.icm" becomes
            // "*.icc *.icm".
            filters << QStringLiteral("%1 (%2)").arg(name, QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified());
        }
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(parent, QString::fromStdString(request.title), QString::fromStdString(request.folder),
                       FileDialogFilter(request.filter));
    if (!request.initialFile.empty()) {
        dialog.selectFile(QString::fromStdString(request.initialFile));
    }
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString suffix = QString::fromStdString(request.defaultExtension);
    // QFileDialog takes the suffix without its dot, so ".vkd" becomes "vkd".
    if (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace Brisol
