#pragma once
// What the white position dialog decides: two or three numbers under their captions, set from a
// standard illuminant (a white point; with three numbers its XYZ at Y = 1), or beside the check
// that rewrites the data too (a Multipoint delimiter).
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class WhitePosDlgLogic {
public:
    static constexpr int kRewrite = 1075;
    static constexpr int kSet = 1501;
    static constexpr int kIlluminants = 1502;
    static constexpr int kIlluminantCaption = 1504;

    explicit WhitePosDlgLogic(const WhitePositionRequest& request);

    std::string Caption() const;
    int Count() const { return count_; }
    const std::string& ValueCaption(int index) const { return request_.captions[static_cast<std::size_t>(index)]; }
    double& Value(int index) { return answer_.values[static_cast<std::size_t>(index)]; }
    bool IlluminantList() const { return request_.illuminantList; }
    static std::vector<std::string> IlluminantNames();
    static std::string ControlText(int id);

    // Places in logical pixels: the value boxes and their captions, and the illuminant controls.
    ControlRect ValueRect(int index) const;
    ControlRect ValueCaptionRect(int index) const;
    ControlRect Rect(int id) const;

    // "Set" with the illuminant at `selected` (-1: none).
    void OnSet(int selected);
    void OnRewrite(bool on) { answer_.rewrite = on; }
    const WhitePositionAnswer& Answer() const { return answer_; }

private:
    WhitePositionRequest request_;
    int count_;
    WhitePositionAnswer answer_;
};

}  // namespace Brisol
