// Keyboard-focus order: by tab index within a parent, a parent's children where the parent stands.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/group_box.h"
#include "platform/text_field.h"
#include "platform/window.h"

using namespace plat;

namespace {

template <class K>
K* Add(Window& w, const std::string& name, int tab, Control* parent = nullptr) {
    auto c = std::make_unique<K>();
    c->Name = name;
    c->TabIndex = tab;
    // The window takes ownership here, so the returned pointer holds only as long as the control
    // stays in w.
    K* raw = w.AddControl(std::move(c));
    if (parent) raw->SetParent(parent);
    raw->SetBounds(10, 10, 60, 20);
    return raw;
}

// Names of the text fields in focus-chain order, starting from `first`.
std::vector<std::string> Chain(QWidget* first, const std::vector<TextField*>& fields) {
    std::vector<std::string> names;
    QWidget* at = first;
    // The focus chain is a ring: without the guard, a field missing from it would keep this loop
    // running forever.
    for (size_t guard = 0; guard < 200 && names.size() < fields.size(); ++guard, at = at->nextInFocusChain())
        for (TextField* f : fields)
            if (f->widget() == at) names.push_back(f->Name);
    return names;
}

}  // namespace

// Controls are added as c, a, box, b2, b1, d, so creation order can't pass for tab order. The
// window's own level sorts to a 0, box 1, d 2, c 3; b1 0 and b2 1 compare only with each other and
// fill the box's place.
TEST(TabOrder, FollowsTabIndexesWithChildrenAtTheirParentsPlace) {
    Window w;
    w.SetBounds(0, 0, 400, 300);
    auto* c = Add<TextField>(w, "c", 3);
    auto* a = Add<TextField>(w, "a", 0);
    auto* box = Add<GroupBox>(w, "box", 1);
    auto* b2 = Add<TextField>(w, "b2", 1, box);
    auto* b1 = Add<TextField>(w, "b1", 0, box);
    auto* d = Add<TextField>(w, "d", 2);
    w.ApplyTabOrder();
    std::vector<TextField*> fields{a, b1, b2, d, c};
    EXPECT_EQ(Chain(a->widget(), fields), (std::vector<std::string>{"a", "b1", "b2", "d", "c"}));
}
