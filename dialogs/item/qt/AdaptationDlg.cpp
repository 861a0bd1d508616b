// The chromatic adaptation dialog's widgets.
#include "dialogs/item/qt/AdaptationDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/item/qt/ItemPageHeader.h"
#include "dialogs/item/qt/PageControls.h"

namespace Brisol {

namespace {

using L = AdaptationDlgLogic;

// The position in each array is the index i passed to Value(target, i), so the first box is value
// 0.
constexpr std::array<int, 3> kSourceBoxes{L::kSourceFirst, L::kSourceSecond, L::kSourceThird};
constexpr std::array<int, 3> kTargetBoxes{L::kTargetFirst, L::kTargetSecond, L::kTargetThird};

}  // namespace

AdaptationDlg::AdaptationDlg(AdaptationDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    // Registers the widget in controls_ under its id, so Refresh can find it, and returns the same
    // typed pointer for placing and wiring.
    auto add = [this](int id, auto* widget) { return AddControl(controls_, id, widget); };
    auto* list = add(L::kIlluminants, new QListWidget(this));
    for (const std::string& name : L::IlluminantNames()) {
        list->addItem(QString::fromStdString(name));
    }
    // Starts with the first illuminant selected, so List Set has a row to pass even before the
    // user picks one.
    list->setCurrentRow(0);

    auto* grid = new QGridLayout;
    grid->addWidget(add(L::kHeading, new QLabel(this)), 0, 0, 1, 5);
    grid->addWidget(add(L::kListHeading, new QLabel(this)), 0, 5);
    // The list fills column 5 from row 1 down through row 9, beside both value rows.
    grid->addWidget(list, 1, 5, 9, 1);
    // Lays out one value row from grid row top. The source row, called with top 1, uses rows 1 to
    // 7. The target row, called with top 7, uses rows 7 to 11. Row 7 is shared: the source's List
    // Set sits in columns 3–4 and the target heading in columns 0–2.
    auto row = [&](bool target, int top) {
        const std::array<int, 3>& ids = target ? kTargetBoxes : kSourceBoxes;
        grid->addWidget(add(target ? L::kTargetHeading : L::kSourceHeading, new QLabel(this)), top, 0, 1, 3);
        if (!target) {
            auto* fromSource = add(L::kFromSource, new QRadioButton(this));
            auto* byValue = add(L::kByValue, new QRadioButton(this));
            auto* choice = new QButtonGroup(this);
            choice->addButton(fromSource);
            choice->addButton(byValue);
            grid->addWidget(fromSource, top + 1, 0, 1, 3);
            grid->addWidget(byValue, top + 2, 0, 1, 3);
            connect(fromSource, &QRadioButton::clicked, this, [this] {
                logic_.OnFromSource(true);
                Refresh();
            });
            connect(byValue, &QRadioButton::clicked, this, [this] {
                logic_.OnFromSource(false);
                Refresh();
            });
            // Moves the caption, labels, boxes and buttons down below the two radio buttons.
            top += 2;
        }
        grid->addWidget(add(target ? L::kTargetCaption : L::kSourceCaption, new QLabel(this)), top + 1, 0, 1, 3);
        if (!target) {
            // Only the source row has X and Y labels; both rows get the third label.
            grid->addWidget(add(L::kSourceXLabel, new QLabel(this)), top + 2, 0, Qt::AlignHCenter);
            grid->addWidget(add(L::kSourceYLabel, new QLabel(this)), top + 2, 1, Qt::AlignHCenter);
        }
        grid->addWidget(add(target ? L::kTargetZLabel : L::kSourceZLabel, new QLabel(this)), top + 2, 2,
                        Qt::AlignHCenter);
        std::array<FloatEditBox*, 3> boxes{};
        for (int i = 0; i < 3; ++i) {
            auto* box = add(ids[static_cast<std::size_t>(i)], new FloatEditBox(this));
            // The box reads from and writes to the logic's value directly through this pointer.
            box->logic().bound = &logic_.Value(target, i);
            box->logic().format = "%f";
            box->wantsReturn = true;
            boxes[static_cast<std::size_t>(i)] = box;
            grid->addWidget(box, top + 3, i);
        }
        // Enter and Tab go round the row's boxes in use.
        const std::size_t used = logic_.XyForm() ? 2 : 3;
        for (std::size_t i = 0; i < used; ++i) {
            boxes[i]->next = boxes[(i + 1) % used];
            boxes[i]->previous = boxes[(i + used - 1) % used];
        }
        auto* copy = add(target ? L::kTargetCopy : L::kSourceCopy, new QPushButton(this));
        auto* paste = add(target ? L::kTargetPaste : L::kSourcePaste, new QPushButton(this));
        auto* listSet = add(target ? L::kTargetListSet : L::kSourceListSet, new QPushButton(this));
        grid->addWidget(copy, top + 3, 3);
        grid->addWidget(paste, top + 3, 4);
        grid->addWidget(listSet, top + 4, 3, 1, 2);
        for (QPushButton* button : {copy, paste, listSet}) {
            // Keeps these buttons from becoming the dialog's default, so Enter in a box does not
            // click them.
            button->setAutoDefault(false);
        }
        // Copy is not followed by Refresh, since it only hands values out.
        connect(copy, &QPushButton::clicked, this, [this, target] { logic_.OnCopy(target); });
        connect(paste, &QPushButton::clicked, this, [this, target] {
            logic_.OnPaste(target);
            Refresh();
        });
        connect(listSet, &QPushButton::clicked, this, [this, target, list] {
            // currentRow() is read at click time.
            logic_.OnListSet(target, list->currentRow());
            Refresh();
        });
    };
    row(false, 1);
    row(true, 7);
    auto* levels = new QButtonGroup(this);
    levels->addButton(add(L::kLevel100, new QRadioButton(this)));
    levels->addButton(add(L::kLevel1, new QRadioButton(this)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    // Cancel is reached by Tab but does not take focus when clicked.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &AdaptationDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Runs once every control exists, so each one starts in the state the logic gives.
    Refresh();
}

void AdaptationDlg::Refresh()
{
    // Boxes get visibility, enabled state and their bound value again. The illuminant list is
    // skipped, so its items and selection are left as they are. Every other widget takes the
    // logic's full state.
    for (const auto& [id, widget] : controls_) {
        if (auto* box = dynamic_cast<FloatEditBox*>(widget); box != nullptr) {
            const PageControlState state = logic_.State(id);
            box->setVisible(state.visible);
            box->setEnabled(state.enabled);
            box->ShowBoundValue();
        } else if (id != L::kIlluminants) {
            ApplyControlState(*widget, logic_.State(id));
        }
    }
}

}  // namespace Brisol
