#pragma once
// The file commands' dialogs as tests see them: each call recorded, answers scripted by the test.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogports/FileDialogPort.h"
#include "app/dialogports/IccImportPort.h"
#include "app/dialogports/ItemSelectPort.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccImportOptions.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

// Answers each file dialog with the next queued path; an empty queue or a queued nothing is Cancel.
class FakeFileDialogs final : public FileDialogPort {
public:
    std::optional<std::string> AskFilePath(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<FileDialogRequest> requests;
};

// Answers the item selection with `answer`, or Cancel while `cancel` is set.
class FakeItemSelect final : public ItemSelectPort {
public:
    bool RunItemSelect(const ItemSelectRequest& request, ItemSelectAnswer& chosen) override
    {
        requests.push_back(request);
        itemCounts.push_back(request.diagram != nullptr ? request.diagram->items.size() : 0u);
        if (cancel) {
            return false;
        }
        chosen = answer;
        return true;
    }
    bool cancel = false;
    ItemSelectAnswer answer;
    std::vector<ItemSelectRequest> requests;
    std::vector<std::size_t> itemCounts;  // the listed diagram's items at each call
};

// A reader that opens every profile (or none while `unreadable`, with a reason) and a dialog that runs `onOk`
// over the record, or answers Cancel without one.
class FakeIccImport final : public IccImportPort {
public:
    std::unique_ptr<GetGamutDataOfIccProfile> OpenProfile(const std::string& path, std::string& reason) override
    {
        openedPaths.push_back(path);
        if (unreadable) {
            reason = "The reader's reason.";
            return nullptr;
        }
        return std::make_unique<GetGamutDataOfIccProfile>();
    }
    bool RunIccpImport(IccImportOptions& options, ChromaticityFigure& /*diagram*/,
                       GetGamutDataOfIccProfile& /*reader*/) override
    {
        names.push_back(options.name);
        if (!onOk) {
            return false;
        }
        onOk(options);
        return true;
    }
    bool unreadable = false;
    std::function<void(IccImportOptions&)> onOk;
    std::vector<std::string> openedPaths;
    std::vector<std::string> names;
};

}  // namespace Brisol
