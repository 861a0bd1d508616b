// The layout check finds each kind of fault it looks for, naming the control, and finds nothing in
// a sound dialog: small windows, each with one fault.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/view/qt/PreUpdateCBox.h"
#include "controls/qt/ColorGroupBox.h"
#include "controls/qt/FontFaceBox.h"
#include "controls/qt/PaintedTextHeight.h"
#include "controls/qt/RowLabelColumn.h"
#include "tests/layout_qt/LayoutInspector.h"

namespace velkora_test {
namespace {

// A control named "c<id>" at `rect`, on `window` unless it has a parent already.
template <typename Widget>
Widget* Place(QWidget& window, Widget* widget, int id, QRect rect)
{
    // The name "c<id>" is how a finding points at a control, so every expected finding below
    // quotes it, as in "QPushButton c2002".
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    // A control built with a parent, such as the check box given its group, keeps that parent, and
    // `rect` is then in the parent's coordinates.
    if (widget->parentWidget() == nullptr) {
        widget->setParent(&window);
    }
    widget->setGeometry(rect);
    return widget;
}

// One window to inspect: `build` adds controls to a 400 x 300 dialog, and `finding` is text that
// some finding must contain.
struct FaultCase {
    const char* name;
    std::function<void(QWidget& window)> build;
    const char* finding;  // a part of a line expected; empty: no finding
    // When false, the check runs with the Japanese interface, where Japanese captions are not a
    // fault.
    bool english = true;
};

class LayoutInspectorTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayoutInspectorTest, FindsTheFault)
{
    const FaultCase& c = GetParam();
    // The cases rely on this parent size: a button at x 360 that is 80 wide ends at 440, outside
    // the dialog.
    QDialog window;
    window.resize(400, 300);
    c.build(window);
    // The check reads a shown window, and processEvents lets the pending show, move and resize
    // events land first, so geometry and fonts are final.
    window.show();
    QApplication::processEvents();
    LayoutRules rules;
    rules.english = c.english;
    // The bilingual text is fixed in every case, so FixedBilingualText expects no finding in the
    // English interface, while a Japanese check box caption still gets one.
    rules.fixedTexts = {"編集(Edit)"};
    const std::vector<std::string> findings = InspectLayout(window, rules);
    // The findings are joined only to print them all when an expectation fails.
    std::string all;
    for (const std::string& finding : findings) {
        all += finding + "\n";
    }
    // An empty finding asks for a window with no finding at all, so any finding fails these cases.
    if (std::string(c.finding).empty()) {
        EXPECT_TRUE(findings.empty()) << all;
        return;
    }
    // A substring match lets an expected finding stop before the measured sizes, which depend on
    // the fonts installed.
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                            [&c](const std::string& finding) { return finding.find(c.finding) != std::string::npos; }))
        << all;
}

// Each lambda adds controls sized so that the window shows exactly one fault, or none.
const FaultCase kCases[] = {
    {"SoundDialog",
     [](QWidget& w) {
         // In the sound dialog each caption fits its control, and no two controls overlap.
         Place(w, new QLabel(QStringLiteral("Name")), 1, {10, 10, 60, 24});
         Place(w, new QLineEdit(QStringLiteral("Measured")), 2, {80, 8, 200, 28});
         Place(w, new QPushButton(QStringLiteral("Copy")), 3, {80, 50, 100, 30});
         // The group sits at (10, 100) and is 300 x 90; the check box inside it starts at y 40 of
         // the group, below the title, and ends at 64, inside the frame.
         auto* group = Place(w, new Brisol::ColorGroupBox(QStringLiteral("Whole-Data Paste/Copy")), 4, {10, 100, 300, 90});
         Place(w, new QCheckBox(QStringLiteral("double space"), group), 5, {10, 40, 200, 24});
     },
     ""},
    {"ButtonTextWiderThanButton",
     [](QWidget& w) { Place(w, new QPushButton(QStringLiteral("Create multiple items from the clipboard")), 2002, {10, 10, 120, 30}); },
     "QPushButton c2002 \"Create multiple items from the clipboard\": the caption needs"},
    {"CaptionTallerThanLabel",
     [](QWidget& w) { Place(w, new QLabel(QStringLiteral("legend")), 1520, {10, 10, 80, 6}); },
     "QLabel c1520 \"legend\": the caption needs"},
    {"CheckBoxCaptionCut",
     [](QWidget& w) { Place(w, new QCheckBox(QStringLiteral("adjust graph Space")), 1084, {10, 10, 60, 24}); },
     "c1084 \"adjust graph Space\": the caption needs"},
    {"TextTooSmall",
     [](QWidget& w) {
         // The check reports this 7 because it is below kSmallestTextPixels (9).
         auto* box = Place(w, new QLineEdit(QStringLiteral("0")), 1177, {10, 10, 40, 24});
         QFont font = box->font();
         font.setPixelSize(7);
         box->setFont(font);
     },
     "QLineEdit c1177 \"0\": its text is 7 pixels high"},
    {"ControlOutsideItsParent",
     [](QWidget& w) { Place(w, new QPushButton(QStringLiteral("OK")), 1, {360, 10, 80, 30}); },
     "QPushButton c1 \"OK\": 80 x 30 at (360, 10) lies outside its parent"},
    {"CaptionsOverlap",
     [](QWidget& w) {
         // The label spans x 10..110, y 10..34 and the edit spans x 60..140, y 20..44, so they
         // share x 60..110, y 20..34.
         Place(w, new QLabel(QStringLiteral("Line Width")), 1, {10, 10, 100, 24});
         Place(w, new QLineEdit(QStringLiteral("1.000")), 2, {60, 20, 80, 24});
     },
     "QLabel c1 \"Line Width\": overlaps QLineEdit c2"},
    {"CaptionsRunTogether",
     [](QWidget& w) {
         // The rectangles only touch at x 110, but right alignment pushes "Legend" to its right
         // edge and "CIE Notes" starts at its left edge, so the two texts meet with no gap.
         auto* legend = Place(w, new QLabel(QStringLiteral("Legend")), 1, {10, 10, 100, 24});
         legend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         Place(w, new QLabel(QStringLiteral("CIE Notes")), 2, {110, 10, 100, 24});
     },
     "QLabel c1 \"Legend\": runs into QLabel c2 \"CIE Notes\""},
    {"CaptionOnAGroupFrame",
     [](QWidget& w) {
         // Both controls are children of the window, and the check box spans y 80..100 across the
         // group's bottom edge at y 90.
         Place(w, new Brisol::ColorGroupBox(QStringLiteral("Inter line form")), 1522, {10, 10, 250, 80});
         Place(w, new QCheckBox(QStringLiteral("adjust")), 1084, {40, 80, 100, 20});
     },
     "QCheckBox c1084 \"adjust\": lies on the frame of Brisol::ColorGroupBox c1522"},
    {"GroupTitleOverAButton",
     [](QWidget& w) {
         auto* group = Place(w, new QGroupBox(QStringLiteral("Whole-Data Paste/Copy")), 1521, {10, 10, 250, 80});
         // As a child of the group placed at y 2, the button lies over the title row at the
         // group's top.
         Place(w, new QPushButton(QStringLiteral("Paste"), group), 1218, {12, 2, 80, 30});
     },
     "QGroupBox c1521 \"Whole-Data Paste/Copy\": overlaps QPushButton c1218"},
    {"TabsBehindScrollArrows",
     [](QWidget& w) {
         // 120 pixels cannot hold the three titles side by side, so the tab bar needs scroll
         // arrows.
         auto* tabs = Place(w, new QTabWidget, 1, {0, 0, 120, 120});
         for (const char* title : {"Item Name", "Spectrum Locus", "state of String label"}) {
             tabs->addTab(new QWidget, QString::fromLatin1(title));
         }
     },
     "they need scroll arrows"},
    {"HeaderCut",
     [](QWidget& w) {
         // The model is parented to the window so it is freed with it; the table does not take
         // ownership.
         auto* model = new QStandardItemModel(2, 1, &w);
         model->setHorizontalHeaderLabels({QStringLiteral("angle(deg)")});
         auto* table = Place(w, new QTableView, 1022, {10, 10, 300, 200});
         table->setModel(model);
         // The row header is hidden so that only the column header is measured.
         table->verticalHeader()->hide();
         // 30 pixels is narrower than "angle(deg)".
         table->setColumnWidth(0, 30);
     },
     "the header \"angle(deg)\" needs"},
    {"CellTextWraps",
     [](QWidget& w) {
         auto* model = new QStandardItemModel(2, 2, &w);
         model->setItem(1, 1, new QStandardItem(QStringLiteral("0.00447108142")));
         auto* table = Place(w, new QTableView, 1022, {10, 10, 300, 200});
         table->setModel(model);
         // Word wrap stays at QTableView's default, on, so a number wider than 50 pixels breaks
         // onto a second line; CellTextElided, with wrap off, gets an ellipsis instead and no
         // finding.
         table->setColumnWidth(1, 50);
     },
     "QTableView c1022: the cell at row 1, column 1 \"0.00447108142\" wraps onto a second line"},
    {"RowHeaderCut",
     [](QWidget& w) {
         auto* model = new QStandardItemModel(2, 1, &w);
         model->setVerticalHeaderLabels({QStringLiteral("0"), QStringLiteral("new->")});
         auto* table = Place(w, new QTableView, 1022, {10, 10, 300, 200});
         table->setModel(model);
         // 20 pixels is too narrow for "new->", while "0" fits.
         table->verticalHeader()->setFixedWidth(20);
     },
     "the row label \"new->\" needs"},
    {"RowLabelColumnElided",
     [](QWidget& w) {
         auto* model = new QStandardItemModel(2, 2, &w);
         model->setItem(0, 0, new QStandardItem(QStringLiteral("0")));
         model->setItem(1, 0, new QStandardItem(QStringLiteral("new->")));
         auto* table = Place(w, new QTableView, 1022, {10, 10, 300, 200});
         table->setModel(model);
         table->verticalHeader()->hide();
         // At 20 pixels "new->" is cut, but "0" in row 0 fits, so only row 1 is named.
         table->setColumnWidth(0, 20);
         table->setWordWrap(false);
         // This marks column 0 as row labels: a cut label there is a fault even with wrap off,
         // while an elided ordinary cell is not.
         table->setProperty(Brisol::kRowLabelColumnProperty, 0);
     },
     "QTableView c1022: the row label \"new->\" at row 1 needs"},
    {"RowLabelColumnWhole",
     [](QWidget& w) {
         auto* model = new QStandardItemModel(2, 2, &w);
         model->setItem(1, 0, new QStandardItem(QStringLiteral("new->")));
         model->setItem(1, 1, new QStandardItem(QStringLiteral("0.00447108142")));
         auto* table = Place(w, new QTableView, 1022, {10, 10, 300, 200});
         table->setModel(model);
         table->verticalHeader()->hide();
         // 80 pixels holds "new->" whole, and the number elided in the 50-pixel column 1 is not a
         // fault, so this window yields no finding.
         table->setColumnWidth(0, 80);
         table->setColumnWidth(1, 50);
         table->setWordWrap(false);
         table->setProperty(Brisol::kRowLabelColumnProperty, 0);
     },
     ""},
    {"CellTextElided",
     [](QWidget& w) {
         auto* model = new QStandardItemModel(2, 2, &w);
         model->setItem(1, 1, new QStandardItem(QStringLiteral("0.00447108142")));
         auto* table = Place(w, new QTableView, 1022, {10, 10, 300, 200});
         table->setModel(model);
         table->setColumnWidth(1, 50);
         // With wrap off the cell elides instead of wrapping, which the check accepts.
         table->setWordWrap(false);
     },
     ""},
    {"WindowOffTheScreen",
     [](QWidget& w) { w.move(w.screen()->availableGeometry().right() - 100, 0); },
     "is not wholly on the screen"},
    {"JapaneseInTheEnglishInterface",
     [](QWidget& w) { Place(w, new QCheckBox(QStringLiteral("Wの代わりにR+G+Bを適用")), 1214, {10, 10, 380, 24}); },
     "QCheckBox c1214 \"Wの代わりにR+G+Bを適用\": the caption \"Wの代わりにR+G+Bを適用\" is Japanese"},
    {"JapaneseInTheJapaneseInterface",
     [](QWidget& w) { Place(w, new QCheckBox(QStringLiteral("Wの代わりにR+G+Bを適用")), 1214, {10, 10, 380, 24}); },
     "",
     false},
    {"FixedBilingualText",
     [](QWidget& w) { Place(w, new QLabel(QStringLiteral("編集(Edit)")), 1, {10, 10, 200, 24}); },
     ""},
};

// Test names come from the case names, so these must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faults, LayoutInspectorTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// A combo box of the form's graph areas, `width` wide, with `names` and the first current.
template <typename Combo>
Combo* AreaCombo(QWidget& window, int width, std::initializer_list<const char*> names)
{
    // Every such box gets id 1150, is 30 pixels high and sits at (10, 10).
    auto* box = Place(window, new Combo, 1150, {10, 10, width, 30});
    for (const char* name : names) {
        // The entries begin with a space, and the expected findings quote them without it.
        box->addItem(QString::fromLatin1(name));
    }
    // The first entry added becomes current, so the closed box shows names[0].
    return box;
}

// A combo box that shows no more than the first 8 characters of its current entry.
class ChoppingCombo : public QComboBox {
protected:
    // The frame and arrow are drawn as usual, then the label is drawn from a copy of the options
    // with its text cut.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // left(8) of " GraphArea_523_004" is " GraphAr", the leading space plus seven letters,
        // which the expected finding quotes; no ellipsis is added, so the cut is unmarked even in
        // a 250-wide box.
        option.currentText = option.currentText.left(8);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

// A control whose picture holds text `pixels` high.
void PaintedTextOf(QWidget& window, int pixels)
{
    // A bare QWidget paints nothing itself, so the property alone states how high the text in its
    // picture is.
    auto* picture = Place(window, new QWidget, 1232, {10, 10, 200, 200});
    picture->setProperty(Brisol::kPaintedTextHeightProperty, pixels);
}

// Combo box entries and painted text, checked by the same fixture under a second suite prefix.
const FaultCase kEntryAndPaintedTextCases[] = {
    {"ComboEntryCutInTheClosedBox",
     [](QWidget& w) { AreaCombo<QComboBox>(w, 110, {" GraphArea_523_004", " CIE 1931 x,y"}); },
     "QComboBox c1150 \"GraphArea_523_004\": the text needs"},
    {"ComboEntryElidedVisibly",
     [](QWidget& w) { AreaCombo<Brisol::PreUpdateCBox>(w, 110, {" GraphArea_523_004", " CIE 1931 x,y"}); },
     ""},
    {"ComboEntryWhole",
     [](QWidget& w) { AreaCombo<QComboBox>(w, 250, {" GraphArea_523_004", " CIE 1931 x,y"}); },
     ""},
    {"ComboEntryChoppedWithoutMark",
     [](QWidget& w) { AreaCombo<ChoppingCombo>(w, 250, {" GraphArea_523_004", " CIE 1931 x,y"}); },
     "shows \"GraphAr\" of \"GraphArea_523_004\" without marking the cut"},
    {"DropDownAsWideAsItsEntries",
     [](QWidget& w) { AreaCombo<QComboBox>(w, 110, {" CIE 1931 x,y", " GraphArea_523_004"}); },
     ""},
    {"DropDownEntryInALargerFont",
     [](QWidget& w) {
         auto* box = AreaCombo<QComboBox>(w, 110, {" CIE 1931 x,y", " GraphArea_523_004"});
         QFont font = box->font();
         // QFontInfo gives the pixel size the font resolves to, whereas font.pixelSize() would
         // return -1 for a font sized in points; tripled, entry 1 shows larger in the list than
         // the box was sized for.
         font.setPixelSize(3 * QFontInfo(font).pixelSize());
         // Only entry 1 gets the font, through FontRole, so the closed box's current entry keeps
         // the usual size.
         box->setItemData(1, font, Qt::FontRole);
     },
     "the list entry \"GraphArea_523_004\" shows as"},
    {"FontBoxListNarrowerThanItsFaces",
     [](QWidget& w) {
         // 60 pixels cannot show the font names; the expected finding concerns the width of the
         // opened list, not the closed box.
         Place(w, new QFontComboBox, 1, {10, 10, 60, 30})->setCurrentFont(QFont(QStringLiteral("Liberation Sans")));
     },
     "the drop-down list has"},
    {"FontBoxListAsWideAsItsFaces",
     [](QWidget& w) {
         Place(w, new Brisol::FontFaceBox, 1, {10, 10, 60, 30})->SelectFace(QStringLiteral("Liberation Sans"));
     },
     ""},
    {"PaintedTextBelowTheCaptions",
     [](QWidget& w) { PaintedTextOf(w, 6); },
     "QWidget c1232: the text it paints is 6 pixels high"},
    {"PaintedTextAsHighAsTheCaptions",
     [](QWidget& w) { PaintedTextOf(w, QFontMetrics(w.font()).height()); },
     ""},
};

INSTANTIATE_TEST_SUITE_P(EntriesAndPaintedText, LayoutInspectorTest, ::testing::ValuesIn(kEntryAndPaintedTextCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Kana, kanji and full-width forms next to kanji count as Japanese; Latin text, symbols and each
// escaped text here, taken alone, do not.
TEST(HoldsJapaneseTest, KanaKanjiAndTheirPunctuationAreJapanese)
{
    for (const char* text : {"上書きの確認", "グラフ", "ちょっとまって", "１行", "縦縮小"}) {
        EXPECT_TRUE(HoldsJapanese(text)) << text;
    }
    for (const char* text : {"Coordinate transform", "L*a*b*", "u'-v'", "100 %", "\xC2\xB0", "Exp. :\u3000", "\uFF11"}) {
        EXPECT_FALSE(HoldsJapanese(text)) << text;
    }
}

}  // namespace
}  // namespace velkora_test
