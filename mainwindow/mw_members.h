#pragma once
// Member classes of the main window's control arrays and its timer members.
//
// A member class ("MW.NBB") is its platform kind plus the index it is created with; its
// one class record is what a handler's guarded cast compares against, so arrays of the
// same kind (NBB, VBB, CKBB ... all bevel buttons) are told apart. Every handler of an
// array event starts with the prologue
//     const int64_t i = MemberIndex(b, members::NBB);
// which fails with plat::CastError for a member of any other class, before any work.

#include <cstdint>
#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

#include "mainwindow/construction_rows.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace kv {

// The class record of one member class: one object per class for the whole run.
struct MemberClass {
    const char* name;     // "MW.NBB"
    const char* control;  // "NBB"
    Kind kind;
};

// The class record of a control's members ("NBB" → MW.NBB, "Ti2" → MW._wrapper_Ti2,
// "ICV" → MW.ICV); nullptr for single controls and unknown names.
const MemberClass* LookupMemberClass(std::string_view control);

namespace members {
extern const MemberClass DCanvas, ST, GB, RBT, ChangeBB, NBB, VBB, CKBB, CTBB, CST, RBN, RBC,
    PlayCV, SL, NP, MBB, EF, CordData, SystemCV, SLN, EFN, EFS, EFF, EFR, ICV;
extern const MemberClass Ti2, Ti0, Ti21, Ti41, DelayTimer, Ti4;
}  // namespace members

// A member of a control array: the platform kind, created with its index and class.
// The index is in place before the member is added to its window or given design values.
template <class K>
class ArrayMember final : public K {
public:
    ArrayMember(const MemberClass& cls, int64_t index) {
        this->ClassName = cls.name;
        this->Name = cls.control;
        this->Index = index;
    }
};

// Guarded cast to a member class: the member for a member of that class, nullptr for
// nullptr, plat::CastError for a control of any other class.
plat::Control* CastToMemberClass(plat::Control* c, const MemberClass& cls);

// The handler prologue: the index of the member a handler received. Fails with
// plat::CastError when the control is not of class `cls`.
int64_t MemberIndex(plat::Control& received, const MemberClass& cls);

// A weak reference to a window: Value() is the window while it exists, nullptr after.
class WeakWindowRef {
public:
    explicit WeakWindowRef(plat::Window& window) : window_(&window), alive_(window.widget()) {}
    plat::Window* Value() const { return alive_ ? window_ : nullptr; }

private:
    plat::Window* window_;
    QPointer<QWidget> alive_;
};

// A timer member ("MW._wrapper_Ti2"): a platform timer that keeps a member index and
// knows its window only weakly, so it never keeps the window alive. It has no behaviour
// of its own; its Action is wired to the window's handler.
class TimerMember final : public plat::Timer {
public:
    explicit TimerMember(const MemberClass& cls) {
        ClassName = cls.name;
        Name = cls.control;
    }
    ~TimerMember() override;

    void _SetWindow(plat::Window& window);
    // The owning window, or nullptr when none was set or it is gone.
    plat::Window* Window() const;
    int64_t _Index() const { return memberIndex_; }
    void _SetIndex(int64_t index) { memberIndex_ = index; }

private:
    // The member index of the wrapper, apart from the registry's Index (which stays
    // kSingle, since a timer is no array member).
    int64_t memberIndex_ = 0;
    std::unique_ptr<WeakWindowRef> ownerWindow_;
};

}  // namespace kv
