#pragma once
// A page panel: a stack of pages of which one shows. A control placed on page k (through
// Control::SetParent(panel, k), pages counted from 0) shows only while k is the panel's
// Value; a control placed on the panel without a page shows over every page.

#include <functional>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"

class QStackedLayout;

namespace plat {

class PagePanel : public Control {
public:
    PagePanel();
    ~PagePanel() override;
    const char* KindName() const override { return "PagePanel"; }

    // Number of pages, at least 1. Fewer pages than Value needs move Value to the last one.
    int PanelCount() const { return count_; }
    void SetPanelCount(int count);
    // The page shown, 0 … PanelCount − 1. Setting another page raises Change at once; a
    // page the panel does not have is refused, and the page shown raises nothing.
    int Value() const { return value_; }
    void SetValue(int page);
    // The panel draws nothing of its own: what lies under it shows between its controls,
    // except the plates given to a page, drawn under that page's controls while it shows.
    bool Transparent = false;
    // A rounded plate of `color` on page `page`, at x, y (window coordinates), w × h.
    void AddPagePlate(int page, int x, int y, int w, int h, Color color);

    std::function<void()> Change;

protected:
    QWidget* childContainer(int page) const override;

private:
    void addPage();
    QWidget* panel_;
    QStackedLayout* stack_;
    // Page widgets are kept when the count shrinks: the controls on them stay alive.
    std::vector<QWidget*> pages_;
    QWidget* nowhere_;  // holds controls placed on a page the panel does not have
    int count_ = 0;
    int value_ = 0;
};

}  // namespace plat
