#pragma once
// The undo ring: a fixed number of snapshots of the diagram. The current slot holds the diagram
// being edited; an edit first stores a copy of it in the next slot, which becomes current, so the
// slot before keeps the state before the edit. Undo and Redo only move the current index.
//
// Slot states: 0 empty (never filled, or dropped from the redo chain), 1 older (Undo or Redo can
// return to it), 2 newest. A full ring overwrites its oldest state, so at most capacity - 1 steps
// can be undone.
#include <array>
#include <string>
#include <string_view>

namespace Brisol {

template <class Figure, int Capacity = 20>
class DataResumeManage {
public:
    enum State : int { kEmpty = 0, kOlder = 1, kNewest = 2 };

    struct DataResumeSlot {
        Figure diagram;
        int state = kEmpty;
        std::string label;  // names the edit that produced this state
    };

    DataResumeManage() { slots_[0].state = kNewest; }
    virtual ~DataResumeManage() = default;
    DataResumeManage(const DataResumeManage&) = delete;
    DataResumeManage& operator=(const DataResumeManage&) = delete;

    static constexpr int capacity() { return Capacity; }
    int CurrentIndex() const { return current_; }
    DataResumeSlot& Current() { return slots_[current_]; }
    const DataResumeSlot& Current() const { return slots_[current_]; }
    const DataResumeSlot& Previous() const { return slots_[Wrap(current_ - 1)]; }
    const DataResumeSlot& Next() const { return slots_[Wrap(current_ + 1)]; }

    // Copies the current diagram into the next slot, which becomes the newest and current one with
    // `label`. After Undos the states that Redo could reach are dropped first.
    DataResumeSlot& Store(std::string_view label)
    {
        const int next = Wrap(current_ + 1);
        slots_[next].diagram.CopyFrom(slots_[current_].diagram);
        if (slots_[current_].state == kNewest) {
            slots_[current_].state = kOlder;
        } else {
            DropRedoChain();
        }
        slots_[next].state = kNewest;
        slots_[next].label = std::string(label);
        current_ = next;
        return slots_[next];
    }

    bool CanUndo() const { return Previous().state == kOlder; }
    bool CanRedo() const { return Current().state != kNewest && Next().state != kEmpty; }
    // Moves to the previous or next state; false (nothing moved) when there is none.
    bool StepBack()
    {
        if (!CanUndo()) {
            return false;
        }
        current_ = Wrap(current_ - 1);
        return true;
    }
    bool StepForward()
    {
        if (!CanRedo()) {
            return false;
        }
        current_ = Wrap(current_ + 1);
        return true;
    }

    // Discards the snapshot just stored: the state before it becomes current and newest again, and
    // the next snapshot reuses the slot. Without an older state the current slot is only made
    // newest again.
    void DropNewest()
    {
        if (Previous().state == kOlder) {
            slots_[current_].state = kEmpty;
            current_ = Wrap(current_ - 1);
        }
        slots_[current_].state = kNewest;
    }

private:
    static int Wrap(int index) { return (index % Capacity + Capacity) % Capacity; }

    // Empties the slots after the current one up to and including the newest.
    void DropRedoChain()
    {
        for (int step = 1; step < Capacity; ++step) {
            DataResumeSlot& slot = slots_[Wrap(current_ + step)];
            const bool wasNewest = slot.state == kNewest;
            slot.state = kEmpty;
            if (wasNewest) {
                break;
            }
        }
    }

    std::array<DataResumeSlot, Capacity> slots_;
    int current_ = 0;
};

}  // namespace Brisol
