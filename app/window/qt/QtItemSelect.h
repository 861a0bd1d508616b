#pragma once
// The item selection dialog of the desktop program, opened over the main window by Import and by
// Delete Item Selection.
#include "app/dialogports/ItemSelectPort.h"

class QWidget;

namespace Brisol {

class QtItemSelect final : public ItemSelectPort {
public:
    explicit QtItemSelect(QWidget* parent) : parent_(parent) {}

    bool RunItemSelect(const ItemSelectRequest& request, ItemSelectAnswer& answer) override;

private:
    QWidget* parent_;
};

}  // namespace Brisol
