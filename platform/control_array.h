#pragma once
// Controls of one name, told apart by index. Members are kept by index; closing a
// member moves every member above it down one index, so the indexes stay without gaps
// above a closed one. Arrays built with gaps (labels 0-1, 3-13 ...) keep their gaps.
// Removing the last member costs nothing more than itself: closing members from the top
// down costs time in proportion to what is closed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace plat {

class ControlArrayBase {
public:
    explicit ControlArrayBase(std::string name) : name_(std::move(name)) {}
    virtual ~ControlArrayBase() = default;
    const std::string& Name() const { return name_; }

    // The member with that index, or nullptr.
    Control* At(int64_t index) const;
    int64_t Count() const { return count_; }
    // Highest index in use, -1 when empty; a new member is appended at NextIndex().
    int64_t LastIndex() const;
    int64_t NextIndex() const { return LastIndex() + 1; }
    // Members in index order.
    std::vector<Control*> Members() const;

    // Registers a member under its Index; std::invalid_argument when the index is taken or
    // outside 0 … kMaxIndex.
    void Insert(Control* member);
    // Removes a member and moves the members above it down one index.
    void Remove(Control* member);

    static constexpr int64_t kMaxIndex = (int64_t{1} << 22) - 1;

private:
    std::string name_;
    std::vector<Control*> slots_;  // slots_[i]: the member with index i, or none (a gap); no gap last
    int64_t count_ = 0;
};

// Typed view: members come back as M (the array's member class).
template <typename M>
class ControlArray : public ControlArrayBase {
public:
    using ControlArrayBase::ControlArrayBase;
    M* operator()(int64_t index) const { return static_cast<M*>(At(index)); }
};

}  // namespace plat
