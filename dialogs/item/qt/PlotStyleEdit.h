#pragma once
// The Line & Mark page: thin widgets over PlotStyleEditLogic in three framed columns (line, mark,
// area) with the three previews. Every control is named "c<id>"; after each handler the page shows
// what the logic answers.
#include <array>
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/PlotStyleEditLogic.h"

class QBoxLayout;
class QVBoxLayout;

namespace Brisol {

class ColorEditPanel;
class ColorGroupBox;

class PlotStyleEdit : public CResizePage {
    Q_OBJECT
public:
    explicit PlotStyleEdit(PlotStyleEditLogic& logic, QWidget* parent = nullptr);

    QWidget* Control(int id) const;

protected:
    void InitPage() override;
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* Column(int groupId, QBoxLayout& row);
    QWidget* Add(int id, QWidget* widget);
    void AddSizeRow(QBoxLayout& column, int row, int barId, int boxId, int labelId, unsigned caption);
    void AddEdging(QBoxLayout& column, int checkId, const std::array<int, 3>& radios, bool mark);
    void BuildLineColumn(QVBoxLayout& column);
    void BuildMarkColumn(QVBoxLayout& column);
    void BuildAreaColumn(QVBoxLayout& column);
    // Runs a handler of the logic with the boxes' typing taken in first, then shows the result.
    template <typename Handler>
    void Run(Handler&& handler);
    void Refresh();

    PlotStyleEditLogic& logic_;
    std::map<int, QWidget*> controls_;
    std::array<ColorEditPanel*, 3> colours_{};  // line, fill, outline
    std::array<QWidget*, 3> previews_{};
    bool refreshing_ = false;
    bool built_ = false;
};

}  // namespace Brisol
