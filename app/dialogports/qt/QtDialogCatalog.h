#pragma once
// Which of the dialogs the commands open this build has: a kind answers true once its window is
// built and its port implemented.
#include "app/dialogports/DialogCatalog.h"

namespace Brisol {

class QtDialogCatalog final : public DialogCatalog {
public:
    bool Exists(DialogKind kind) const override;
    // The kinds whose data page is built.
    bool ItemEditorExists(ItemKind kind) const override;
};

}  // namespace Brisol
