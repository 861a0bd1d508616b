#pragma once
// The output choice asked each time a data summary is made: clipboard or CSV file, and whether
// the summary window shows it too and whether only plotted items are summarised. The dialog's
// widget forwards its buttons and check boxes here.
#include <string>

namespace Brisol {

class SelectSumOutputLogic {
public:
    SelectSumOutputLogic(bool instantView, bool limitToPlotItems);

    // The texts of the prompt and the two check boxes.
    static std::string PromptText();
    static std::string InstantViewText();
    static std::string LimitText();

    // "Clipboard" (also the default button, so Enter) and "CSV file" end the dialog with OK.
    void OnClipboard();
    void OnCsvFile();
    void SetInstantView(bool on) { instantView_ = on; }
    void SetLimitToPlotItems(bool on) { limitToPlotItems_ = on; }

    bool CsvChosen() const { return csvChosen_; }
    bool ClipboardChosen() const { return clipboardChosen_; }
    bool InstantView() const { return instantView_; }
    bool LimitToPlotItems() const { return limitToPlotItems_; }

private:
    bool instantView_;
    bool limitToPlotItems_;
    bool csvChosen_ = false;
    bool clipboardChosen_ = false;
};

}  // namespace Brisol
