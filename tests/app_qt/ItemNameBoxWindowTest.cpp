// Every item sheet's name box, opened from the real main window on the offscreen platform, takes no
// more of a name than a data file line keeps: a long name of three-byte characters pasted into it
// is cut at a whole character, and the name the box shows is the name that a save and a load keep.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/OverlapPlotData.h"
#include "model/DataFileName.h"
#include "tests/app_qt/ItemWindowFixture.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

class ItemNameBoxWindowTest : public ItemWindowFixture {
protected:
    ItemNameBoxWindowTest() : ItemWindowFixture(std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd") {}

    // Beside the example's loci, RGBW and Multipoint items: an item of every other kind with a
    // sheet of its own (sRGB is static id 3, DCI-P3 4, the patches 5).
    void AddItemsOfTheOtherKinds()
    {
        ChromaticityFigure& diagram = doc_.Diagram();
        auto overlap = std::make_unique<Overlap_PlotData>();
        overlap->baseId = 3;
        overlap->targetId = 4;
        diagram.AppendItem(std::move(overlap), true);
        auto difference = std::make_unique<Difference_PlotData>();
        difference->referenceId = 3;
        difference->oneItem = true;
        diagram.AppendItem(std::move(difference), true);
        auto bundle = std::make_unique<MultipointBundle>();
        bundle->memberIds = {5};
        diagram.AppendItem(std::move(bundle), true);
        auto rgbw = std::make_unique<RGBW_ExtendData>();
        rgbw->sourceId = 3;
        diagram.AppendItem(std::move(rgbw), true);
        auto patches = std::make_unique<Multi_ExtendData>();
        patches->sourceId = 5;
        diagram.AppendItem(std::move(patches), true);
    }

    // Opens the sheet of the item at `position`, pastes `pasted` over the name in its name box and
    // presses OK; answers what the box showed then ("<no name box>" when the sheet has none).
    QString PasteName(int position, const QString& pasted)
    {
        ChromaticityFigure& diagram = doc_.Diagram();
        const QString name = QStringLiteral("Item %1").arg(position);
        diagram.items[static_cast<std::size_t>(position)]->name = name.toStdString();
        QString shown = QStringLiteral("<no name box>");
        OnNextModal([&](QWidget& sheet) {
            for (QLineEdit* box : sheet.findChildren<QLineEdit*>()) {
                if (box->text() == name && !box->isReadOnly()) {
                    box->setFocus();
                    box->selectAll();
                    box->insert(pasted);
                    shown = box->text();
                }
            }
            Child<QPushButton>(sheet, 1).click();
        });
        MThreadAccData<int> page(0);
        const ItemKind kind = diagram.items[static_cast<std::size_t>(position)]->GetKind();
        EXPECT_TRUE(dialogs_->EditItem({&diagram, position, kind, false, false, &page})) << "OK on item " << position;
        return shown;
    }
};

TEST_F(ItemNameBoxWindowTest, EveryNameBoxTakesWhatTheDataFileKeeps)
{
    AddItemsOfTheOtherKinds();
    // 400 characters of three bytes: 1,200 bytes, of which a line keeps 337 characters.
    const QString threeBytes(400, QChar(0x540D));
    const QString threeBytesKept(static_cast<qsizetype>(kMaxNameBytes / 3), QChar(0x540D));
    // Two-byte characters after one-byte ones: the first fills the line to its last byte.
    const QString filling = QString(static_cast<qsizetype>(kMaxNameBytes - 2), QLatin1Char('n')) + QString(2, QChar(0xE9));
    const QString fillingKept = filling.chopped(1);
    ChromaticityFigure& diagram = doc_.Diagram();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        const bool full = i % 2 == 0;
        const QString shown = PasteName(static_cast<int>(i), full ? filling : threeBytes);
        const int kind = static_cast<int>(diagram.items[i]->GetKind());
        EXPECT_EQ(shown, full ? fillingKept : threeBytesKept) << "item kind " << kind;
        names.push_back(shown.toStdString());
    }
    ASSERT_EQ(names.front().size(), kMaxNameBytes);

    // Saved and loaded, every name is the one its box showed.
    for (std::size_t i = 0; i < names.size(); ++i) {
        diagram.items[i]->name = names[i];
    }
    std::string text;
    diagram.WriteText(text, "Velkora Version 1.000");
    const std::string path = folder_.Folder() + "names.vkd";
    std::ofstream(path, std::ios::binary) << text;
    ChromaticityFigure loaded;
    ASSERT_TRUE(loaded.LoadText(path, true));
    ASSERT_EQ(loaded.items.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(loaded.items[i]->name, names[i]) << "item " << i;
    }
}

}  // namespace
}  // namespace Brisol
