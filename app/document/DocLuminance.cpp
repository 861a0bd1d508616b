// The diagram's default luminance as the Base Setting sets it.
#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kUndoStandardLuminance = 996;
constexpr double kHundredFrom = 5.0;

}  // namespace

void CVelkoraDoc::SetStandardLuminance(double value)
{
    PushUndoLabel(LoadResString(kUndoStandardLuminance), false);
    diagram_->defaultLuminance = value;
    diagram_->modified = true;
    const bool hundred = value >= kHundredFrom;
    ProcessDefaultLuminance.store(hundred ? 100.0 : 1.0);
    if (view_ != nullptr) {
        view_->ShowLuminanceCaption(hundred ? "Default Y=100" : "Default Y=1  ");
    }
    PublishDataChanged();
}

}  // namespace Brisol
