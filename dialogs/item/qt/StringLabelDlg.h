#pragma once
// The String Label page: thin widgets over StringLabelDlgLogic (text source and number format,
// text place and angle, the size rows, bordering, lead line and frame box, the two colours).
// Every control is named "c<id>"; after each handler the page shows what the logic answers.
#include <map>
#include <vector>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/StringLabelDlgLogic.h"

class QBoxLayout;
class QLabel;

namespace Brisol {

class BoundScrollBar;
class ColorEditPanel;
class FloatEditBox;

class StringLabelDlg : public CResizePage {
    Q_OBJECT
public:
    explicit StringLabelDlg(StringLabelDlgLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;

protected:
    void InitPage() override;
    void OkStep() override;

private:
    QWidget* Add(int id, QWidget* widget);
    void AddList(QBoxLayout& column, int id, const char* caption, const StringLabelDlgLogic::ListContent& content,
                 void (StringLabelDlgLogic::*handler)(int));
    void AddCheck(QBoxLayout& column, int id, const char* caption, void (StringLabelDlgLogic::*handler)(bool));
    void BuildSourceColumn(QBoxLayout& column);
    void BuildPlaceColumn(QBoxLayout& column);
    void BuildLookColumn(QBoxLayout& column);
    template <typename Handler>
    void Run(Handler&& handler);
    void Refresh();

    StringLabelDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    std::vector<QWidget*> ratioWidgets_;
    std::vector<FloatEditBox*> ratioBoxes_;
    std::vector<BoundScrollBar*> ratioBars_;
    ColorEditPanel* frameColour_ = nullptr;
    ColorEditPanel* fontColour_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace Brisol
