// The settings dialogs of the Multipoint page's input systems, opened from the real main window on
// the example's measured patches (offscreen): the reference XYZ taken as one undo step of the
// sheet, the spectral grid rebuilding the table, the RGB maxima, and an inner OK under an outer
// Cancel leaving nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "dialogs/item/RGB_DataSetDlgLogic.h"
#include "dialogs/item/SpactrumPropDlgLogic.h"
#include "tests/app_qt/MultipointSheetFixture.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;
using L = CMultipointDataDlgLogic;
using X = Multi_StdXYZ_DlgLogic;
using R = RGB_DataSetDlgLogic;
using S = SpactrumPropDlgLogic;

// The aliases shorten the control-id constants of the sheet (L) and of its XYZ (X), RGB (R) and
// spectrum (S) dialogs.
class PointSystemDialogsWindowTest : public MultipointSheetFixture {
protected:
    // Types `text` into the box `id` of `dialog` and leaves it with Tab.
    static void Type(QWidget& dialog, int id, const char* text)
    {
        // keyClicks sends the keys straight to the box, so no focus is set here. selectAll makes
        // the typing replace the old text, and Tab leaves the box so that its value is taken.
        auto& box = Child<QLineEdit>(dialog, id);
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Tab);
    }

    // Picks the input system named `name` in the sheet's list.
    static void ChooseSystem(QWidget& sheet, const char* name)
    {
        auto& systems = Child<QListWidget>(sheet, L::kSystemList);
        // The name must match exactly one entry of the system list.
        const QList<QListWidgetItem*> found = systems.findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        systems.setCurrentItem(found[0]);
    }

    static QString Info(QWidget& sheet) { return Child<QLabel>(sheet, L::kScaleInfo).text(); }
};

TEST_F(PointSystemDialogsWindowTest, TheReferenceXyzReachesTheItemWithTheSheetsOk)
{
    // A copy is kept to compare against after the undo.
    const RelativeSystemBase before = Patches().relativeBase;
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        auto& edit = Child<QPushButton>(sheet, L::kScaleEdit);
        EXPECT_EQ(edit.text(), "L*a*b* XYZ");
        EXPECT_TRUE(edit.isEnabled());
        OnNextModal([](QWidget& dialog) {
            // The display-white choice is disabled when the dialog is opened from here; when it is
            // reached through the RGB dialog, it is enabled.
            EXPECT_FALSE(Child<QRadioButton>(dialog, X::kDisplayWhite).isEnabled());
            Child<QRadioButton>(dialog, X::kGivenValues).click();
            EXPECT_TRUE(Child<QLineEdit>(dialog, X::kXn).isEnabled());
            Type(dialog, X::kXn, "95.047");
            Type(dialog, X::kYn, "100");
            Type(dialog, X::kZn, "108.883");
            Child<QPushButton>(dialog, 1).click();
        });
        edit.click();
        // The sheet's info text is refreshed as soon as the inner dialog's OK is clicked, before
        // the sheet's own OK.
        EXPECT_TRUE(Info(sheet).contains("Normal=\n95.047 100 108.883")) << Info(sheet).toStdString();
        Child<QPushButton>(sheet, 1).click();
    });
    EditPatches();
    const RelativeSystemBase& base = Patches().relativeBase;
    EXPECT_EQ(base.whiteX, 95.047);
    EXPECT_EQ(base.whiteY, 100);
    EXPECT_EQ(base.whiteZ, 108.883);
    EXPECT_EQ(Patches().xyzStdValApply, XyzStdValApply::DValue);
    EXPECT_EQ(base.labBaseKind, RelativeSystemBase::kLabExclude);
    // The reference XYZ set in the inner dialog arrives as one undo step of the sheet, labelled
    // from string 224.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, LoadResString(224));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    EXPECT_EQ(Patches().relativeBase.whiteX, before.whiteX);
    EXPECT_EQ(Patches().relativeBase.whiteZ, before.whiteZ);
    EXPECT_EQ(Patches().relativeBase.labBaseKind, before.labBaseKind);
    // Undo brings back Default as well as the old white values.
    EXPECT_EQ(Patches().xyzStdValApply, XyzStdValApply::Default);
}

TEST_F(PointSystemDialogsWindowTest, TheSpectralGridAndTheRgbMaximaReachTheTable)
{
    // The queued answer is used by the question asked before the spectral form opens.
    ports_.QueueAnswer(MessageAnswer::Ok);  // the question before the spectral form
    QStringList wavelengths;
    bool editable = true;
    QString spectrumInfo;
    QString rgbInfo;
    OnNextModal([&](QWidget& sheet) {
        ChooseSystem(sheet, "Spectrum");
        auto& edit = Child<QPushButton>(sheet, L::kScaleEdit);
        EXPECT_EQ(edit.text(), "SpectrumForm");
        OnNextModal([](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Spectral Intensity");
            EXPECT_TRUE(Child<QRadioButton>(dialog, S::kRegular).isChecked());
            Type(dialog, S::kStart, "400");
            Type(dialog, S::kStep, "5");
            Type(dialog, S::kCount, "61");
            Child<QPushButton>(dialog, 1).click();
        });
        edit.click();
        // Each table row spans LinesPerRow model rows, so the wavelength is read from column 1 of
        // the first line of each row.
        CMultipointDataDlg& page = Page(sheet);
        QAbstractItemModel& model = *page.List().model();
        const int lines = page.Table().Editor().LinesPerRow();
        for (int row = 0; row < page.Table().Editor().Rows(); ++row) {
            wavelengths << model.index(row * lines, 1).data().toString();
        }
        // With a regular grid, the wavelength column must not be editable.
        editable = (model.flags(model.index(0, 1)) & Qt::ItemIsEditable) != 0;
        spectrumInfo = Info(sheet);

        // The second switch happens in the same sheet session, and the item keeps the RGB setting
        // chosen last.
        ChooseSystem(sheet, "RGB Level");
        EXPECT_EQ(edit.text(), "PrimaryColor");
        OnNextModal([](QWidget& dialog) {
            EXPECT_TRUE(Child<QPushButton>(dialog, R::kRgbSystem).isEnabled());
            Type(dialog, R::kRmax, "1023");
            Child<QPushButton>(dialog, 1).click();
        });
        edit.click();
        rgbInfo = Info(sheet);
        Child<QPushButton>(sheet, 1).click();
    });
    EditPatches();
    ASSERT_EQ(wavelengths.size(), 61);
    for (int i = 0; i < 61; ++i) {
        // Worked values: i = 0 gives 400 and i = 60 gives 400 + 5 × 60 = 700, which matches " end=
        // 700".
        EXPECT_EQ(wavelengths[i].toDouble(), 400 + 5 * i) << i;
    }
    EXPECT_FALSE(editable);
    EXPECT_TRUE(spectrumInfo.endsWith(" end= 700\n")) << spectrumInfo.toStdString();
    // Only the red maximum was typed, so green and blue keep 255.
    EXPECT_EQ(rgbInfo, "RGB Gray Level\n max=1023 255 255\n\nNormal = Graph setting");
    EXPECT_EQ(Patches().relativeBase.rgbLevelMax, (std::array<double, 3>{1023, 255, 255}));
}

TEST_F(PointSystemDialogsWindowTest, AnInnerOkUnderAnOuterCancelLeavesTheSettings)
{
    QString info;
    // Three dialogs are nested here, and each handler is registered before the click that opens
    // its dialog.
    OnNextModal([&](QWidget& sheet) {
        ChooseSystem(sheet, "RGB Level");
        OnNextModal([](QWidget& rgb) {
            OnNextModal([](QWidget& xyz) {
                EXPECT_TRUE(Child<QRadioButton>(xyz, X::kDisplayWhite).isEnabled());
                Child<QRadioButton>(xyz, X::kGivenValues).click();
                Child<QPushButton>(xyz, 1).click();
            });
            Child<QPushButton>(rgb, R::kLabXyz).click();
            Type(rgb, R::kRmax, "1023");
            // Cancel in the RGB dialog throws away the typed 1023 and also the XYZ dialog's OK
            // beneath it.
            Child<QPushButton>(rgb, 2).click();
        });
        Child<QPushButton>(sheet, L::kScaleEdit).click();
        info = Info(sheet);
        Child<QPushButton>(sheet, 2).click();
    });
    EditPatches();
    // The info text was read before the outer Cancel, and it still shows the maxima of 255.
    EXPECT_EQ(info, "RGB Gray Level\n max=255 255 255\n\nNormal = Graph setting");
}

}  // namespace
}  // namespace Brisol
