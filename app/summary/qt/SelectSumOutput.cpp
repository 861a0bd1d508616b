/*
 * Builds the Qt dialog for the output choice around a SelectSumOutputLogic that the caller owns
 * and reads after the dialog ends. The check boxes start from the logic's values and write every
 * toggle back. Each output button records its choice and then accepts. Cancel rejects and leaves
 * both choices unset. All widgets are children of the dialog, so Qt deletes them with it.
 */
#include "app/summary/qt/SelectSumOutput.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kCaptionText = 13301;
constexpr unsigned kClipboardText = 13302;
constexpr unsigned kCsvFileText = 13303;

// The size is set in pixels rather than points, and antialiasing is turned off.
QFont PixelFont(int height, bool bold)
{
    QFont font;
    font.setPixelSize(height);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

SelectSumOutput::SelectSumOutput(SelectSumOutputLogic& logic, QWidget* parent)
    : QDialog(parent),
      logic_(logic),
      clipboard_(new QPushButton(QString::fromStdString(LoadResString(kClipboardText)), this)),
      csv_(new QPushButton(QString::fromStdString(LoadResString(kCsvFileText)), this)),
      instantView_(new QCheckBox(QString::fromStdString(SelectSumOutputLogic::InstantViewText()), this)),
      limit_(new QCheckBox(QString::fromStdString(SelectSumOutputLogic::LimitText()), this))
{
    setWindowTitle(QString::fromStdString(LoadResString(kCaptionText)));
    auto* prompt = new QLabel(QString::fromStdString(SelectSumOutputLogic::PromptText()), this);
    for (QWidget* w : {static_cast<QWidget*>(prompt), static_cast<QWidget*>(instantView_), static_cast<QWidget*>(limit_)}) {
        w->setFont(PixelFont(18, false));
    }
    for (QPushButton* button : {clipboard_, csv_}) {
        button->setFont(PixelFont(19, true));
    }
    // The Clipboard button is the default, so Enter chooses the clipboard.
    clipboard_->setDefault(true);
    // The boxes are checked before their toggled signals are connected below, so setting them here
    // writes nothing back into the logic.
    instantView_->setChecked(logic_.InstantView());
    limit_->setChecked(logic_.LimitToPlotItems());
    auto* cancel = new QDialogButtonBox(QDialogButtonBox::Cancel, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clipboard_);
    buttons->addWidget(csv_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(buttons);
    layout->addWidget(instantView_);
    layout->addWidget(limit_);
    layout->addWidget(cancel);

    // The choice is recorded before accept(), so it is already set when the dialog returns.
    connect(clipboard_, &QPushButton::clicked, this, [this] {
        logic_.OnClipboard();
        accept();
    });
    connect(csv_, &QPushButton::clicked, this, [this] {
        logic_.OnCsvFile();
        accept();
    });
    connect(instantView_, &QCheckBox::toggled, this, [this](bool on) { logic_.SetInstantView(on); });
    connect(limit_, &QCheckBox::toggled, this, [this](bool on) { logic_.SetLimitToPlotItems(on); });
    // Cancel only rejects; the logic still holds any check-box values toggled before it.
    connect(cancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace Brisol
