/*
 * Keeps a vector in which a member's position equals its Index, with null for a gap. Insert and
 * Remove keep that equality, the count of filled slots and a filled last slot in step, and
 * LastIndex relies on the last of these. The pointers are borrowed: nothing here deletes a
 * control.
 */
#include "platform/control_array.h"

#include <stdexcept>

namespace plat {

Control* ControlArrayBase::At(int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(slots_.size())) return nullptr;
    return slots_[static_cast<size_t>(index)];
}

int64_t ControlArrayBase::LastIndex() const { return static_cast<int64_t>(slots_.size()) - 1; }

std::vector<Control*> ControlArrayBase::Members() const {
    std::vector<Control*> out;
    out.reserve(static_cast<size_t>(count_));
    for (Control* member : slots_)
        if (member) out.push_back(member);
    return out;
}

void ControlArrayBase::Insert(Control* member) {
    if (!member) throw std::invalid_argument("no control to add to " + name_);
    const int64_t index = member->Index;
    const std::string named = name_ + "(" + std::to_string(index) + ")";
    if (index < 0 || index > kMaxIndex) throw std::invalid_argument(named + ": no such index");
    const size_t slot = static_cast<size_t>(index);
    if (slot < slots_.size() && slots_[slot]) throw std::invalid_argument(named + " exists already");
    // Slots skipped over become gaps: index 5 put into an empty array gives six slots and a count
    // of 1.
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    slots_[slot] = member;
    ++count_;
}

void ControlArrayBase::Remove(Control* member) {
    if (!member || At(member->Index) != member) return;
    const size_t slot = static_cast<size_t>(member->Index);
    // With members at 0, 1 and 3, removing 1 leaves them at 0 and 2.
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(slot));
    --count_;
    // Every member above moves down one index, gaps with them.
    for (size_t i = slot; i < slots_.size(); ++i)
        if (slots_[i]) slots_[i]->Index = static_cast<int64_t>(i);
    while (!slots_.empty() && !slots_.back()) slots_.pop_back();
}

}  // namespace plat
