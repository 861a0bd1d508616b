/*
 * Builds the progress window from two bars, two labels and a Cancel button, each named "c" plus
 * its control id, and fills them from a WaitMessageState on each Show. The finished_ flag gates
 * both ways of closing, so Finish is the one call that lets the window go.
 */
#include "app/jobs/qt/CWaitMessage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/StringTable.h"

namespace Brisol {
namespace {

constexpr unsigned kTemplateCaption = 13901;
constexpr unsigned kCancelText = 13230;

QProgressBar* Bar(QWidget* parent, int id)
{
    // The range is 0 to 100 without text, matching the percent values that Show passes.
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("c%1").arg(id));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

QLabel* Label(QWidget* parent, int id)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("c%1").arg(id));
    label->setMinimumWidth(300);
    return label;
}

}  // namespace

CWaitMessage::CWaitMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("CWaitMessage"));
    setWindowTitle(QString::fromStdString(LoadResString(kTemplateCaption)));
    setCursor(Qt::WaitCursor);
    overall_ = Bar(this, kOverallBar);
    first_ = Label(this, kFirstLabel);
    second_ = Label(this, kSecondLabel);
    stage_ = Bar(this, kStageBar);
    // The button is made only for its object name: it stays disabled, hidden and out of the
    // layout.
    auto* cancel = new QPushButton(QString::fromStdString(LoadResString(kCancelText)), this);
    cancel->setObjectName(QStringLiteral("c%1").arg(kCancel));
    cancel->setEnabled(false);
    cancel->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(overall_);
    layout->addWidget(first_);
    layout->addWidget(second_);
    layout->addWidget(stage_);
}

void CWaitMessage::Show(const WaitMessageState& state)
{
    // An empty title keeps the caption set in the constructor.
    if (!state.Title().empty()) {
        setWindowTitle(QString::fromStdString(state.Title()));
    }
    first_->setText(QString::fromStdString(state.FirstLabel()));
    second_->setText(QString::fromStdString(state.SecondLabel()));
    stage_->setValue(state.StagePercent());
    // A job of one stage has one bar.
    stage_->setVisible(state.Stages() > 1);
    overall_->setValue(state.OverallPercent());
}

void CWaitMessage::Finish()
{
    // The flag is set before close so that closeEvent accepts this close.
    finished_ = true;
    close();
}

void CWaitMessage::reject()
{
    // Esc: the job cannot be cancelled, and the window closes only at its end.
    if (finished_) {
        QDialog::reject();
    }
}

void CWaitMessage::closeEvent(QCloseEvent* event)
{
    if (finished_) {
        QDialog::closeEvent(event);
    } else {
        // Any close before Finish, from the window system or from code, is refused.
        event->ignore();
    }
}

}  // namespace Brisol
