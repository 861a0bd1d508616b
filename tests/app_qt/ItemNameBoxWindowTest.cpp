// Every item sheet's name box, opened with the main window's Edit Item command on the offscreen
// platform, takes no more of a name than a data file line keeps: a long name of three-byte characters
// pasted into it is cut at a whole character, and after OK the document's item and the item list
// hold the name the box showed, which a save and a load keep.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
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

    // Beside the example's RGBW and Multipoint items: an item of every other kind with a
    // sheet of its own (sRGB is static id 3, DCI-P3 4, the patches 5). The bundle's member is a
    // Multipoint item of its own, which the main list hides.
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
        diagram.AppendItem(std::make_unique<Multipoint_PlotData>(), true);
        auto bundle = std::make_unique<MultipointBundle>();
        bundle->memberIds = {diagram.items.back()->staticId};
        diagram.AppendItem(std::move(bundle), true);
        auto rgbw = std::make_unique<RGBW_ExtendData>();
        rgbw->sourceId = 3;
        diagram.AppendItem(std::move(rgbw), true);
        auto patches = std::make_unique<Multi_ExtendData>();
        patches->sourceId = 5;
        diagram.AppendItem(std::move(patches), true);
    }

    // Opens the sheet of the item at `position` with the Edit Item command, pastes `pasted` from the
    // clipboard over the name in its name box and presses OK; answers what the box showed then
    // ("<no name box>" when the sheet has none).
    QString PasteName(int position, const QString& pasted)
    {
        const QString name = QStringLiteral("Item %1").arg(position);
        doc_.Diagram().items[static_cast<std::size_t>(position)]->name = name.toStdString();
        QGuiApplication::clipboard()->setText(pasted);
        QString shown = QStringLiteral("<no name box>");
        OnNextModal([&](QWidget& sheet) {
            const QList<QLineEdit*> boxes = sheet.findChildren<QLineEdit*>();
            const auto box = std::ranges::find_if(boxes, [&](QLineEdit* edit) { return edit->text() == name && !edit->isReadOnly(); });
            if (box != boxes.end()) {
                (*box)->setFocus();
                (*box)->selectAll();
                QTest::keySequence(*box, QKeySequence::Paste);
                shown = (*box)->text();
            }
            Child<QPushButton>(sheet, 1).click();
        });
        // The command waits for no render: the redraw after the last edit gives the view back first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
        EditItemAt(position);
        return shown;
    }

    bool ListHasRow(int position)
    {
        return std::ranges::any_of(view_->ItemList()->Model().Rows(), [&](const ItemListRow& row) { return row.itemIndex == position; });
    }

    // Whether the main list's row of the item at `position` shows `name`.
    bool ListShows(int position, const std::string& name)
    {
        for (const ItemListRow& row : view_->ItemList()->Model().Rows()) {
            if (row.itemIndex == position) {
                return std::ranges::find(row.cells, name) != row.cells.end();
            }
        }
        return false;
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
    std::vector<std::string> names;
    std::vector<int> positions;
    std::set<ItemKind> kinds;
    for (int position = 0; position < static_cast<int>(doc_.Diagram().items.size()); ++position) {
        if (!ListHasRow(position)) {
            continue;  // the bundle's member
        }
        positions.push_back(position);
        const bool full = names.size() % 2 == 0;
        const QString shown = PasteName(position, full ? filling : threeBytes);
        // Each edit is an undo step whose copy of the diagram becomes the document's: read it anew.
        const ColorPlotData& item = *doc_.Diagram().items[static_cast<std::size_t>(position)];
        const int kind = static_cast<int>(item.GetKind());
        EXPECT_EQ(shown, full ? fillingKept : threeBytesKept) << "item kind " << kind;
        EXPECT_EQ(item.name, shown.toStdString()) << "item kind " << kind;
        EXPECT_TRUE(ListShows(position, item.name)) << "item kind " << kind;
        names.push_back(item.name);
        kinds.insert(item.GetKind());
    }
    // RGBW, Multipoint, bundle, overlap, colour difference and data transformation sheets.
    EXPECT_EQ(kinds.size(), 6U);
    ASSERT_EQ(names.front().size(), kMaxNameBytes);

    // Saved and loaded, every name is the one its box showed.
    std::string text;
    doc_.Diagram().WriteText(text, "Velkora Version 1.000");
    const std::string path = folder_.Folder() + "names.vkd";
    std::ofstream(path, std::ios::binary) << text;
    ChromaticityFigure loaded;
    ASSERT_TRUE(loaded.LoadText(path, true));
    ASSERT_EQ(loaded.items.size(), doc_.Diagram().items.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(loaded.items[static_cast<std::size_t>(positions[i])]->name, names[i]) << "item " << positions[i];
    }
}

}  // namespace
}  // namespace Brisol
