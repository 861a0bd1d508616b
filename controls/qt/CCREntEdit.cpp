/*
 * Implements the dialog edit box: key handling that commits and moves the focus, commits when the
 * focus moves elsewhere in the window, and the number boxes that show their bound value through
 * their logic objects. MoveFocus is queued, so the key event finishes before the focus changes.
 */
#include "controls/qt/CCREntEdit.h"

#include <QKeyEvent>
#include <QMetaObject>

namespace Brisol {
CCREntEdit::CCREntEdit(QWidget* parent) : QLineEdit(parent) {}

void CCREntEdit::CommitTyping()
{
    emit commitRequested();
}

void CCREntEdit::MoveFocus(bool forward)
{
    // A QPointer becomes null when its widget is deleted, so a destroyed target falls back to
    // dialog order.
    QWidget* target = forward ? next.data() : previous.data();
    if (target != nullptr) {
        QMetaObject::invokeMethod(
            target, [target] { target->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);
        return;
    }
    // This calls the QLineEdit base, not this class's override, so the tabMoves branch cannot loop
    // back into MoveFocus.
    QMetaObject::invokeMethod(
        this, [this, forward] { QLineEdit::focusNextPrevChild(forward); }, Qt::QueuedConnection);
}

void CCREntEdit::ShowCommitted(const std::string& text)
{
    setText(QString::fromStdString(text));
    emit committed();
}

bool CCREntEdit::HandleEscape()
{
    // 27 is the Escape character code, so the flags decide whether Escape moves the focus like
    // Tab.
    if (MoveForCharacter(flags, 27, false) == FocusMove::Forward) {
        MoveFocus(true);
        return true;
    }
    // Returning false lets the key reach the dialog, where Escape rejects it.
    emit escapePressed();
    return false;
}

void CCREntEdit::keyPressEvent(QKeyEvent* event)
{
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitTyping();
        // Enter always commits. It moves the focus only with keyDown, or with wantsReturn and the
        // enter-moves flag on; otherwise the key goes on to the default button.
        if (keyDown || (wantsReturn && flags.enterMoves)) {
            MoveFocus(true);
            event->accept();
            return;
        }
        break;  // to the dialog's default button
    case Qt::Key_Escape:
        if (HandleEscape()) {
            event->accept();
            return;
        }
        break;
    case Qt::Key_Apostrophe:
        if (MoveForCharacter(flags, '\'', shift) == FocusMove::Forward) {
            MoveFocus(true);
            event->accept();
            return;
        }
        break;
    case Qt::Key_A:
        // Only Ctrl+A is taken here; a plain A falls through and is typed.
        if ((event->modifiers() & Qt::ControlModifier) != 0) {
            selectAll();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void CCREntEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // This runs after the base handler, so the whole text stays selected when the box gains the
    // focus.
    selectAll();
}

bool FocusMovedWithinWindow(const QFocusEvent& event, const QWidget& widget)
{
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && widget.window()->isVisible();
}

void CCREntEdit::focusOutEvent(QFocusEvent* event)
{
    if (FocusMovedWithinWindow(*event, *this)) {
        CommitTyping();
    }
    QLineEdit::focusOutEvent(event);
}

bool CCREntEdit::focusNextPrevChild(bool forward)
{
    // This applies only with tab moves on and an explicit target in that direction; otherwise Qt's
    // own order applies, and focusOutEvent commits.
    if (flags.tabMoves && (forward ? next : previous) != nullptr) {
        CommitTyping();
        MoveFocus(forward);
        return true;
    }
    return QLineEdit::focusNextPrevChild(forward);
}

void CommitAllBoxes(QWidget* root)
{
    // findChildren searches every level, so boxes nested inside child widgets commit too.
    for (CCREntEdit* box : root->findChildren<CCREntEdit*>()) {
        box->CommitTyping();
    }
}

void FloatEditBox::ShowBoundValue()
{
    setText(QString::fromStdString(logic().ShowBoundValue()));
    // The notified signal needs both notification on and a bound variable.
    if (logic().notify && logic().bound != nullptr) {
        emit notified();
    }
}

void FloatEditBox::CommitTyping()
{
    const std::string typed = text().toStdString();
    // Unlike the base, this shows the bound value after commit rather than the commit's return
    // text, then emits committed itself.
    if (logic().Changed(typed)) {
        logic().Commit(typed);
        ShowBoundValue();
        emit committed();
    }
}

bool FloatEditBox::HandleEscape()
{
    // Returning true consumes Escape, so the dialog stays open while the typing is replaced by the
    // bound value.
    logic().Escape();
    ShowBoundValue();
    emit escapePressed();
    return true;
}

void IntEditBox::ShowBoundValue()
{
    setText(QString::fromStdString(logic().ShowBoundValue()));
}

void ByteEditBox::ShowText(const std::string& text)
{
    setText(QString::fromStdString(logic().ShowText(text)));
}

void NumEditBox::ShowBoundValue()
{
    setText(QString::fromStdString(logic().ShowBoundValue()));
}

}  // namespace Brisol
