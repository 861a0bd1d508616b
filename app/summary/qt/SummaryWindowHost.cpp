#include "app/summary/qt/SummaryWindowHost.h"

#include "app/summary/qt/SummaryViewDlg.h"
#include "core/TextConvert.h"
#include "model/SummaryOptions.h"
#include "platform/SettingsStore.h"

namespace Brisol {

SummaryWindowHost::SummaryWindowHost(const SettingsStore& store) : rect_(LoadSummaryWindowRect(store))
{
    SummaryOptions options;
    options.Load(store);
    columnWidth_ = options.columnWidth;
}

SummaryWindowHost::~SummaryWindowHost() = default;

void SummaryWindowHost::ShowSummaryWindow(const SummaryWindowRect& frame)
{
    if (window_ == nullptr) {
        window_ = std::make_unique<SummaryViewDlg>(columnWidth_);
        // The main window's close ends the program even while this window stays open.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        rect_ = PlaceSummaryWindow(frame);
        window_->ApplyPlacement(rect_, columnWidth_);
    }
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void SummaryWindowHost::SendSummaryToWindow(std::string_view title, std::string_view text)
{
    if (window_ == nullptr) {
        return;
    }
    window_->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    window_->ShowText(ToCrLfText(text));
}

void SummaryWindowHost::Close(SettingsStore& store)
{
    if (window_ != nullptr) {
        rect_ = window_->WindowRect();
        columnWidth_ = window_->StandardColumnWidth();
        window_.reset();
    }
    SaveSummaryWindowRect(store, rect_);
    store.SetInt("SUMMARY", "TABLE_CLMWIDTH", columnWidth_);
}

}  // namespace Brisol
