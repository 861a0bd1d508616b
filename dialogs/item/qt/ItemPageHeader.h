#pragma once
// The head of the item pages that choose other items (item pair, Data Transformation): the item's
// number, plot and legend checks, name, name-as-legend check and legend text, wired to the page's
// logic. Typing goes into the logic at once, so OK never finds it still in a box.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>

#include "dialogs/item/qt/ItemNameBox.h"

namespace Brisol {

// The controls' ids, shared by the pages' templates.
struct ItemHeaderIds {
    static constexpr int kPlot = 1099;
    static constexpr int kLegend = 1100;
    static constexpr int kName = 1101;
    static constexpr int kNumber = 1105;
    static constexpr int kNameAsLegend = 1236;
    static constexpr int kLegendText = 1237;
    static constexpr int kLegendCaption = 1506;
};

// Names `widget` "c<id>" and files it under `id`.
template <typename Widget>
Widget* AddControl(std::map<int, QWidget*>& controls, int id, Widget* widget)
{
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    controls[id] = widget;
    return widget;
}

// Makes the head's controls on `page`; `refresh` runs after the name-as-legend check changed.
template <typename Logic>
QGridLayout* MakeItemHeader(QWidget* page, Logic& logic, std::map<int, QWidget*>& controls,
                            const std::function<void()>& refresh)
{
    using H = ItemHeaderIds;
    auto* number = AddControl(controls, H::kNumber, new QLineEdit(page));
    number->setReadOnly(true);
    number->setMaximumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("No.99999")) * 3 / 2);
    auto* plot = AddControl(controls, H::kPlot, new QCheckBox(page));
    auto* legend = AddControl(controls, H::kLegend, new QCheckBox(page));
    auto* name = AddControl(controls, H::kName, new QLineEdit(page));
    LimitItemNameBox(*name);
    auto* nameAsLegend = AddControl(controls, H::kNameAsLegend, new QCheckBox(page));
    auto* legendText = AddControl(controls, H::kLegendText, new QLineEdit(page));
    auto* legendCaption = AddControl(controls, H::kLegendCaption, new QLabel(page));
    auto* grid = new QGridLayout;
    grid->addWidget(number, 0, 0);
    grid->addWidget(plot, 0, 1);
    grid->addWidget(legend, 0, 2);
    grid->addWidget(name, 0, 3);
    grid->addWidget(nameAsLegend, 1, 0, 1, 2);
    grid->addWidget(legendCaption, 1, 2);
    grid->addWidget(legendText, 1, 3);
    grid->setColumnStretch(3, 1);
    QObject::connect(plot, &QCheckBox::clicked, page, [&logic](bool on) { logic.OnPlot(on); });
    QObject::connect(legend, &QCheckBox::clicked, page, [&logic](bool on) { logic.OnLegend(on); });
    QObject::connect(nameAsLegend, &QCheckBox::clicked, page, [&logic, refresh](bool on) {
        logic.OnNameAsLegend(on);
        refresh();
    });
    QObject::connect(name, &QLineEdit::textEdited, page,
                     [&logic](const QString& text) { logic.OnNameEdited(text.toStdString()); });
    QObject::connect(legendText, &QLineEdit::textEdited, page,
                     [&logic](const QString& text) { logic.OnLegendTextEdited(text.toStdString()); });
    return grid;
}

}  // namespace Brisol
