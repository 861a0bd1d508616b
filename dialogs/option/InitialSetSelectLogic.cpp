// The settings-store dialog: two radios and their explanation.
#include "dialogs/option/InitialSetSelectLogic.h"

#include "model/IsJapaneseUi.h"

namespace Brisol {

// The interface language picks the texts on each call; the ids tie each label and radio to Checked
// and OnClicked.
std::vector<OptionControl> InitialSetSelectLogic::Controls() const
{
    const bool japanese = IsJapaneseUi();
    return {
        {kTitle, OptionControlKind::Label,
         japanese ? "設定を 適用する／保存する 先を指定"
                  : "Specify where you want \"to save\" / \"to apply\"  the settings"},
        {kRegistry, OptionControlKind::Radio, japanese ? "レジストリを使う" : "Apply the registry"},
        {kIniFile, OptionControlKind::Radio, japanese ? "iniファイルを使う" : "Apply the  ini file"},
        {kNote, OptionControlKind::Label,
         japanese ? "注意：\n   この画面選択し OK "
                    "すればすぐに設定ファイルは書き換えられますが、Velkoraに反映するためには、Velkoraの再起動が必要です。"
                  : "Note:\n    You rewrite configuration files can be OK to select this screen, but in order to "
                    "reflect the Velkora, restart Velkora is required."},
    };
}

OptionClickEnd InitialSetSelectLogic::OnClicked(int id)
{
    // Only the two radios change the choice. registry_ is true for the registry and false for the
    // INI file, so Checked marks exactly one of them.
    if (id == kRegistry || id == kIniFile) {
        registry_ = id == kRegistry;
    }
    // A click never ends the dialog from here.
    return OptionClickEnd::None;
}

}  // namespace Brisol
