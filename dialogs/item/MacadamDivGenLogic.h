#pragma once
// What the dialog of the automatic MacAdam grid decides: one of four grid steps, each with its
// magnification.
#include <string>
#include <vector>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class MacadamDivGenLogic {
public:
    struct Choice {
        int id;
        int divisions;
        int step;
        const char* text;
    };
    static const std::vector<Choice>& Choices();

    bool Checked(int id) const { return checked_ == id; }
    void OnChoice(int id);
    const MacadamDivGenAnswer& Answer() const { return answer_; }

private:
    int checked_ = 1366;
    MacadamDivGenAnswer answer_{4, 4};
};

}  // namespace Brisol
