#include "dialogs/option/qt/LineStyleListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "dialogs/option/LineStyleList.h"

namespace Brisol {

void FillLineStyleList(QListWidget& list, LineStyleCode code)
{
    const QSignalBlocker blocker(&list);
    const LineStyleListContent content = LineStyleListOf(code);
    list.clear();
    for (const std::string& entry : content.entries) {
        list.addItem(QString::fromStdString(entry));
    }
    list.setCurrentRow(content.selected.value_or(-1));
}

}  // namespace Brisol
