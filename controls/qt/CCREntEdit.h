#pragma once
// The edit box of every dialog: focus moves on Enter, Tab and (optionally) the apostrophe and
// Escape, towards explicit next and previous targets or else in dialog order; select-all when it
// gains the focus; Ctrl+A. It decides nothing about its text: number boxes commit through their
// Qt-free logic, and a box commits before the focus leaves it, on Enter, and when its dialog is
// accepted.
#include <QLineEdit>
#include <QPointer>

#include "controls/EditBoxLogic.h"

namespace Brisol {

class CCREntEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCREntEdit(QWidget* parent = nullptr);

    // Writes the typed text into what the box is bound to. A plain box only asks its owner.
    virtual void CommitTyping();
    // Moves the focus to the next (or previous) target, or in dialog order; queued, so that the
    // key that asked for it is done first.
    void MoveFocus(bool forward);

    EditMoveFlags flags;
    bool keyDown = false;      // Enter and Tab are taken before the dialog sees them
    bool wantsReturn = false;  // Enter moves the focus instead of reaching the default button
    QPointer<QWidget> next;
    QPointer<QWidget> previous;

    // Shows `text` and tells the owner that the variable may have changed.
    void ShowCommitted(const std::string& text);

signals:
    void commitRequested();
    // The box wrote its variable (number boxes), or showed the bound value with notification on.
    void committed();
    void notified();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool forward) override;
    // Escape: the base lets the dialog have it unless the Esc-moves flag is on.
    virtual bool HandleEscape();
};

// Commits every edit box below `root`, the open cell editors included.
void CommitAllBoxes(QWidget* root);

// True when the focus left for another control of the same window: a box commits then. The focus
// leaving because the window closed, lost its activation or opened a menu commits nothing, so
// that Cancel and Escape never write a typed value.
bool FocusMovedWithinWindow(const QFocusEvent& event, const QWidget& widget);

// A box bound through its Qt-free logic: its own, or one that its owner keeps (the rows of ratio
// and colour bars keep theirs beside their bars).
template <class Logic>
class BoundEditBox : public CCREntEdit {
public:
    explicit BoundEditBox(QWidget* parent = nullptr, Logic* external = nullptr)
        : CCREntEdit(parent), logic_(external != nullptr ? external : &own_)
    {
    }
    Logic& logic() { return *logic_; }
    // Commits the typed text when it changed since shown.
    void CommitTyping() override
    {
        const std::string typed = text().toStdString();
        if (logic_->Changed(typed)) {
            ShowCommitted(logic_->Commit(typed));
        }
    }

private:
    Logic own_;
    Logic* logic_;
};

// A box bound to a double with limits; with a bar and a size control the variable holds base x
// the typed value. Escape discards the typing; with notification on, every show signals.
class FloatEditBox : public BoundEditBox<FloatEditBoxLogic> {
public:
    using BoundEditBox::BoundEditBox;
    void ShowBoundValue();
    void CommitTyping() override;

protected:
    bool HandleEscape() override;
};

class IntEditBox : public BoundEditBox<IntEditBoxLogic> {
public:
    using BoundEditBox::BoundEditBox;
    void ShowBoundValue();
};

// The owner sets the shown text of a byte box.
class ByteEditBox : public BoundEditBox<ByteEditBoxLogic> {
public:
    using BoundEditBox::BoundEditBox;
    void ShowText(const std::string& text);
};

class NumEditBox : public BoundEditBox<NumEditBoxLogic> {
public:
    using BoundEditBox::BoundEditBox;
    void ShowBoundValue();
};

}  // namespace Brisol
