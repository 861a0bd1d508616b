// The diagram's default luminance as the Base Setting sets it.
#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/DefaultLuminance.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kUndoStandardLuminance = 996;

}  // namespace

void CVelkoraDoc::SetStandardLuminance(double value)
{
    // The undo label is pushed before any field changes, while the diagram still holds its earlier
    // luminance.
    PushUndoLabel(LoadResString(kUndoStandardLuminance), false);
    diagram_->defaultLuminance = value;
    diagram_->modified = true;
    // The caption is read back from the process-wide value, not formatted from `value`. Without a
    // view, only the caption update is skipped.
    ProcessDefaultLuminance.store(value);
    const std::string_view caption = SnapProcessDefaultLuminance();
    if (view_ != nullptr) {
        view_->ShowLuminanceCaption(caption);
    }
    PublishDataChanged();
}

}  // namespace Brisol
