#include <algorithm>
#include <vector>

#include <QWidget>

#include "platform/window.h"

namespace plat {

namespace {

// The place of a control in the focus order: the tab indexes (and pages) of its parents
// from the window down, then its own.
std::vector<int64_t> TabPath(const Control* c) {
    std::vector<int64_t> path;
    for (const Control* at = c; at; at = at->Parent()) {
        path.push_back(at->TabIndex);
        path.push_back(at->PanelIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void Window::ApplyTabOrder() {
    struct Entry {
        std::vector<int64_t> path;
        size_t creation;
        QWidget* widget;
    };
    std::vector<Entry> entries;
    size_t creation = 0;
    for (Control* c : Controls()) {
        ++creation;
        QWidget* w = c->widget();
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        entries.push_back({TabPath(c), creation, w});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.path != b.path ? a.path < b.path : a.creation < b.creation;
    });
    for (size_t i = 1; i < entries.size(); ++i) QWidget::setTabOrder(entries[i - 1].widget, entries[i].widget);
}

}  // namespace plat
