/*
 * Builds the MacAdam ellipse dialog in its constructor: a group of magnification radios with a
 * free-value box beside the last radio, a group of two source radios, and OK/Cancel. Each radio
 * click goes straight to MacAdamGenLogic. The free box edits the logic's free magnification in
 * place through its bound pointer, so the dialog keeps no state of its own.
 */
#include "dialogs/item/qt/MacAdamGen.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

using M = MacAdamGenLogic;

QRadioButton* MakeRadio(QWidget* parent, int id, const QString& text, bool checked)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QStringLiteral("c%1").arg(id));
    radio->setChecked(checked);
    return radio;
}

}  // namespace

MacAdamGen::MacAdamGen(MacAdamGenLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption("Insert MacAdam Ellipses");
    auto* layout = new QVBoxLayout(this);
    auto* sizes = new QGroupBox(QString::fromStdString(LoadResString(13224)), this);
    auto* grid = new QGridLayout(sizes);
    // The button group makes the radios exclusive; the radio whose id equals the logic's checked
    // magnification starts checked.
    auto* sizeGroup = new QButtonGroup(this);
    int row = 0;
    for (const M::Radio& radio : M::MagnificationRadios()) {
        QRadioButton* button = MakeRadio(sizes, radio.id, QString::fromLatin1(radio.text),
                                         logic_.CheckedMagnification() == radio.id);
        sizeGroup->addButton(button);
        connect(button, &QRadioButton::clicked, this, [this, id = radio.id] { logic_.OnMagnification(id); });
        grid->addWidget(button, row++, 0);
    }
    auto* free = new FloatEditBox(sizes);
    free->setObjectName(QStringLiteral("c%1").arg(M::kFreeBox));
    free->logic().bound = &logic_.FreeMagnification();
    // Shows the value in printf's %g form.
    free->logic().format = "%g";
    free->ShowBoundValue();
    // The free box sits in the second column of the last radio's row.
    grid->addWidget(free, row - 1, 1);
    layout->addWidget(sizes);

    auto* sources = new QGroupBox(QString::fromStdString(LoadResString(14733)), this);
    auto* sourceRows = new QVBoxLayout(sources);
    auto* sourceGroup = new QButtonGroup(this);
    for (const auto& [id, text] : {std::pair{M::kMacAdam1942, "MacAdam 1942"},
                                   std::pair{M::kIec, "IEC 60081:1997 Annex D"}}) {
        // The IEC radio starts checked when IecSource() is true, and the MacAdam 1942 radio when
        // it is false.
        QRadioButton* button = MakeRadio(sources, id, QString::fromLatin1(text), (id == M::kIec) == logic_.IecSource());
        sourceGroup->addButton(button);
        // `id = id` copies the structured binding, which a C++17 lambda cannot capture by name.
        connect(button, &QRadioButton::clicked, this, [this, id = id] { logic_.OnSource(id); });
        sourceRows->addWidget(button);
    }
    layout->addWidget(sources);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    // Cancel takes focus by Tab but not by click.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &MacAdamGen::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace Brisol
