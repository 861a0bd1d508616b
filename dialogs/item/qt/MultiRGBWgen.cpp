/*
 * Builds a dialog in a vertical layout: an explanation, a marks box and a lines box each holding a
 * random/fixed radio pair, the fill check, and OK/Cancel. Initial check states are read from the
 * logic once, here. After that each click or toggle is passed to the logic with no refresh.
 * Because each pair's radios are children of their own group box, Qt's auto-exclusivity keeps one
 * checked per box, while marks and lines stay independent.
 */
#include "dialogs/item/qt/MultiRGBWgen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Brisol {

namespace {

using G = MultiRGBWgenLogic;

QString Text(int id) { return QString::fromStdString(G::ControlText(id)); }

}  // namespace

MultiRGBWgen::MultiRGBWgen(MultiRGBWgenLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption("Generate RGBW Item");
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(Text(G::kExplanation), this);
    explanation->setObjectName(QStringLiteral("c%1").arg(G::kExplanation));
    layout->addWidget(explanation);
    auto* groups = new QHBoxLayout;
    for (const auto& [group, random, fixed] : {std::tuple{G::kMarkGroup, G::kMarksRandom, G::kMarksFixed},
                                               std::tuple{G::kLineGroup, G::kLinesRandom, G::kLinesFixed}}) {
        auto* box = new QGroupBox(Text(group), this);
        box->setObjectName(QStringLiteral("c%1").arg(group));
        auto* rows = new QVBoxLayout(box);
        for (const int id : {random, fixed}) {
            auto* radio = new QRadioButton(Text(id), box);
            radio->setObjectName(QStringLiteral("c%1").arg(id));
            radio->setChecked(logic_.Checked(id));
            connect(radio, &QRadioButton::clicked, this, [this, id = id] { logic_.OnRadio(id); });
            rows->addWidget(radio);
        }
        groups->addWidget(box);
    }
    layout->addLayout(groups);
    auto* fill = new QCheckBox(Text(G::kFill), this);
    fill->setObjectName(QStringLiteral("c%1").arg(G::kFill));
    fill->setChecked(logic_.Checked(G::kFill));
    // The connection is made after setChecked, so the initial state is not reported back. Later
    // programmatic changes would be reported, since toggled fires for those too.
    connect(fill, &QCheckBox::toggled, this, [this](bool on) { logic_.OnFill(on); });
    layout->addWidget(fill);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel are named "c1" and "c2", following the same "c"-and-id naming as the other
    // controls.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &MultiRGBWgen::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace Brisol
