#pragma once
// Shows an item sheet as a modal CResizeSheet: a widget for each page's logic, the sheet's caption,
// font, size, start page and default button.
#include "dialogs/item/ItemSheetRunner.h"

class QWidget;

namespace Brisol {

class QtItemSheetRunner final : public ItemSheetRunner {
public:
    explicit QtItemSheetRunner(QWidget* parent) : parent_(parent) {}
    bool Run(ItemSheet& sheet) override;

private:
    QWidget* parent_;
};

}  // namespace Brisol
