#pragma once
// The item dialogs as tests see them: every call recorded with its in-values, answers scripted.
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "app/dialogports/DialogCatalog.h"
#include "app/dialogports/ItemDialogPort.h"

namespace Brisol {

class FakeItemDialogs final : public ItemDialogPort {
public:
    bool EditItem(const ItemEditRequest& request) override
    {
        edits.push_back(request);
        if (onEdit) {
            onEdit(request);
        }
        return Next(editAnswers);
    }
    bool MacAdamGen(const MacAdamGenRequest& request, MacAdamGenAnswer& answer) override
    {
        macAdamGenRequests.push_back(request);
        answer = macAdamGenAnswer;
        return Next(macAdamGenOk);
    }
    bool MacAdamListEdit(const MacAdamListRequest& request, MacAdamListAnswer& answer) override
    {
        macAdamListRequests.push_back(request.doubleSpace);
        answer = macAdamListAnswer;
        return Next(macAdamListOk);
    }
    bool ChromaticityCalcDlg(const ChromaticityCalcRequest& request, ChromaticityCalcAnswer& answer) override
    {
        calcRequests.push_back(request);
        answer = calcAnswer;
        return Next(calcOk);
    }

    // Answers in order; an empty queue answers OK.
    std::deque<bool> editAnswers;
    std::deque<bool> macAdamGenOk;
    std::deque<bool> macAdamListOk;
    std::deque<bool> calcOk;
    MacAdamGenAnswer macAdamGenAnswer;
    MacAdamListAnswer macAdamListAnswer;
    ChromaticityCalcAnswer calcAnswer;
    // Runs inside the editor, as the user's edits would.
    std::function<void(const ItemEditRequest&)> onEdit;

    std::vector<ItemEditRequest> edits;
    std::vector<MacAdamGenRequest> macAdamGenRequests;
    std::vector<bool> macAdamListRequests;
    std::vector<ChromaticityCalcRequest> calcRequests;

private:
    static bool Next(std::deque<bool>& answers)
    {
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A catalog that has every dialog but those named missing; the editor of an item kind is missing
// with all editors or on its own.
class FakeDialogCatalog final : public DialogCatalog {
public:
    bool Exists(DialogKind kind) const override { return missing.count(kind) == 0; }
    bool ItemEditorExists(ItemKind kind) const override
    {
        return Exists(DialogKind::ItemEditor) && missingEditors.count(kind) == 0;
    }
    std::set<DialogKind> missing;
    std::set<ItemKind> missingEditors;
};

}  // namespace Brisol
