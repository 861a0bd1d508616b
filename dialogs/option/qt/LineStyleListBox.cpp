/*
 * Refills a line-style list from its content and selects the given entry, or none, with the list's
 * signals blocked throughout.
 */
#include "dialogs/option/qt/LineStyleListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace Brisol {

void FillLineStyleList(QListWidget& list, const LineStyleListContent& content)
{
    const QSignalBlocker blocker(&list);
    list.clear();
    for (const std::string& entry : content.entries) {
        list.addItem(QString::fromStdString(entry));
    }
    list.setCurrentRow(content.selected.value_or(-1));
}

}  // namespace Brisol
