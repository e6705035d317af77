#include "platform/control_array.h"

#include <stdexcept>

namespace plat {

Control* ControlArrayBase::At(int64_t index) const {
    auto it = members_.find(index);
    return it == members_.end() ? nullptr : it->second;
}

int64_t ControlArrayBase::LastIndex() const { return members_.empty() ? -1 : members_.rbegin()->first; }

std::vector<Control*> ControlArrayBase::Members() const {
    std::vector<Control*> out;
    out.reserve(members_.size());
    for (const auto& [index, member] : members_) out.push_back(member);
    return out;
}

void ControlArrayBase::Insert(Control* member) {
    if (!member) throw std::invalid_argument("no control to add to " + name_);
    if (members_.count(member->Index))
        throw std::invalid_argument(name_ + "(" + std::to_string(member->Index) + ") exists already");
    members_.emplace(member->Index, member);
}

void ControlArrayBase::Remove(Control* member) {
    auto it = members_.find(member ? member->Index : 0);
    if (!member || it == members_.end() || it->second != member) return;
    it = members_.erase(it);
    // Every member above moves down one index, in rising order so that none collides.
    while (it != members_.end()) {
        Control* moved = it->second;
        int64_t index = it->first - 1;
        it = members_.erase(it);
        moved->Index = index;
        members_.emplace_hint(it, index, moved);
    }
}

}  // namespace plat
