#include "controls/qt/FontFaceBox.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "controls/qt/ComboBoxText.h"

namespace Brisol {

namespace {

// The closed box is as wide as this many characters, whatever names the machine's faces have.
constexpr int kShownCharacters = 14;

}  // namespace

FontFaceBox::FontFaceBox(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family)) {
            addItem(family);
        }
    }
}

void FontFaceBox::SelectFace(const QString& face)
{
    const QString installed = QFontInfo(QFont(face)).family();
    int found = findText(installed, Qt::MatchFixedString);
    // Where two foundries give the family, the list names each by family and foundry.
    for (int row = 0; found < 0 && row < count(); ++row) {
        if (itemText(row).startsWith(installed + QStringLiteral(" ["))) {
            found = row;
        }
    }
    setCurrentIndex(found >= 0 ? found : (count() > 0 ? 0 : -1));
}

void FontFaceBox::showPopup()
{
    QComboBox::showPopup();
    FitDropDownToEntries(*this);
}

void FontFaceBox::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    PaintElidedCombo(*this, option);
}

}  // namespace Brisol
