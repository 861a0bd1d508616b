/*
 * Owns a view's summary window and keeps its rectangle and column width across uses. The rectangle
 * is read from the settings at construction, and the width is read when the window is first made.
 * Showing creates and places the window only on the first call. Sending a text needs a window and
 * passes the text through ToCrLfText. Close writes the rectangle back, and writes the width only
 * if it changed.
 */
#include "app/summary/qt/SummaryWindowHost.h"

#include "app/summary/qt/SummaryViewDlg.h"
#include "core/TextConvert.h"
#include "model/SummaryOptions.h"
#include "platform/SettingsStore.h"

namespace Brisol {

namespace {

constexpr const char* kSummarySection = "SUMMARY";
constexpr const char* kColumnWidthKey = "TABLE_CLMWIDTH";

}  // namespace

SummaryWindowHost::SummaryWindowHost(const SettingsStore& store) : store_(store), rect_(LoadSummaryWindowRect(store)) {}

SummaryWindowHost::~SummaryWindowHost() = default;

void SummaryWindowHost::ShowSummaryWindow(const SummaryWindowRect& frame)
{
    if (window_ == nullptr) {
        // Falls back to the SummaryOptions default width.
        givenColumnWidth_ = store_.GetInt(kSummarySection, kColumnWidthKey, SummaryOptions().columnWidth);
        window_ = std::make_unique<SummaryViewDlg>(givenColumnWidth_);
        // The main window's close ends the program even while this window stays open.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        // Only a new window is placed here; a hidden or minimised one comes back where it was.
        rect_ = PlaceSummaryWindow(frame);
        window_->ApplyPlacement(rect_, givenColumnWidth_);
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
        // Read before the window is destroyed. Without a window, the rectangle loaded at
        // construction is saved back unchanged.
        rect_ = window_->WindowRect();
        // Writing only on a change leaves alone a width that Option > Summary stored meanwhile.
        if (const int width = window_->StandardColumnWidth(); width != givenColumnWidth_) {
            store.SetInt(kSummarySection, kColumnWidthKey, width);
        }
        window_.reset();
    }
    SaveSummaryWindowRect(store, rect_);
}

}  // namespace Brisol
