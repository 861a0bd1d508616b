/*
 * Keeps a list of long texts parallel to the combo rows. Every insert, rewrite and delete changes
 * both at the same index, under a signal blocker so the user's handlers see none of it. The
 * companion label follows the selection through the constructor's connection and through
 * SelectRow.
 */
#include "app/view/qt/PreUpdateCBox.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

#include "controls/qt/ComboBoxText.h"

namespace Brisol {

PreUpdateCBox::PreUpdateCBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { ShowLongText(); });
}

int PreUpdateCBox::InsertRow(int position, const QString& name, const QString& longText)
{
    if (position < 0 || position > count()) {
        return -1;
    }
    longTexts_.insert(position, longText);
    // The blocker also keeps the constructor's handler from showing a long text while the row is
    // being added.
    const QSignalBlocker blocker(this);
    insertItem(position, QStringLiteral(" ") + name);
    return position;
}

int PreUpdateCBox::ReplaceRow(int position, const QString& name, const QString& longText)
{
    if (position < 0 || position >= count()) {
        return -1;
    }
    longTexts_[position] = longText;
    const QSignalBlocker blocker(this);
    setItemText(position, QStringLiteral(" ") + name);
    return position;
}

void PreUpdateCBox::DeleteRow(int position)
{
    if (position < 0 || position >= count()) {
        return;
    }
    longTexts_.removeAt(position);
    const QSignalBlocker blocker(this);
    removeItem(position);
}

void PreUpdateCBox::ClearRows()
{
    const QSignalBlocker blocker(this);
    clear();
    longTexts_.clear();
}

QString PreUpdateCBox::LongText(int row) const
{
    // A row out of range answers an empty string.
    return row >= 0 && row < longTexts_.size() ? longTexts_[row] : QString();
}

void PreUpdateCBox::SelectRow(int row)
{
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(row);
    }
    ShowLongText();
}

QString PreUpdateCBox::ShownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return ElidedComboText(*this, option);
}

void PreUpdateCBox::showPopup()
{
    QComboBox::showPopup();
    // The list is widened after the base class has opened it.
    FitDropDownToEntries(*this);
}

void PreUpdateCBox::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    PaintElidedCombo(*this, option);
}

void PreUpdateCBox::ShowLongText()
{
    const int row = currentIndex();
    // QPointer turns null if the label is destroyed. With no current row (-1), the label keeps its
    // old text.
    if (companion_ != nullptr && row >= 0 && row < longTexts_.size()) {
        companion_->setText(longTexts_[row]);
    }
}

}  // namespace Brisol
